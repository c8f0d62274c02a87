#include "HelpCommands.h"

#include "frmAbout.h"

#include "core/EventYield.h"
#include "platform/FileLookup.h"
#include "platform/MediaEngine.h"
#include "platform/Steps.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTimer>

namespace {
constexpr qint64 kHelpDelayMs = 250;
const QString kHelpName = QStringLiteral("OHelp.html");
} // namespace

QString helpFilePath(const QString& appFolder) {
    const QString beside = appFolder + kHelpName;
    Steps steps;
    if (steps.value([&] { return fileLookup::isOrdinaryFile(beside); }, false)) return beside;
    const QString installed =
        QDir::cleanPath(appFolder + QStringLiteral("../share/orvane-player/") + kHelpName);
    if (steps.value([&] { return fileLookup::isOrdinaryFile(installed); }, false)) return installed;
    return beside;
}

HelpCommands::HelpCommands(QWidget* owner, MediaEngine& engine, const PlayerState& state,
                           QString viewer)
    : owner_(owner), engine_(engine), state_(state), viewer_(std::move(viewer)) {}

void HelpCommands::HelpContents() {
    // Taken before the wait: the main window, and its state and this object with it, may be
    // gone after it.
    const QWidget* owner = owner_;
    const QPointer<const QWidget> ownerAlive(owner);
    const PlayerState& state = state_;
    const QString viewer = viewer_;
    const QString path = state_.HelpPath;
    QElapsedTimer since;
    since.start();
    // Yield until the quarter second has passed; between yields the loop sleeps until the
    // next event or the end of the wait, instead of spinning.
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    for (;;) {
        if (unloadingAfterYield(owner, state)) return;
        const qint64 left = kHelpDelayMs - since.elapsed();
        if (left <= 0) break;
        wake.start(static_cast<int>(left));
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        if (owner && !ownerAlive) return;
    }
    // One argument, no shell: a path with spaces reaches the viewer whole.
    QProcess::startDetached(viewer, {path});
}

void HelpCommands::MediaPlayerHelp() {
    tryStep([&] { engine_.showDialog(MediaEngine::DialogHelp); });
}

void HelpCommands::ContextMenu() {
    tryStep([&] { engine_.showDialog(MediaEngine::DialogContextMenu); });
}

void HelpCommands::About() {
    auto* about = new frmAbout(owner_);
    about->setAttribute(Qt::WA_DeleteOnClose);
    about_ = about;
    // Nothing of this object is used after the modal loop: the owner may have closed.
    about->exec();
}

void HelpCommands::AboutAtStart() {
    if (frmAbout::shouldShowAtStart()) About();
}

frmAbout* HelpCommands::aboutWindow() const {
    return about_;
}

void HelpCommands::closeAbout() {
    if (about_) about_->reject();
}
