/*
 * Connects the window's parts once they exist: engine signals go to the play state machine, the
 * error reporter, the track and chapter menus, the notes and the sleep inhibitor, and menu items
 * go to their commands and to the disc-menu player. Every change the remote control shows triggers
 * a refresh of it. wireDiscMenu must run before wireTrackCommands, which dereferences discMenu_.
 * The menus must already be built, since wireMenus, wireDiscMenu and wireRemote connect to their
 * items. Where several handlers share one signal, Qt calls them in the order they were connected.
 */
#include "Form1.h"

#include "RemoteWiring.h"

#include "disc/FileList.h"
#include "engine/MediaEngine.h"
#include "platform/Steps.h"
#include "settings/PreferenceSaver.h"
#include "settings/frmOptions.h"
#include "sources/RecentFiles.h"
#include "tracks/TrackStrip.h"

#include <QMenu>

// How the window's parts are tied together: the engine's events to their handlers, the
// menu items to their commands, and what the remote control follows.
void Form1::wireEvents() {
    MediaEngine* e = engine_;
    // The state machine's handler is connected before the other playStateChanged and
    // readyStateChanged handlers below, so it sees each change before they run.
    connect(e, &MediaEngine::playStateChanged, this,
            [this](int o, int n) { machine_.onPlayStateChange(o, n); });
    connect(e, &MediaEngine::playStateChanged, &sleep_, [this](int, int n) {
        // The screensaver is held only while the engine is Playing something that has video; a
        // pause, a stop or a file without video releases it.
        sleep_.setHeld(n == MediaEngine::Playing && engine_->hasVideo());
    });
    connect(e, &MediaEngine::endOfStream, this, [this](int) { machine_.onEndOfStream(); });
    connect(e, &MediaEngine::followed, this,
            [this](const QString& path) { opener_.takeOver(path); });
    // Any changed preference has the state machine queue what follows again, as the Stop, Close,
    // Play Video CD and Open items do in wireDiscMenu.
    connect(&preferences, &Preferences::valueChanged, this, [this] { machine_.queueFollowing(); });
    connect(e, &MediaEngine::readyStateChanged, this,
            [this](int r) { machine_.onReadyStateChange(r); });
    connect(e, &MediaEngine::error, this, [this] { errors_.onError(); });
    connect(e, &MediaEngine::warning, this,
            [this](int, int, const QString& text) { errors_.onWarning(text); });
    connect(strip_, &TrackStrip::labelHovered, this,
            [this](int i) { interaction_.onLabelHovered(i); });
    connect(strip_, &TrackStrip::stripHovered, this, [this] { interaction_.HideSlotButtons(); });
    connect(strip_, &TrackStrip::slotPressed, this,
            [this](int i) { tryStep([&] { interaction_.PressSlot(i); }); });
    connect(e, &MediaEngine::mouseMoved, this, [this](int, int, int, int) {
        interaction_.HideSlotButtons();
        // Moving the mouse over the picture also refits the window, passing true for the tested
        // flag.
        geometry_.FitWindowToPlayer(true);
    });
    connect(e, &MediaEngine::displaySizeChanged, this, [this](int) { geometry_.placeStrip(); });
    connect(e, &MediaEngine::tracksChanged, this, [this] { trackMenus_.refresh(); });
    connect(e, &MediaEngine::readyStateChanged, this, [this](int) { trackMenus_.refresh(); });
    connect(e, &MediaEngine::readyStateChanged, this, [this](int) { chapterCommands_.refresh(); });
    connect(e, &MediaEngine::readyStateChanged, this, [this](int r) {
        // Once a list item is fully loaded, the note shows its position counted from one: index 2
        // in a list of 5 files shows as track 3 of 5.
        if (r == MediaEngine::ReadyComplete && state.PlayingFromList)
            notes_.track(currentTrack.index() + 1, fileList_->count());
    });
    connect(&Timer1, &QTimer::timeout, this, [this] { machine_.onTick(); });
    connect(&currentTrack, &CurrentTrack::markChanged, strip_, &TrackStrip::setBorder);
    // On each change of the model, the recent-file entries and the separator mnuD02 that closes
    // them are shown again from it.
    connect(&recentList, &RecentFilesModel::changed, this,
            [this] { RecentFiles::show(recentList, menu.mnuRecent, menu.mnuD02); });
    // The engine shows a notice when the preference saver gives up.
    connect(&PreferenceSaver::instance(), &PreferenceSaver::gaveUp, e, &MediaEngine::showNotice);
}

void Form1::wireMenus() {
    // The command table is wired first; the connections below only add refreshes to those items.
    commands::wire(*this);
    connect(menu.mnuFile, &QMenu::aboutToShow, this, [this] { machine_.onFileMenuOpened(); });
    // Opening Action refreshes everything it lists, so the enabled and checked states match what
    // is loaded at that moment.
    connect(menu.mnuAction, &QMenu::aboutToShow, this, [this] {
        machine_.onActionMenuOpened();
        trackMenus_.refresh();
        chapterCommands_.refresh();
        channelMenu_.refresh();
    });
    // An initial refresh sets the track and channel items before any menu is opened, so their keys
    // already follow the state.
    trackMenus_.refresh();
    channelMenu_.refresh();
}

void Form1::wireDiscMenu() {
    // The window is its parent and deletes it; it must exist before wireTrackCommands takes
    // *discMenu_.
    discMenu_ = new DiscMenuPlayer(this, state, *engine_, menu, *this);
    // Whatever the user plays or stops by other means leaves the disc's menus.
    for (QAction* a : {menu.mnuClose, menu.mnuPlayVCD, menu.mnuOpen})
        connect(a, &QAction::triggered, discMenu_, &DiscMenuPlayer::leave);
    // This connection comes before Stop's queueFollowing connection below, so the disc player
    // learns of the stop first.
    connect(menu.mnuStop, &QAction::triggered, discMenu_, &DiscMenuPlayer::stopped);
    discMenu_->offerStop(menu.mnuStop);
    // What follows is continuous and loop play's again.
    for (QAction* a : {menu.mnuStop, menu.mnuClose, menu.mnuPlayVCD, menu.mnuOpen})
        connect(a, &QAction::triggered, this, [this] { machine_.queueFollowing(); });
    connect(menu.mnuAction, &QMenu::aboutToShow, discMenu_, &DiscMenuPlayer::refresh);
    connect(engine_, &MediaEngine::readyStateChanged, discMenu_, [this] { discMenu_->refresh(); });
    // The state machine calls this later, whenever it needs to know what the disc's menus would
    // play next.
    machine_.setDiscMenuFollowing([this] { return discMenu_->followingPath(); });
}

void Form1::wireTrackCommands() {
    // The window is its parent; it is built over the disc-menu player and the track steps.
    trackCommands_ = new TrackCommands(this, menu, *engine_, *discMenu_, trackSteps_);
    // The items follow what plays, so that their keys and the remote control act only when
    // the menu would; the chapter keys go on to the tracks, so they follow too.
    const auto refresh = [this] {
        trackCommands_->refresh();
        chapterCommands_.refresh();
    };
    // trackCommands_ is the context of these connections, so they end when it is deleted.
    connect(engine_, &MediaEngine::readyStateChanged, trackCommands_, refresh);
    connect(engine_, &MediaEngine::playStateChanged, trackCommands_, refresh);
    connect(&currentTrack, &CurrentTrack::indexChanged, trackCommands_, refresh);
    connect(discMenu_, &DiscMenuPlayer::navigationChanged, trackCommands_, refresh);
    connect(menu.mnuAction, &QMenu::aboutToShow, trackCommands_, refresh);
}

void Form1::wireRemote() {
    MediaEngine* e = engine_;
    const auto refresh = [this] { remote_.refresh(); };
    connect(e, &MediaEngine::playStateChanged, &remote_, refresh);
    connect(e, &MediaEngine::readyStateChanged, &remote_, refresh);
    connect(e, &MediaEngine::volumeChanged, &remote_, refresh);
    connect(e, &MediaEngine::displaySizeChanged, &remote_, refresh);
    connect(e, &MediaEngine::speedChanged, &remote_, refresh);
    connect(e, &MediaEngine::tagsChanged, &remote_, refresh);
    // A seek refreshes the remote's state first and then announces the new position.
    connect(e, &MediaEngine::seeked, &remote_, [this](double at) {
        remote_.refresh();
        remote_.announceSeek(at);
    });
    connect(&currentTrack, &CurrentTrack::indexChanged, &remote_, refresh);
    // What the remote may do follows the items it acts through.
    for (const commands::Row& row : commands::table())
        if (row.remote != commands::Remote::None)
            connect(commands::itemOf(menu, row), &QAction::changed, &remote_, refresh);
    // Started last, once every refresh connection is in place; remoteControlFor is handed a
    // callback that refreshes the remote.
    remote_.start(remoteControlFor(*this, [this] { remote_.refresh(); }));
}
