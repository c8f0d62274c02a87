/*
 * Holds the one table of window commands and the steps that use it. table() lists the rows in menu
 * order. buildMenuBar walks the table once, creating menus, items and separators, and stores each
 * row's action in MainMenu::byRow at that row's index. itemOf finds the action again from the
 * row's position in the table. wire connects each item's trigger, and each Key row's own
 * shortcuts, to the row's handler, and remoteItem maps a remote ability to its item. buildMenuBar
 * must run before wire, itemOf or remoteItem, because all three read byRow.
 */
#include "Commands.h"

#include "Form1.h"

#include "engine/MediaEngine.h"
#include "platform/Steps.h"
#include "playback/Screenshots.h"
#include "playback/SpeedSteps.h"
#include "settings/frmOptions.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QShortcut>
#include <utility>

namespace commands {
namespace {

using QK = QKeySequence;
using Run = void (*)(Form1&);

// Each builder fills a Row in its field order and leaves the fields its kind does not use at null
// or None. Menu rows have no item and no handler, so wire skips them.
Row menu(QMenu* MainMenu::*menu, const char* caption) {
    return {Kind::Menu, menu, nullptr, caption, {}, nullptr, Remote::None, Enabled};
}
// start lets a submenu begin disabled; buildMenuBar applies the flag to the submenu's entry in its
// parent menu.
Row submenu(QMenu* MainMenu::*menu, const char* caption, int start = Enabled) {
    return {Kind::Submenu, menu, nullptr, caption, {}, nullptr, Remote::None, start};
}
Row endSubmenu() {
    return {Kind::EndSubmenu, nullptr, nullptr, nullptr, {}, nullptr, Remote::None, Enabled};
}
// keys may list several sequences: all of them trigger the item, and the menu shows the first one.
Row item(QAction* MainMenu::*item, const char* caption, QList<QKeySequence> keys, Run run,
         Remote remote = Remote::None, int start = Enabled) {
    return {Kind::Item, nullptr, item, caption, std::move(keys), run, remote, start};
}
Row check(QAction* MainMenu::*item, const char* caption, QList<QKeySequence> keys, Run run,
          Remote remote = Remote::None, int start = Enabled) {
    return {Kind::Check, nullptr, item, caption, std::move(keys), run, remote, start};
}
Row barItem(QAction* MainMenu::*item, const char* caption, QList<QKeySequence> keys, Run run) {
    return {Kind::BarItem, nullptr, item, caption, std::move(keys), run, Remote::None, Enabled};
}
// The member pointer lets other code show or hide this separator by name; Hidden makes one start
// out hidden.
Row separator(QAction* MainMenu::*item, int start = Enabled) {
    return {Kind::Separator, nullptr, item, nullptr, {}, nullptr, Remote::None, start};
}
Row recentFiles() {
    return {Kind::RecentFiles, nullptr, nullptr, nullptr, {}, nullptr, Remote::None, Enabled};
}
// A Key row makes no action. Its caption only says what the key does, and wire gives the row
// QShortcuts of its own.
Row key(const char* what, QList<QKeySequence> keys, Run run) {
    return {Kind::Key, nullptr, nullptr, what, std::move(keys), run, Remote::None, Enabled};
}

// In an open menu a plain key is the menu's: it chooses the item whose access key it is,
// as on every desktop, and does not reach the command that has the same key as its shortcut
// (L, the A-B loop, against Load Subtitle File; N against Next Chapter).
class MenuKeys : public QObject {
public:
    using QObject::QObject;

protected:
    // ShortcutOverride reaches the focused widget before shortcuts are matched. Accepting it here
    // makes Qt deliver the key to the open menu as an ordinary key press instead of firing the
    // shortcut.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ShortcutOverride) {
            const auto* key = static_cast<QKeyEvent*>(event);
            // Shift and the keypad flag are ignored, so "L", "l" and a keypad digit all count as
            // plain keys, while Ctrl or Alt combinations still reach their shortcuts.
            const auto held = key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
            // Only keys that type a printable character are taken. Arrows, Enter, Escape and the
            // function keys have empty or non-printing text and pass on, so menu navigation and
            // shortcuts such as F1 keep working.
            if (held == Qt::NoModifier && !key->text().isEmpty() && key->text().at(0).isPrint()) {
                event->accept();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

// Triggers a menu command the way its own key would: only while it is enabled.
void runItem(QAction* item) {
    // Key rows go through this, so a key does nothing while its item is greyed out, just as the
    // item itself could not be chosen.
    if (item->isEnabled()) item->trigger();
}

// step maps the current speed to the new one. The read and the write both run inside tryStep, so a
// failing engine call is swallowed.
void setSpeed(Form1& f, double (*step)(double)) {
    MediaEngine& e = f.WMP1();
    tryStep([&] { e.setSpeed(step(e.speed())); });
}

void seekBy(Form1& f, double seconds) {
    f.WMP1().seekBy(seconds);
}

// The volume is compared before and after, because the engine may keep it unchanged: at the top of
// the range, stepping up by kVolumeStep leaves it where it was. Only then is showVolume called
// here.
void volumeBy(Form1& f, int step) {
    const int was = f.WMP1().volume();
    f.WMP1().setVolume(was + step);
    // A change tells itself; at either end of the range, where nothing changes, the note
    // still says where the volume stands.
    if (f.WMP1().volume() == was) f.notes().showVolume();
}

// The channel note appears only if the engine actually ended up on the chosen channel; if the
// choice did not take, no note is shown.
void chooseChannel(Form1& f, int channel) {
    f.channelMenu().choose(channel);
    if (f.WMP1().audioChannel() == channel) f.notes().channel(channel);
}

void stepFrame(Form1& f, int direction) {
    tryStep([&] { f.WMP1().stepFrame(direction); });
}

// Nothing happens without video, and a hasVideo call that fails counts as no video. The path is
// built from the media's file name and current position inside the screenshots folder. A failed
// capture shows its error text as a note.
void takeScreenshot(Form1& f) {
    MediaEngine& e = f.WMP1();
    Steps steps;
    if (!steps.value([&] { return e.hasVideo(); }, false)) return;
    const QString path = screenshots::pathFor(e.fileName(), e.position(), screenshots::folder());
    if (!steps.run([&] { e.takeScreenshot(path); })) f.notes().show(steps.lastError());
}

// The item's check mark has already toggled when this runs, so it is read as the state the user
// wants. Either way, the mark is afterwards set to what the engine reports, so after a failure it
// still shows the real state.
void setDeinterlacing(Form1& f) {
    Steps steps;
    const bool on = f.menu.mnuDeinterlace->isChecked();
    if (steps.run([&] { f.WMP1().setDeinterlacing(on); }))
        f.notes().deinterlacing(on);
    else
        f.notes().show(steps.lastError());
    f.menu.mnuDeinterlace->setChecked(f.WMP1().deinterlacing());
}

// One Key row per digit, with the main-row key and the keypad key. Qt::Key_0 + D works because
// Qt's codes for 0 to 9 are consecutive. D is a template argument so the handler can be a lambda
// without captures, which converts to the plain function pointer Row holds.
template <int D> Row digit() {
    return key("a track, or a menu's choice, by its number",
               {QK(Qt::Key_0 + D), QK(Qt::KeypadModifier | (Qt::Key_0 + D))},
               [](Form1& f) { f.trackCommands().digit(D); });
}

} // namespace

// Built on the first call and kept until the program ends. itemOf depends on rows staying at fixed
// places in this list, so rows are never added or removed at run time. Order carries structure: a
// Menu row opens a bar menu filled by the rows after it, and a Submenu row opens a nested one that
// lasts up to its EndSubmenu. Items with a null member pointer still get an action, kept only in
// byRow. Captions are only marked here and are translated when the bar is built.
const QList<Row>& table() {
    // clang-format off
    static const QList<Row> rows = {
        menu(&MainMenu::mnuFile, QT_TRANSLATE_NOOP("MenuBar", "&File")),
        item(&MainMenu::mnuPlayVCD, QT_TRANSLATE_NOOP("MenuBar", "&Play Video CD"),
         {QK(Qt::CTRL | Qt::Key_V)}, [](Form1& f) { tryStep([&] { f.scanner_.PlayVideoCD(); }); },
         Remote::None, Disabled),
        item(&MainMenu::mnuOpen, QT_TRANSLATE_NOOP("MenuBar", "&Open File ..."),
         {QK(Qt::CTRL | Qt::Key_O)}, [](Form1& f) { tryStep([&] { f.OpenFileCommand(); }); }),
        item(&MainMenu::mnuClose, QT_TRANSLATE_NOOP("MenuBar", "&Close"),
         {QK(Qt::CTRL | Qt::Key_W)}, [](Form1& f) { f.machine_.Close(); }, Remote::None, Disabled),
        separator(&MainMenu::mnuD03),
        item(&MainMenu::mnuOptions, QT_TRANSLATE_NOOP("MenuBar", "&Options"), {},
         [](Form1& f) { f.options_->exec(); }),
        separator(&MainMenu::mnuD01),
        recentFiles(),
        separator(&MainMenu::mnuD02, Hidden),
        // Ctrl+Q: the desktop's quit key.
        item(&MainMenu::mnuExit, QT_TRANSLATE_NOOP("MenuBar", "E&xit"),
         {QK(Qt::CTRL | Qt::Key_X), QK(Qt::CTRL | Qt::Key_Q)}, [](Form1& f) { f.ExitCommand(); },
         Remote::Quit),

        menu(&MainMenu::mnuAction, QT_TRANSLATE_NOOP("MenuBar", "&Action")),
        item(&MainMenu::mnuRun, QT_TRANSLATE_NOOP("MenuBar", "&Play"),
         {QK(Qt::CTRL | Qt::Key_P)}, [](Form1& f) { f.machine_.Play(); }, Remote::Play, Disabled),
        item(&MainMenu::mnuPause, QT_TRANSLATE_NOOP("MenuBar", "Pa&use"),
         {QK(Qt::CTRL | Qt::Key_U)}, [](Form1& f) { f.machine_.Pause(); }, Remote::Pause, Disabled),
        item(&MainMenu::mnuStop, QT_TRANSLATE_NOOP("MenuBar", "&Stop"),
         {QK(Qt::CTRL | Qt::Key_S)}, [](Form1& f) { f.machine_.Stop(); }, Remote::Stop, Disabled),
        separator(&MainMenu::mnuD11),
        item(&MainMenu::mnuMin, QT_TRANSLATE_NOOP("MenuBar", "Pause && &Minimize"),
         {QK(Qt::Key_F4)}, [](Form1& f) { f.geometry_.PauseAndMinimize(); }),
        separator(&MainMenu::mnuD15),
        // The disc menus' items are enabled by DiscMenuPlayer as the disc and its lists allow.
        item(&MainMenu::mnuDiscMenu, QT_TRANSLATE_NOOP("MenuBar", "&Disc Menu"),
         {QK(Qt::CTRL | Qt::Key_D)}, [](Form1& f) { f.discMenu_->DiscMenu(); }, Remote::None,
         Disabled),
        item(&MainMenu::mnuReturn, QT_TRANSLATE_NOOP("MenuBar", "R&eturn"),
         {QK(Qt::Key_Backspace)}, [](Form1& f) { f.discMenu_->Return(); }, Remote::None, Disabled),
        // Enter of the keyboard and of its keypad.
        item(&MainMenu::mnuDefaultChoice, QT_TRANSLATE_NOOP("MenuBar", "De&fault Choice"),
         {QK(Qt::Key_Return), QK(Qt::Key_Enter), QK(Qt::KeypadModifier | Qt::Key_Enter)},
         [](Form1& f) { f.discMenu_->DefaultChoice(); }, Remote::None, Disabled),
        separator(&MainMenu::mnuD12),
        // Their handlers follow what plays (TrackCommands), wired with it.
        item(&MainMenu::mnuNextTrack, QT_TRANSLATE_NOOP("MenuBar", "Ne&xt Track"),
         {QK(Qt::Key_N)}, [](Form1& f) { f.trackCommands_->NextTrack(); }, Remote::Next, Disabled),
        item(&MainMenu::mnuPrevTrack,
         QT_TRANSLATE_NOOP("MenuBar", "P&revious Track"), {QK(Qt::Key_P)},
         [](Form1& f) { f.trackCommands_->PreviousTrack(); }, Remote::Previous, Disabled),
        item(&MainMenu::mnuNextChapter, QT_TRANSLATE_NOOP("MenuBar", "&Next Chapter"),
         {QK(Qt::Key_PageDown)},
         [](Form1& f) { f.notes_.expectChapter(); f.chapterCommands_.NextChapter(); },
         Remote::None, Disabled),
        item(&MainMenu::mnuPrevChapter,
         QT_TRANSLATE_NOOP("MenuBar", "Pre&vious Chapter"), {QK(Qt::Key_PageUp)},
         [](Form1& f) { f.notes_.expectChapter(); f.chapterCommands_.PreviousChapter(); },
         Remote::None, Disabled),
        separator(&MainMenu::mnuD14),
        // The media's sound tracks, filled by TrackMenus.
        submenu(&MainMenu::mnuAudio, QT_TRANSLATE_NOOP("MenuBar", "&Audio"), Disabled),
        endSubmenu(),
        submenu(&MainMenu::mnuChannel, QT_TRANSLATE_NOOP("MenuBar", "Audio &Channel")),
        check(&MainMenu::mnuStereo, QT_TRANSLATE_NOOP("MenuBar", "&Stereo"), {},
         [](Form1& f) { chooseChannel(f, MediaEngine::ChannelStereo); }, Remote::None, Checked),
        check(&MainMenu::mnuLeft, QT_TRANSLATE_NOOP("MenuBar", "&Left"), {},
         [](Form1& f) { chooseChannel(f, MediaEngine::ChannelLeft); }),
        check(&MainMenu::mnuRight, QT_TRANSLATE_NOOP("MenuBar", "&Right"), {},
         [](Form1& f) { chooseChannel(f, MediaEngine::ChannelRight); }),
        endSubmenu(),
        submenu(&MainMenu::mnuSubtitles, QT_TRANSLATE_NOOP("MenuBar", "Su&btitles"), Disabled),
        check(&MainMenu::mnuSubOff, QT_TRANSLATE_NOOP("MenuBar", "&Off"), {},
         [](Form1& f) { f.trackMenus_.choose(QStringLiteral("sub"), 0); }),
        separator(&MainMenu::mnuD13),
        item(&MainMenu::mnuSubLoad,
         QT_TRANSLATE_NOOP("MenuBar", "&Load Subtitle File ..."), {},
         [](Form1& f) { f.trackMenus_.LoadSubtitleFile(); }),
        endSubmenu(),
        submenu(&MainMenu::mnuSpeed, QT_TRANSLATE_NOOP("MenuBar", "Pla&yback Speed")),
        item(&MainMenu::mnuSlower, QT_TRANSLATE_NOOP("MenuBar", "&Slower"),
         {QK(Qt::Key_BracketLeft)}, [](Form1& f) { setSpeed(f, speed_steps::slower); }),
        item(&MainMenu::mnuFaster, QT_TRANSLATE_NOOP("MenuBar", "&Faster"),
         {QK(Qt::Key_BracketRight)}, [](Form1& f) { setSpeed(f, speed_steps::faster); }),
        item(&MainMenu::mnuNormalSpeed, QT_TRANSLATE_NOOP("MenuBar", "&Normal Speed"),
         {QK(Qt::Key_Equal)}, [](Form1& f) { setSpeed(f, [](double) { return 1.0; }); }),
        endSubmenu(),
        separator(&MainMenu::mnuD16),
        item(&MainMenu::mnuAbLoop, QT_TRANSLATE_NOOP("MenuBar", "A-B &Loop"), {QK(Qt::Key_L)},
         [](Form1& f) { f.notes_.stepLoop(); }),
        item(nullptr, QT_TRANSLATE_NOOP("MenuBar", "Nex&t Frame"), {QK(Qt::Key_Period)},
         [](Form1& f) { stepFrame(f, 1); }),
        item(nullptr, QT_TRANSLATE_NOOP("MenuBar", "Previ&ous Frame"), {QK(Qt::Key_Comma)},
         [](Form1& f) { stepFrame(f, -1); }),
        item(nullptr, QT_TRANSLATE_NOOP("MenuBar", "Take Screens&hot"),
         {QK(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}, takeScreenshot),
        // Ctrl and the plus or minus key of the keyboard, the equals key beside minus
        // (plus without Shift), or the keypad's.
        submenu(&MainMenu::mnuAudioDelay, QT_TRANSLATE_NOOP("MenuBar", "Aud&io Delay")),
        item(nullptr, QT_TRANSLATE_NOOP("MenuBar", "&Later"),
         {QK(Qt::CTRL | Qt::Key_Plus), QK(Qt::CTRL | Qt::Key_Equal),
          QK(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_Plus)},
         [](Form1& f) { f.notes_.audioDelayBy(0.1); }),
        item(nullptr, QT_TRANSLATE_NOOP("MenuBar", "&Earlier"),
         {QK(Qt::CTRL | Qt::Key_Minus), QK(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_Minus)},
         [](Form1& f) { f.notes_.audioDelayBy(-0.1); }),
        item(nullptr, QT_TRANSLATE_NOOP("MenuBar", "&No Delay"), {},
         [](Form1& f) { f.notes_.resetAudioDelay(); }),
        endSubmenu(),

        menu(&MainMenu::mnuSize, QT_TRANSLATE_NOOP("MenuBar", "&Size")),
        check(&MainMenu::mnu100, QT_TRANSLATE_NOOP("MenuBar", "&Default 100%"),
         {QK(Qt::Key_F5)}, [](Form1& f) { f.RunSizeCommand(PlayerOperations::SizeCommand::Default100); },
         Remote::None, Checked),
        check(&MainMenu::mnu50, QT_TRANSLATE_NOOP("MenuBar", "&Half 50%"),
         {QK(Qt::Key_F6)}, [](Form1& f) { f.RunSizeCommand(PlayerOperations::SizeCommand::Half50); }),
        check(&MainMenu::mnu200, QT_TRANSLATE_NOOP("MenuBar", "&Double 200%"),
         {QK(Qt::Key_F7)}, [](Form1& f) { f.RunSizeCommand(PlayerOperations::SizeCommand::Double200); }),
        separator(&MainMenu::mnuD21),
        // F11: the desktop's full-screen key.
        check(&MainMenu::mnuFullScreen, QT_TRANSLATE_NOOP("MenuBar", "&Full Screen"),
         {QK(Qt::Key_F8), QK(Qt::Key_F11)}, [](Form1& f) { f.FullScreenCommand(); },
         Remote::FullScreen),
        separator(&MainMenu::mnuD22),
        // Only pictures the stream marks as interlaced are touched.
        check(&MainMenu::mnuDeinterlace, QT_TRANSLATE_NOOP("MenuBar", "De&interlace"), {},
         setDeinterlacing, Remote::None, Checked),

        barItem(&MainMenu::mnuContext, QT_TRANSLATE_NOOP("MenuBar", "&Context Menu"),
         {}, [](Form1& f) { f.help_.ContextMenu(); }),

        menu(&MainMenu::mnuHelp, QT_TRANSLATE_NOOP("MenuBar", "&Help")),
        item(&MainMenu::mnuOrvnHelp, QT_TRANSLATE_NOOP("MenuBar", "Help Contents"),
         {QK(Qt::Key_F1)}, [](Form1& f) { f.help_.HelpContents(); }),
        item(&MainMenu::mnuMPHelp, QT_TRANSLATE_NOOP("MenuBar", "&Media Player Help"),
         {QK(Qt::CTRL | Qt::Key_F1)}, [](Form1& f) { f.help_.MediaPlayerHelp(); }),
        separator(&MainMenu::mnuD41),
        item(&MainMenu::mnuAbout, QT_TRANSLATE_NOOP("MenuBar", "&About ..."), {},
         [](Form1& f) { f.help_.About(); }),

        // Keys without an item. Space is Play or Pause as the Action menu offers them; F is
        // Size > Full Screen, which also leaves full screen.
        key("Play or Pause", {QK(Qt::Key_Space)},
         [](Form1& f) {
             // Space triggers Pause while playing and Play otherwise, through runItem, so it does
             // nothing while that item is disabled; Play starts out disabled.
             runItem(f.WMP1().playState() == MediaEngine::Playing ? f.menu.mnuPause : f.menu.mnuRun);
         }),
        key("back 5 seconds", {QK(Qt::Key_Left)},
         [](Form1& f) { seekBy(f, -MediaEngine::kSeekStepSeconds); }),
        key("forward 5 seconds", {QK(Qt::Key_Right)},
         [](Form1& f) { seekBy(f, MediaEngine::kSeekStepSeconds); }),
        key("volume up", {QK(Qt::Key_Up)},
         [](Form1& f) { volumeBy(f, MediaEngine::kVolumeStep); }),
        key("volume down", {QK(Qt::Key_Down)},
         [](Form1& f) { volumeBy(f, -MediaEngine::kVolumeStep); }),
        key("mute on / off", {QK(Qt::Key_M)},
         [](Form1& f) { f.WMP1().setMuted(!f.WMP1().muted()); }),
        key("Full Screen and back", {QK(Qt::Key_F)},
         [](Form1& f) { runItem(f.menu.mnuFullScreen); }),
        key("from the beginning", {QK(Qt::Key_Home)}, [](Form1& f) { f.resume_.restart(); }),
        // The digits of the keyboard and of its keypad: a track, or a choice of the disc's menu.
        digit<0>(), digit<1>(), digit<2>(), digit<3>(), digit<4>(),
        digit<5>(), digit<6>(), digit<7>(), digit<8>(), digit<9>(),
    };
    // clang-format on
    return rows;
}

// top is the current bar menu and current is where new items go. A Submenu is always added to top,
// so submenus nest only one level deep, and EndSubmenu goes back to top. Because both pointers
// start null, item, submenu and separator rows need a Menu row before them. byRow is cleared
// first, so it always matches the table of the latest build.
void buildMenuBar(MainMenu& m, QMenuBar* bar) {
    QMenu* top = nullptr;
    QMenu* current = nullptr;
    m.byRow.clear();
    for (const Row& row : table()) {
        const QString caption = QCoreApplication::translate("MenuBar", row.caption);
        QAction* made = nullptr;
        switch (row.kind) {
        case Kind::Menu:
            top = current = m.*row.menu = bar->addMenu(caption);
            // The filter is a child of the menu, so it is deleted along with the menu.
            current->installEventFilter(new MenuKeys(current));
            break;
        case Kind::Submenu:
            current = m.*row.menu = top->addMenu(caption);
            current->installEventFilter(new MenuKeys(current));
            // The submenu's own entry in the parent menu becomes the row's action, so Disabled
            // greys out the whole submenu entry.
            made = current->menuAction();
            break;
        case Kind::EndSubmenu:
            current = top;
            break;
        case Kind::Item:
        case Kind::Check:
        case Kind::BarItem:
            made =
                row.kind == Kind::BarItem ? bar->addAction(caption) : current->addAction(caption);
            made->setShortcuts(row.keys);
            // The full-screen picture is a window of its own: the keys work there too.
            made->setShortcutContext(Qt::ApplicationShortcut);
            // Only Check rows are checkable; Item and BarItem rows stay plain.
            made->setCheckable(row.kind == Kind::Check);
            break;
        case Kind::Separator:
            made = current->addSeparator();
            break;
        case Kind::RecentFiles:
            // Each of the mnuRecent slots gets a blank, hidden action in the current menu. The
            // recent-files code fills the slots in later, and wire connects slot i to
            // chooseRecent(i).
            for (QAction*& recent : m.mnuRecent) {
                recent = current->addAction(QString());
                recent->setVisible(false);
            }
            break;
        case Kind::Key:
            break;
        }
        // A command needs no member of its own: the rows' items are kept in the table's order.
        m.byRow.push_back(made);
        if (row.item) m.*row.item = made;
        // Rows without an action skip the start flags. start is a bit set: Checked alone gives 2,
        // and Disabled with Hidden would give 5.
        if (!made) continue;
        if (row.start & Disabled) made->setEnabled(false);
        if (row.start & Checked) made->setChecked(true);
        if (row.start & Hidden) made->setVisible(false);
    }
}

QAction* itemOf(const MainMenu& menu, const Row& row) {
    // The index is the row's distance from the table's first element, so row must refer to an
    // element of table() itself. The bounds check gives nullptr when the index is not within
    // byRow, for example before buildMenuBar has run.
    const qsizetype at = &row - table().data();
    return at >= 0 && at < qsizetype(menu.byRow.size()) ? menu.byRow[size_t(at)] : nullptr;
}

// Rows without a handler, such as menus, separators and the recent-files row, are skipped. Each
// connection uses the form as its context object, so it ends when the form is destroyed. Each key
// of a Key row gets its own QShortcut, a child of the form. It works across the application like
// the menu items and repeats while the key is held, so holding Up keeps raising the volume.
void wire(Form1& form) {
    for (const Row& row : table()) {
        if (!row.run) continue;
        const auto run = row.run;
        if (row.kind == Kind::Key) {
            for (const QKeySequence& key : row.keys) {
                auto* shortcut = new QShortcut(key, &form);
                shortcut->setContext(Qt::ApplicationShortcut);
                shortcut->setAutoRepeat(true);
                QObject::connect(shortcut, &QShortcut::activated, &form,
                                 [&form, run] { run(form); });
            }
        } else {
            QObject::connect(itemOf(form.menu, row), &QAction::triggered, &form,
                             [&form, run] { run(form); });
        }
    }
    // The recent slots are connected here on their own, because they come from one RecentFiles row
    // that has no handler.
    for (int i = 0; i < int(form.menu.mnuRecent.size()); ++i)
        QObject::connect(form.menu.mnuRecent[i], &QAction::triggered, &form,
                         [&form, i] { form.recent_.chooseRecent(i); });
}

// The first row with the ability wins. Asking for Remote::None matches the first row of the table,
// a Menu row without an action, and so gives nullptr.
QAction* remoteItem(const MainMenu& menu, Remote ability) {
    for (const Row& row : table())
        if (row.remote == ability) return itemOf(menu, row);
    return nullptr;
}

} // namespace commands
