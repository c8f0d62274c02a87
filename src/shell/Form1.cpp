/*
 * The player's main window. It builds a shared bundle, parts_, of state, engine, file list, track
 * strip, current track, timer, menu and the window itself, and hands it to most of its helper
 * objects through their constructors. The constructor builds the controls, wires menus and
 * signals, and runs load. The rest of start-up waits for the first activation or show, when
 * preferences, resume points, drives, the command-line file and auto-play are dealt with. The
 * public operations at the end mostly forward to a single helper each. Closing stops the engine,
 * sends "close all" through mci_ and dismisses the open dialogs.
 */
#include "Form1.h"

#include "CommandLine.h"
#include "Commands.h"

#include "about/AppIcon.h"
#include "core/EventYield.h"
#include "disc/DiscPaths.h"
#include "disc/FileList.h"
#include "engine/MediaEngine.h"
#include "platform/EventLoop.h"
#include "platform/FileLookup.h"
#include "platform/MessageBox.h"
#include "platform/Paths.h"
#include "platform/Steps.h"
#include "platform/Twips.h"
#include "playback/frmCodecList.h"
#include "settings/PreferenceSaver.h"
#include "settings/PreferenceStore.h"
#include "settings/frmOptions.h"
#include "sources/Module1.h"
#include "tracks/TrackStrip.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>

namespace {
// The flags give a title bar, a system menu, a minimise button and a close button, but no maximise
// button.
constexpr Qt::WindowFlags kWindowFlags = Qt::Window | Qt::WindowTitleHint |
                                         Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                         Qt::WindowCloseButtonHint;
} // namespace

// Members are constructed in their declaration order. The list uses drives_ for mci_, client_ for
// strip_, engine_, fileList_ and strip_ for parts_, and parts_ for the helpers, so that order has
// to keep those members ahead of the ones that use them. The path resolver is installed before the
// controls are built or anything is loaded.
Form1::Form1(MediaEngine* engine, const QStringList& arguments, Drives::Sources drives,
             QWidget* parent)
    : QMainWindow(parent, kWindowFlags), arguments_(arguments), drives_(std::move(drives)),
      mci_(drives_), engine_(engine), client_(new QWidget(this)), strip_(new TrackStrip(client_)),
      fileList_(std::make_unique<FileList>()),
      options_(new frmOptions(this, preferences, driveList)), parts_{this,     state,
                                                                     *engine_, *fileList_,
                                                                     *strip_,  currentTrack,
                                                                     Timer1,   menu,
                                                                     *this},
      opener_(parts_), machine_(parts_, preferences), errors_(parts_),
      geometry_(state, *engine_, menu, *strip_, *this, *client_), recent_(this, recentList, *this),
      probe_(parts_, values, driveList, drives_, mci_), interaction_(parts_),
      scanner_(parts_, values, driveList, preferences), help_(this, *engine_, state),
      trackMenus_(this, *engine_, menu, values) {
    // Paths on a disc are looked up on the disc, not in the file system.
    fileLookup::setResolver([](const QString& path, bool& isFile) {
        // Paths that are not inside a disc, or that name only the disc itself, return false and
        // are left to the ordinary file-system lookup. For a path inside a disc, isFile reports
        // whether the disc holds a file there.
        const auto disc = DiscPaths::splitDiscPath(path);
        if (!disc || disc->inside.isEmpty()) return false;
        isFile = DiscPaths::isFile(path);
        return true;
    });
    // buildControls creates the menu bar that the wiring steps connect to, so it runs first. load
    // runs last, once every handler is connected.
    buildControls();
    wireEvents();
    wireMenus();
    wireDiscMenu();
    wireTrackCommands();
    sound_.restore();
    wireRemote();
    load();
}

Form1::~Form1() {
    // The engine and the dialogs outlive the handlers by a moment (children die with the
    // widget): nothing they send may reach a handler any more.
    Timer1.stop();
    // Disconnecting whatever the engine and the strip send to this window keeps late signals, such
    // as a play-state change during teardown, from reaching handlers whose members are already
    // gone.
    engine_->disconnect(this);
    strip_->disconnect(this);
    // The Options dialog edits the models, which go before the window's children do.
    delete options_;
}

void Form1::buildControls() {
    setWindowTitle(PlayStateMachine::idleCaption());
    setWindowIcon(appIcon());
    setAcceptDrops(true);
    setCentralWidget(client_);
    client_->setMouseTracking(true);
    client_->installEventFilter(this);
    // twips::size turns the fixed client size from twips into pixels. At 15 twips a pixel (96 dots
    // per inch), 4365 by 4260 is 291 by 284 pixels.
    client_->setFixedSize(twips::size(4365, 4260));

    // The negative top of -60 twips puts the strip 4 pixels above the client area's top edge, at
    // 96 dots per inch.
    strip_->setGeometry(twips::rect(15, -60, TrackStrip::kWidthTwips, 430));
    engine_->setParent(client_);
    engine_->move(twips::toPixels(45), twips::toPixels(420));
    engine_->show();

    commands::buildMenuBar(menu, menuBar());
    // The timer ticks once a second but is only started at the end of load.
    Timer1.setInterval(1000);
}

// Runs once, when the window is created; a failing step is skipped.
void Form1::load() {
    // While FirstActivate is set, event() schedules firstActivation.
    state.FirstActivate = true;
    values.AppFolder = QCoreApplication::applicationDirPath();
    // AppFolder always ends with a separator, so later code can append file names to it directly.
    if (!values.AppFolder.endsWith(paths::separator())) values.AppFolder += paths::separator();
    state.HelpPath = helpFilePath(values.AppFolder);
    // An index of -1 leaves no drive chosen until the drives have been probed.
    driveList.choose(-1);
    for (QAction* a : {menu.mnuClose, menu.mnuRun, menu.mnuPause, menu.mnuStop})
        a->setEnabled(false);
    configureEngine();
    // Each label takes its button's place, shows its slot number counted from 1, and starts
    // greyed. Its button is hidden but enabled, so showing it later is enough. Slot 9's label then
    // reads "---" instead of "10".
    for (int i = 0; i < TrackStrip::kSlots; ++i) {
        QLabel* label = strip_->Lbl1(i);
        QPushButton* button = strip_->Cmd1(i);
        label->move(button->pos());
        label->setText(QString::number(i + 1));
        label->setEnabled(false);
        button->hide();
        button->setEnabled(true);
    }
    strip_->Lbl1(9)->setText(QStringLiteral("---"));
    // Pending events run here. If the window began closing meanwhile, load stops, so a closing
    // window is never resized and the timer never starts.
    if (unloadingAfterYield(this, state)) return;
    geometry_.FitWindowToPlayer(true);
    geometry_.centreOnScreen();
    if (unloadingAfterYield(this, state)) return;
    Timer1.start();
}

void Form1::configureEngine() {
    // Each option is set in its own tryStep, so an option the engine refuses does not stop the
    // rest.
    MediaEngine& e = *engine_;
    for (int id :
         {MediaEngine::OptAutoStart, MediaEngine::OptControlBar, MediaEngine::OptContextMenu,
          MediaEngine::OptAutoSize, MediaEngine::OptClickToPause, MediaEngine::OptSendMouseMove,
          MediaEngine::OptKeyboard, MediaEngine::OptStatusLine, MediaEngine::OptContextMenu,
          MediaEngine::OptPositionText, MediaEngine::OptSeekBar})
        tryStep([&] { e.setBoolOption(id, true); });
    tryStep([&] { e.setLongOption(MediaEngine::OptVideoBorder, 0); });
    tryStep([&] { e.setDisplaySize(MediaEngine::SizeDefault); });
    for (int id :
         {MediaEngine::OptPlayPauseButtons, MediaEngine::OptDoubleClickFullScreen,
          MediaEngine::OptSendWarnings, MediaEngine::OptAutoRewind, MediaEngine::OptSendOpenState,
          MediaEngine::OptSendPlayState, MediaEngine::OptSendErrors})
        tryStep([&] { e.setBoolOption(id, true); });
}

void Form1::firstActivation() {
    // event() can queue this twice, once for activation and once for show. Clearing the flag
    // straight away makes the second call return here.
    if (!state.FirstActivate) return;
    state.FirstActivate = false;
    tryStep([&] { help_.AboutAtStart(); });
    tryStep([&] { PreferenceStore::load(preferences); });
    tryStep([&] { resume_.load(); });
    tryStep([&] { probe_.FillDriveList(); });
    if (unloadingAfterYield(this, state)) return;
    // Opened once for the disc probes; a failure shows later as their own message.
    mci_.sendString(QStringLiteral("open cdaudio alias cd wait shareable"), nullptr);
    tryStep([&] { probe_.FindCdDrive(true); });
    tryStep([&] { scanner_.RefreshTrackList(); });
    // The command-line file is handled before autoPlay, which plays a disc only when the AutoPlay
    // preference is on.
    playCommandLineFile();
    tryStep([&] { autoPlay(); });
}

void Form1::autoPlay() {
    if (!preferences.isOn(Preferences::AutoPlay)) return;
    // A program started from a CD-ROM drive makes that drive the chosen one.
    QStringList roots;
    for (const DriveListModel::Entry& e : driveList.entries())
        roots << e.root;
    const QString home = paths::rootHolding(values.AppFolder, roots);
    const int index = home.isEmpty() ? -1 : int(roots.indexOf(home));
    if (driveList.isCdRom(index)) driveList.choose(index);
    if (!probe_.CheckCdMedia(false)) return;
    RunSizeCommand(SizeCommand::FullScreen);
    scanner_.PlayVideoCD();
}

void Form1::PlayOutsideFile(const QString& path) {
    // A track inside a disc image that is not in the image drive (as the remote control
    // names a disc's track): the image goes in, and the track plays from it as from the strip.
    if (!Steps().value([&] { return fileLookup::isOrdinaryFile(path); }, false))
        Steps().value([&] { return InsertImageHolding(path); }, false);
    const DriveProbe::ImageCheck image =
        Steps().value([&] { return probe_.checkImage(path); }, DriveProbe::ImageCheck{});
    // A Video CD image goes into the image drive and plays as a disc. Any other image is refused
    // with a message and never reaches the engine. Only a path that is neither goes to PlayFile,
    // marked as an external file.
    if (image.videoCd) {
        probe_.insertImage(path);
        scanner_.PlayVideoCD();
        return;
    }
    // A disc image plays as a disc or not at all: the engine would parse a refused sheet
    // its own way (and open whatever it names).
    if (image.image) {
        msgbox::show(this, tr("Error : ") + image.refusal);
        return;
    }
    state.ExternalFile = true;
    PlayFile(path);
}

bool Form1::InsertImageHolding(const QString& path) {
    // Returns false when no disc image holds the path. Otherwise the image is inserted and the
    // track list refreshed, so the strip shows the image's tracks.
    const QString image = probe_.imageHolding(path);
    if (image.isEmpty()) return false;
    probe_.insertImage(image);
    scanner_.RefreshTrackList();
    return true;
}

void Form1::playCommandLineFile() {
    const CommandLine line(arguments_);
    const QString text = line.text();
    // When there are no arguments there is nothing to play, and no message is shown.
    if (text.isEmpty()) return;
    // A path counts as a file when a disc image holding it can be inserted; searching therefore
    // inserts that image as it goes.
    const QString file = line.file([this](const QString& path) {
        return Steps().value([&] { return InsertImageHolding(path); }, false);
    });
    if (file.isEmpty()) {
        // The message quotes the joined arguments, not each argument on its own.
        msgbox::show(this, tr("Could not find the file '%1' ...!").arg(text));
        return;
    }
    tryStep([&] { PlayOutsideFile(file); });
}

void Form1::OpenFileCommand() {
    const QString chosen = Module1::ShowFileDialog(this, 1, tr("Select a media file ..."),
                                                   QString(), Module1::mediaFilter(),
                                                   values.LastFolder, QString(), values.LastFolder);
    // ExternalFile is cleared even when the dialog is cancelled; PlayOutsideFile sets it again for
    // plain media.
    state.ExternalFile = false;
    if (!chosen.isEmpty()) PlayOutsideFile(chosen);
}

void Form1::ExitCommand() {
    Steps steps;
    // A play-state read that fails gives -1, which is not Closed, so a stop is still attempted.
    if (steps.value([&] { return engine_->playState(); }, -1) != MediaEngine::Closed)
        steps.run([&] { engine_->stop(); });
    // A window that closed meanwhile has run its close request already.
    if (unloadingAfterYield(this, state)) return;
    close();
}

void Form1::closeRequest() {
    Steps steps;
    const int ps = steps.value([&] { return engine_->playState(); }, -1);
    state.Unloading = true; // before the stop: its state change must start no next track
    // A play state that could not be read also leads to a stop.
    if (ps == MediaEngine::Playing || ps == MediaEngine::Paused || steps.lastFailed())
        steps.run([&] { engine_->stop(); });
    Timer1.stop();
    // The close itself: it goes on whatever the events do meanwhile.
    yieldToEventLoop();
    mci_.sendString(QStringLiteral("close all"), nullptr);
    yieldToEventLoop();
    // Open dialogs are dismissed so that none of them stays up after the window has closed.
    if (auto* more = interaction_.moreTracks()) more->reject();
    help_.closeAbout();
    if (options_->isVisible()) options_->hide();
    if (auto* codecs = errors_.codecDialog()) codecs->reject();
}

bool Form1::event(QEvent* e) {
    // The event is handled normally first. firstActivation is queued, so it runs after the current
    // event is finished rather than inside it.
    const bool handled = QMainWindow::event(e);
    if (e->type() == QEvent::WindowActivate && state.FirstActivate)
        QMetaObject::invokeMethod(
            this, [this] { firstActivation(); }, Qt::QueuedConnection);
    if (e->type() == QEvent::Show && state.FirstActivate) {
        // Without a window manager a new window may never be activated; start up anyway.
        QMetaObject::invokeMethod(
            this, [this] { firstActivation(); }, Qt::QueuedConnection);
    }
    return handled;
}

void Form1::closeEvent(QCloseEvent* e) {
    closeRequest();
    e->accept();
}

void Form1::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    geometry_.onResize();
}

void Form1::paintEvent(QPaintEvent* e) {
    QMainWindow::paintEvent(e);
    geometry_.onPaint();
}

bool Form1::eventFilter(QObject* watched, QEvent* e) {
    // Any mouse move over the client area hides the strip's buttons.
    if (watched == client_ && e->type() == QEvent::MouseMove) strip_->hideButtons();
    return QMainWindow::eventFilter(watched, e);
}

void Form1::dragEnterEvent(QDragEnterEvent* e) {
    // Only data that RecentFiles accepts can be dragged in; dropEvent checks the data again before
    // using it.
    if (RecentFiles::acceptsDrop(e->mimeData())) e->acceptProposedAction();
}

void Form1::dropEvent(QDropEvent* e) {
    if (!RecentFiles::acceptsDrop(e->mimeData())) return;
    e->acceptProposedAction();
    recent_.drop(e->mimeData());
}

// --- operations ---

void Form1::PlayFile(const QString& path) {
    // prepare comes before the open and opened after it, so resume handling brackets the opening.
    // ContinueWith opens without either step.
    resume_.prepare(path);
    opener_.PlayFile(path);
    resume_.opened();
}

void Form1::ContinueWith(const QString& path) {
    opener_.PlayFile(path);
}

void Form1::RefreshTrackList() {
    scanner_.RefreshTrackList();
}

bool Form1::CheckCdMedia(bool prompt) {
    return probe_.CheckCdMedia(prompt);
}

void Form1::AddRecentFile(const QString& path) {
    recent_.AddRecentFile(path);
}

void Form1::FitWindowToPlayer(bool tested) {
    geometry_.FitWindowToPlayer(tested);
}

void Form1::ReassertPlayerOptions(std::initializer_list<int> options) {
    geometry_.ReassertPlayerOptions(options);
}

void Form1::RunSizeCommand(SizeCommand command) {
    geometry_.RunSizeCommand(command);
}

void Form1::FullScreenCommand() {
    // When the picture is not full screen, the size command enters full screen.
    if (engine_->displaySize() != MediaEngine::SizeFullScreen) {
        RunSizeCommand(SizeCommand::FullScreen);
        return;
    }
    // Left as Esc leaves it, marks and all: the item's own toggle is undone.
    menu.mnuFullScreen->setChecked(true);
    tryStep([&] { engine_->setDisplaySize(MediaEngine::SizeDefault); });
}

void Form1::StopCommand() {
    machine_.Stop();
}

void Form1::CloseCommand() {
    machine_.Close();
}

QString Form1::ChosenDriveRoot() {
    return probe_.chosenRoot();
}

bool Form1::ChosenIsCdRom() {
    return probe_.chosenIsCdRom();
}

void Form1::UpdateValues() {
    options_->Update_Values();
}

void Form1::PressSlot(int slot) {
    interaction_.PressSlot(slot);
}

bool Form1::isMinimized() const {
    // Asks QMainWindow directly.
    return QMainWindow::isMinimized();
}
