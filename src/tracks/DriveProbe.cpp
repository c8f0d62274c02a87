#include "DriveProbe.h"

#include "core/DriveListModel.h"
#include "core/MainMenu.h"
#include "core/PlayerState.h"
#include "disc/DiscPaths.h"
#include "disc/DiscReader.h"
#include "disc/Drives.h"
#include "disc/Mci.h"
#include "platform/Failure.h"
#include "platform/MessageBox.h"
#include "platform/NativeFiles.h"
#include "platform/Paths.h"
#include "platform/Steps.h"
#include "settings/PreferenceStore.h"
#include "tracks/TrackFolders.h"

namespace {

// While it lives, an image not in the image drive is looked into as a disc too.
class LookInto {
public:
    explicit LookInto(const QString& image) : roots_(DiscPaths::discRoots()) {
        DiscPaths::setDiscRoots(roots_ + QStringList{image});
    }
    ~LookInto() { DiscPaths::setDiscRoots(roots_); }
    LookInto(const LookInto&) = delete;
    LookInto& operator=(const LookInto&) = delete;

private:
    QStringList roots_;
};
} // namespace

void DriveProbe::FillDriveList() {
    Steps steps;
    const QList<Drive> drives = steps.value([&] { return drives_.list(); }, QList<Drive>());
    DiscPaths::setDiscRoots(drives_.discRoots());
    values_.LastFolder.clear();
    // Filled again whenever an image goes into the image drive.
    QList<DriveListModel::Entry> entries;
    int selected = -1;
    const auto publish = [&] {
        driveList_.setEntries(entries);
        driveList_.select(selected);
    };
    for (const Drive& d : drives) {
        if (state_.Unloading) return publish();
        // Linux roots keep their letter case: upper-casing "/dev/sr0" would name nothing.
        const bool cd = d.type == DriveCdRom;
        entries.append({d.root, cd});
        if (cd && selected < 0) selected = int(entries.size()) - 1;
    }
    const QString stored = PreferenceStore::read(Preferences::UseDrive);
    if (!stored.isEmpty()) {
        int i = -1;
        for (int k = 0; k < entries.size() && i < 0; ++k)
            if (entries.at(k).root == stored) i = k;
        if (i >= 0) selected = i;
    }
    publish();
    driveList_.choose(driveList_.selected());
}

void DriveProbe::FindCdDrive(bool prompt) {
    Steps steps;
    const QList<Drive> drives = steps.value([&] { return drives_.list(); }, QList<Drive>());
    values_.LastFolder.clear();
    for (const Drive& d : drives) {
        if (state_.Unloading) return;
        if (d.type == DriveCdRom) {
            values_.LastFolder = paths::join(d.root, QStringLiteral("Mpegav"));
            // An image put in later makes a drive where none was found at start.
            menu_.mnuPlayVCD->setText(tr("&Play Video CD"));
            menu_.mnuPlayVCD->setEnabled(true);
            return;
        }
    }
    if (prompt) menu_.mnuPlayVCD->setText(tr("No CD-Drive found..."));
}

bool DriveProbe::chosenIsCdRom() const {
    return driveList_.chosenIsCdRom();
}

QString DriveProbe::chosenRoot() const {
    return driveList_.chosenRoot();
}

bool DriveProbe::CheckCdMedia(bool prompt) {
    if (driveList_.chosen() < 0) return false;
    // A drive that is not a CD-ROM drive counts as always ready.
    const bool preset = !chosenIsCdRom();
    QString reply;
    const int code = mci_.sendString(QStringLiteral("status cd media present"), &reply);
    if (code == Mci::Success) {
        if (reply == QLatin1String("true")) return true;
        if (reply != QLatin1String("false"))
            throw Failure(tr("The CD device gave an answer that is not true or false: ") + reply);
        if (prompt) msgbox::show(window_, tr("No CD is present or unable to access the Drive."));
        return preset;
    }
    if (prompt) {
        msgbox::show(window_, code == Mci::InvalidDeviceName
                                  ? tr("CD is already in use by some other application.")
                                  : tr("Error accessing CD. ") + reply);
    }
    return preset;
}

void DriveProbe::insertImage(const QString& imagePath) {
    // The image drive is a CD-ROM drive: the drive list and the CD drive search see it as one.
    // The open dialog keeps its folder, since it cannot look inside an image.
    drives_.setImage(imagePath);
    const QString lastFolder = values_.LastFolder;
    FillDriveList();
    FindCdDrive(false);
    values_.LastFolder = lastFolder;
    int index = driveList_.indexOf(imagePath);
    // The drives could not be listed: the image drive is there all the same.
    if (index < 0) index = driveList_.append({imagePath, true});
    driveList_.select(index);
    driveList_.choose(index);
    // The CD device follows the image the user put in, so that its disc is the one asked for.
    mci_.sendString(QStringLiteral("close all"), nullptr);
    mci_.sendString(QStringLiteral("open cdaudio alias cd wait shareable"), nullptr);
}

DriveProbe::ImageCheck DriveProbe::checkImage(const QString& path) const {
    ImageCheck check;
    if (!DiscReader::isImageName(path)) return check;
    check.image = true;
    const LookInto disc(path);
    try {
        DiscPaths::lookup(path); // reads the root: fails, with the reason, on a refused image
        for (const QString& folder : track_folders::names())
            check.videoCd = check.videoCd || DiscPaths::isFolder(paths::join(path, folder));
        if (!check.videoCd)
            check.refusal = tr("The disc image %1 holds no Video CD (no MPEGAV, MPEGSAV or "
                               "MPEG2 folder).")
                                .arg(path);
    } catch (const Failure& f) {
        check.refusal = f.description();
    }
    return check;
}

QString DriveProbe::imageHolding(const QString& path) const {
    // Nothing lies below an ordinary file, so the nearest ancestor there is must be the image.
    for (QString up = paths::folderOf(path); up.size() > 1; up = paths::folderOf(up)) {
        const nativefiles::Status info = nativefiles::status(up);
        if (!info.exists) continue;
        if (!info.isFile || !isVideoCdImage(up)) return QString();
        const LookInto disc(up);
        return DiscPaths::isFile(path) ? up : QString();
    }
    return QString();
}
