#include "Mci.h"

#include "CdioSupport.h"
#include "Drives.h"
#include "platform/Paths.h"
#include "platform/Text.h"

#include <QStringList>
#include <cdio/cdio.h>

Mci::Mci(const Drives& drives) : drives_(drives) {}

int Mci::sendString(const QString& command, QString* reply) {
    const QStringList w = text::words(command.toLower());
    if (w.isEmpty()) return UnrecognizedCommand;
    const QString& verb = w.first();

    if (verb == QLatin1String("open")) {
        // open cdaudio alias NAME [wait] [shareable]
        if (w.size() < 4 || w.at(1) != QLatin1String("cdaudio") ||
            w.at(2) != QLatin1String("alias"))
            return UnrecognizedCommand;
        for (int i = 4; i < w.size(); ++i)
            if (w.at(i) != QLatin1String("wait") && w.at(i) != QLatin1String("shareable"))
                return UnrecognizedCommand;
        // An image the user put in is the disc they want played: while the image drive
        // holds one, it is the CD device; otherwise the first optical drive is.
        const QStringList optical = drives_.opticalDevices();
        if (!drives_.image().isEmpty()) {
            device_ = drives_.image();
            imageDrive_ = true;
        } else if (!optical.isEmpty()) {
            device_ = optical.first();
            imageDrive_ = false;
        } else {
            return DeviceNotFound;
        }
        alias_ = w.at(3);
        return Success;
    }

    if (verb == QLatin1String("status")) {
        if (w.size() < 2) return UnrecognizedCommand;
        if (alias_.isEmpty() || w.at(1) != alias_) return InvalidDeviceName;
        if (w.size() != 4 || w.at(2) != QLatin1String("media") ||
            w.at(3) != QLatin1String("present"))
            return UnrecognizedCommand;
        if (reply) *reply = mediaPresent() ? QStringLiteral("true") : QStringLiteral("false");
        return Success;
    }

    if (verb == QLatin1String("close")) {
        if (w.size() != 2) return UnrecognizedCommand;
        if (w.at(1) != QLatin1String("all") && w.at(1) != alias_) return InvalidDeviceName;
        alias_.clear();
        device_.clear();
        imageDrive_ = false;
        return Success;
    }

    return UnrecognizedCommand;
}

bool Mci::mediaPresent() const {
    // The image drive always holds its image while it has one.
    if (imageDrive_) return !drives_.image().isEmpty();
    cdiosupport::init();
    CdIo_t* cdio = cdio_open(paths::toNative(device_).constData(), DRIVER_DEVICE);
    if (!cdio) return false;
    // A disc is there when its table of contents can be read.
    const bool present = cdio_get_first_track_num(cdio) != CDIO_INVALID_TRACK &&
                         cdio_get_num_tracks(cdio) != CDIO_INVALID_TRACK;
    cdio_destroy(cdio);
    // An assertion libcdio failed on this short-lived handle is not the next reader's.
    cdiosupport::takeFailedAssertion();
    return present;
}
