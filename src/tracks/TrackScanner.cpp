/*
 * Scans the chosen drive for a track folder and fills the strip's slots with the tracks it finds.
 * RefreshTrackList runs without messages: it follows the disc coming and going, clears the strip
 * when the disc is gone, and rereads only when the folder changes. PlayVideoCD shows a message for
 * every failure, can switch AutoPlay off, and ends by pressing slot 0. Both go through
 * searchTrackFolder, set the file list's pattern and folder, and copy that folder into
 * state.TrackFolder, which fillSlot and PressSlot then use.
 */
#include "TrackScanner.h"

#include "core/CurrentTrack.h"
#include "core/DriveListModel.h"
#include "core/EventYield.h"
#include "core/PlayerState.h"
#include "core/Preferences.h"
#include "disc/DiscPaths.h"
#include "disc/FileList.h"
#include "engine/MediaEngine.h"
#include "platform/MessageBox.h"
#include "platform/Paths.h"
#include "platform/Steps.h"
#include "tracks/DriveProbe.h"
#include "tracks/StripInteraction.h"
#include "tracks/TrackFolders.h"
#include "tracks/TrackStrip.h"

#include <QLocale>

namespace {
// The refresh pattern lists only .dat, .mpg and .mpeg. The command's pattern also takes .avi and
// any extension starting with "mp".
const QString kRefreshPattern = QStringLiteral("*.dat;*.mpg;*.mpeg");
const QString kCommandPattern = QStringLiteral("*.dat;*.avi;*.mp*");
const QString kMpegsav = QStringLiteral("Mpegsav");
} // namespace

namespace {

// A track's size in megabytes, "0.0": the locale's decimal separator, but no thousands
// separator; "" when it cannot be read.
QString megabytes(const QString& folder, const QString& name) {
    Steps steps;
    const qint64 bytes =
        steps.value([&] { return DiscPaths::fileSize(paths::join(folder, name)); }, qint64(-1));
    // When the size look-up fails, the result is "", so the tooltip and the spoken name leave the
    // size out.
    if (steps.lastFailed()) return {};
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    // Example: 10485760 bytes is 10.0 MB, with one decimal place.
    return locale.toString(double(bytes) / 1024.0 / 1024.0, 'f', 1);
}

} // namespace

QString TrackScanner::trackToolTip(const QString& folder, const QString& name) {
    // Example: " AVSEQ01.DAT  : 10.0 MB ".
    QString tip = QLatin1Char(' ') + name + QLatin1Char(' ');
    const QString mb = megabytes(folder, name);
    if (!mb.isEmpty()) tip += tr(" : %1 MB ").arg(mb);
    return tip;
}

QString TrackScanner::trackName(int track, const QString& folder, const QString& name) {
    const QString mb = megabytes(folder, name);
    // Track numbers start at 1 for slot 0.
    return mb.isEmpty() ? tr("Track %1").arg(track + 1)
                        : tr("Track %1, %2 MB").arg(track + 1).arg(mb);
}

// Each look overwrites found and name, so the result is that of the last look made.
TrackScanner::FolderSearch TrackScanner::searchTrackFolder(const QString& root, bool rootToo) {
    FolderSearch search;
    Steps steps;
    // A track folder is found in any letter case and named as it is spelled on the drive.
    const auto look = [&](const QString& name) {
        const QString found = steps.value(
            [&] {
                return name.isEmpty() ? DiscPaths::lookup(root) : DiscPaths::findName(root, name);
            },
            QString());
        search.found = !found.isEmpty();
        // When nothing is found, name keeps the asked spelling; a root look (empty name) always
        // leaves name "".
        search.name = search.found && !name.isEmpty() ? found : name;
    };
    const QStringList folders = track_folders::names();
    look(folders.first());
    // Only a failed first look counts as an unreadable drive.
    if (steps.lastFailed()) {
        search.unreadable = true;
        search.error = steps.lastError();
        return search;
    }
    // Failures of the later look-ups count as nothing found.
    for (qsizetype i = 1; i < folders.size() && !search.found; ++i)
        look(folders.at(i));
    // A readable root counts as found, with name "", so the tracks are listed from the root
    // itself.
    if (!search.found && rootToo) look(QString());
    return search;
}

// The slot must be below the file list's count.
void TrackScanner::fillSlot(int slot) {
    strip_.Lbl1(slot)->setEnabled(true);
    strip_.setSlotColour(slot, TrackStrip::yellow());
    const QString& entry = fileList_.entries().at(slot);
    strip_.setSlotToolTip(slot, trackToolTip(state_.TrackFolder, entry));
    strip_.setSlotName(slot, trackName(slot, state_.TrackFolder, entry));
}

void TrackScanner::emptySlot(int slot) {
    strip_.Lbl1(slot)->setEnabled(false);
    current_.mark(slot, false);
    strip_.setLabelColour(slot, TrackStrip::buttonFace());
}

// The trailing separator is removed so that joining TrackFolder with an entry gives one separator.
void TrackScanner::setTrackFolder() {
    state_.TrackFolder = paths::withoutTrailingSeparator(fileList_.folder());
}

void TrackScanner::RefreshTrackList() {
    auto& s = state_;
    const bool wasPresent = s.CdPresent;
    // The check runs quietly here, so a disc that is missing every second shows no message.
    s.CdPresent = ops_.CheckCdMedia(false);
    if (s.Unloading) return;
    // What is open is closed only when the disc has just gone.
    if (wasPresent && !s.CdPresent) ops_.CloseCommand();
    if (s.Unloading) return;
    if (!s.CdPresent) {
        for (int i = 0; i < TrackStrip::kSlots; ++i) {
            if (s.Unloading) return;
            strip_.Lbl1(i)->setEnabled(false);
            strip_.setSlotColour(i, TrackStrip::buttonFace());
            strip_.Cmd1(i)->hide();
            strip_.setSlotToolTip(i, QString());
        }
        // The next disc is always scanned afresh. The list already showing the program's
        // folder is not read again, so that an empty drive costs the tick nothing.
        if (fileList_.folder() != values_.AppFolder)
            tryStep([&] { fileList_.setFolder(values_.AppFolder); });
        return;
    }
    if (driveList_.chosen() < 0 || s.Unloading) return;

    Steps steps;
    const QString root = ops_.ChosenDriveRoot();
    const FolderSearch search = searchTrackFolder(root, true);
    if (search.unreadable) {
        for (int i = 0; i < TrackStrip::kSlots; ++i) {
            if (s.Unloading) return;
            strip_.Lbl1(i)->setEnabled(false);
            strip_.setSlotColour(i, TrackStrip::buttonFace());
        }
        if (steps.value([&] { return engine_.readyState(); }, -1) != MediaEngine::ReadyNone &&
            !s.Unloading)
            ops_.CloseCommand();
        return;
    }
    if (s.Unloading || !search.found) return;
    const QString& folderName = search.name;

    // An empty name means the tracks are in the root itself.
    const QString folder = folderName.isEmpty() ? root : paths::join(root, folderName);
    // An unchanged disc costs no reread and no repaint.
    if (fileList_.folder() == folder) return;
    steps.run([&] { fileList_.setPattern(kRefreshPattern); });
    steps.run([&] { fileList_.setFolder(folder); });
    setTrackFolder();
    steps.run([&] { fileList_.refresh(); });
    if (unloadingAfterYield(window_, s)) return;

    const int n = fileList_.count();
    if (n == 0 || s.Unloading) return;
    // Example with ten slots: 12 files fill slots 0 to 8 with tracks 1 to 9, and slot 9 offers the
    // rest; 7 files fill 7 slots.
    const int tracks = n > TrackStrip::kSlots ? TrackStrip::kSlots - 1 : n;
    for (int i = 0; i < tracks; ++i) {
        if (s.Unloading) return;
        fillSlot(i);
    }
    if (n > TrackStrip::kSlots) {
        if (s.Unloading) return;
        strip_.Lbl1(9)->setEnabled(true);
        strip_.setSlotColour(9, TrackStrip::yellow());
        strip_.setSlotToolTip(9, tr(" More tracks list ..."));
        strip_.setSlotName(9, tr("More tracks"));
    }
}

void TrackScanner::PlayVideoCD() {
    for (int i = 0; i < TrackStrip::kSlots; ++i)
        strip_.Lbl1(i)->setEnabled(false);
    const bool cdRom = ops_.ChosenIsCdRom();
    // Only a CD-ROM drive gets the media check, which shows its own message when it fails.
    if (cdRom && !ops_.CheckCdMedia(true)) return;
    if (driveList_.chosen() < 0) {
        msgbox::show(window_, tr("No Drive Selected to play ...!"));
        return;
    }

    Steps steps;
    const QString root = ops_.ChosenDriveRoot();
    // The root is not a fallback here, so a drive without a track folder is reported.
    const FolderSearch search = searchTrackFolder(root, false);
    if (search.unreadable) {
        msgbox::show(window_, tr("Error while accessing the drive %1!").arg(root) +
                                  QStringLiteral("\r\n") + search.error);
        return;
    }

    if (!search.found) {
        for (int i = 0; i < TrackStrip::kSlots; ++i)
            emptySlot(i);
        const QString problem =
            cdRom ? tr("No files found to play or CD is not a video CD ...!")
                  : tr("No files found to play at drive %1, please click 'Open File' menu ...")
                        .arg(paths::join(root, kMpegsav));
        const auto answer = msgbox::show(window_,
                                         problem + QStringLiteral("\r\n") +
                                             tr("Do you want to disable AutoPlay on Start ?"),
                                         msgbox::Icon::Critical, msgbox::Buttons::YesNo);
        // Yes turns AutoPlay off and stores the values through UpdateValues.
        if (answer == msgbox::Answer::Yes) {
            preferences_.setValue(Preferences::AutoPlay, 0);
            ops_.UpdateValues();
        }
        return;
    }

    const QString folder = paths::join(root, search.name);
    // The wider command pattern also lists .avi files and other files whose extension starts with
    // "mp".
    steps.run([&] { fileList_.setPattern(kCommandPattern); });
    steps.run([&] { fileList_.setFolder(folder); });
    setTrackFolder();
    steps.run([&] { fileList_.refresh(); });

    const int n = fileList_.count();
    if (n == 0) {
        for (int i = 0; i < TrackStrip::kSlots; ++i)
            emptySlot(i);
        msgbox::show(window_,
                     cdRom ? tr("No files found to play or CD is not a video CD ...!")
                           : tr("No files found to play at drive %1, please click 'Open File' "
                                "menu ...")
                                 .arg(folder));
        return;
    }
    // Unlike the refresh, more than ten files fill every slot, slot 9 included, with a track.
    for (int i = 0; i < std::min(n, int(TrackStrip::kSlots)); ++i) {
        current_.mark(i, false);
        fillSlot(i);
    }
    state_.ExternalFile = false;
    // The first track starts through the operations' PressSlot, the same path a click on slot 0
    // takes.
    steps.run([&] { ops_.PressSlot(0); });
}
