#include "HelpCommands.h"

#include "frmAbout.h"

#include "core/EventYield.h"
#include "engine/MediaEngine.h"
#include "platform/FileLookup.h"
#include "platform/MessageBox.h"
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
    showInViewer(viewer, path, ownerAlive);
}

// The viewer (xdg-open) runs on its own; the program only hears whether it found a way to
// show the file: a desktop without a web browser, or without xdg-open, is told so instead of
// F1 doing nothing. The process belongs to the application, so it outlives the window and
// HelpCommands; a viewer still waiting when the program ends is ended with it, while the
// browser it started, a process of its own, stays open.
void HelpCommands::showInViewer(const QString& viewer, const QString& path,
                                const QPointer<const QWidget>& owner) {
    auto* process = new QProcess(QCoreApplication::instance());
    process->setProgram(viewer);
    // One argument, no shell: a path with spaces reaches the viewer whole.
    process->setArguments({path});
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    const auto tell = [owner, path] {
        msgbox::show(const_cast<QWidget*>(owner.data()),
                     QCoreApplication::translate("HelpCommands",
                                                 "The help file '%1' could not be shown: no web "
                                                 "browser or other program to show it was "
                                                 "found.")
                         .arg(path));
    };
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [process, tell](QProcess::ProcessError error) {
                         if (error != QProcess::FailedToStart) return;
                         process->deleteLater();
                         tell();
                     });
    QObject::connect(process, &QProcess::finished, process,
                     [process, tell](int code, QProcess::ExitStatus status) {
                         process->deleteLater();
                         if (status != QProcess::NormalExit || code != 0) tell();
                     });
    process->start();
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
