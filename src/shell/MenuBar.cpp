/*
 * Builds the main menu bar into a MainMenu's members: File, Action, Size, a Context Menu action on
 * the bar itself, and Help. Action also holds track and chapter steps and the Audio, Audio
 * Channel, Subtitles and Playback Speed submenus. Every caption passes through
 * QCoreApplication::translate under the MenuBar context, so translations must use that context.
 * Items that need something loaded start disabled, as do the Audio and Subtitles submenus, and the
 * recent-file slots start hidden.
 */
#include "MenuBar.h"

#include <QCoreApplication>
#include <QMenuBar>

namespace {

// An empty key sequence leaves the item without a shortcut; every item still gets the
// application-wide context, so its keys also work while the full-screen window has focus.
QAction* item(QMenu* menu, const QString& caption, const QKeySequence& key = {}) {
    QAction* a = menu->addAction(caption);
    if (!key.isEmpty()) a->setShortcut(key);
    // The full-screen picture is a window of its own: the keys work there too.
    a->setShortcutContext(Qt::ApplicationShortcut);
    return a;
}

// A second key for the command; the menu shows the first.
void alsoKey(QAction* command, const QKeySequence& key) {
    // Appends to the item's shortcut list, so the key set by item stays first and is the one the
    // menu shows; for example, Exit answers both Ctrl+X and Ctrl+Q.
    command->setShortcuts(command->shortcuts() << key);
}

QAction* checkable(QMenu* menu, const QString& caption, const QKeySequence& key) {
    QAction* a = item(menu, caption, key);
    a->setCheckable(true);
    return a;
}

} // namespace

void buildMenuBar(MainMenu& m, QMenuBar* bar) {
    m.mnuFile = bar->addMenu(QCoreApplication::translate("MenuBar", "&File"));
    m.mnuPlayVCD = item(m.mnuFile, QCoreApplication::translate("MenuBar", "&Play Video CD"),
                        QKeySequence(Qt::CTRL | Qt::Key_V));
    m.mnuPlayVCD->setEnabled(false);
    m.mnuOpen = item(m.mnuFile, QCoreApplication::translate("MenuBar", "&Open File ..."),
                     QKeySequence(Qt::CTRL | Qt::Key_O));
    m.mnuClose = item(m.mnuFile, QCoreApplication::translate("MenuBar", "&Close"),
                      QKeySequence(Qt::CTRL | Qt::Key_W));
    m.mnuClose->setEnabled(false);
    m.mnuD03 = m.mnuFile->addSeparator();
    m.mnuOptions = item(m.mnuFile, QCoreApplication::translate("MenuBar", "&Options"));
    m.mnuD01 = m.mnuFile->addSeparator();
    // One captionless, hidden action is made for each entry of mnuRecent; the mnuD02 separator
    // after them also starts hidden.
    for (auto& recent : m.mnuRecent) {
        recent = m.mnuFile->addAction(QString());
        recent->setVisible(false);
    }
    m.mnuD02 = m.mnuFile->addSeparator();
    m.mnuD02->setVisible(false);
    m.mnuExit = item(m.mnuFile, QCoreApplication::translate("MenuBar", "E&xit"),
                     QKeySequence(Qt::CTRL | Qt::Key_X));
    alsoKey(m.mnuExit, QKeySequence(Qt::CTRL | Qt::Key_Q)); // the desktop's quit key

    m.mnuAction = bar->addMenu(QCoreApplication::translate("MenuBar", "&Action"));
    m.mnuRun = item(m.mnuAction, QCoreApplication::translate("MenuBar", "&Play"),
                    QKeySequence(Qt::CTRL | Qt::Key_P));
    m.mnuPause = item(m.mnuAction, QCoreApplication::translate("MenuBar", "Pa&use"),
                      QKeySequence(Qt::CTRL | Qt::Key_U));
    m.mnuStop = item(m.mnuAction, QCoreApplication::translate("MenuBar", "&Stop"),
                     QKeySequence(Qt::CTRL | Qt::Key_S));
    for (QAction* a : {m.mnuRun, m.mnuPause, m.mnuStop})
        a->setEnabled(false);
    m.mnuD11 = m.mnuAction->addSeparator();
    // A doubled ampersand shows as a single one, so the caption reads Pause & Minimize with M as
    // its mnemonic.
    m.mnuMin = item(m.mnuAction, QCoreApplication::translate("MenuBar", "Pause && &Minimize"),
                    QKeySequence(Qt::Key_F4));
    m.mnuD12 = m.mnuAction->addSeparator();
    // The track steps take the bare N and P keys, while Play keeps Ctrl+P; the chapter steps use
    // Page Down and Page Up.
    m.mnuNextTrack = item(m.mnuAction, QCoreApplication::translate("MenuBar", "Ne&xt Track"),
                          QKeySequence(Qt::Key_N));
    m.mnuPrevTrack = item(m.mnuAction, QCoreApplication::translate("MenuBar", "P&revious Track"),
                          QKeySequence(Qt::Key_P));
    m.mnuNextChapter = item(m.mnuAction, QCoreApplication::translate("MenuBar", "&Next Chapter"),
                            QKeySequence(Qt::Key_PageDown));
    m.mnuPrevChapter =
        item(m.mnuAction, QCoreApplication::translate("MenuBar", "Pre&vious Chapter"),
             QKeySequence(Qt::Key_PageUp));
    // All four steps start disabled, and a disabled action's shortcut does not fire.
    for (QAction* a : {m.mnuNextTrack, m.mnuPrevTrack, m.mnuNextChapter, m.mnuPrevChapter})
        a->setEnabled(false);
    m.mnuD14 = m.mnuAction->addSeparator();
    m.mnuAudio = m.mnuAction->addMenu(QCoreApplication::translate("MenuBar", "&Audio"));
    m.mnuChannel = m.mnuAction->addMenu(QCoreApplication::translate("MenuBar", "Audio &Channel"));
    // The channel items are checkable and have no keys; Stereo starts checked.
    m.mnuStereo = checkable(m.mnuChannel, QCoreApplication::translate("MenuBar", "&Stereo"), {});
    m.mnuLeft = checkable(m.mnuChannel, QCoreApplication::translate("MenuBar", "&Left"), {});
    m.mnuRight = checkable(m.mnuChannel, QCoreApplication::translate("MenuBar", "&Right"), {});
    m.mnuStereo->setChecked(true);
    m.mnuSubtitles = m.mnuAction->addMenu(QCoreApplication::translate("MenuBar", "Su&btitles"));
    // Off is checkable and Load Subtitle File is a plain item; the separator mnuD13 sits between
    // them.
    m.mnuSubOff = checkable(m.mnuSubtitles, QCoreApplication::translate("MenuBar", "&Off"), {});
    m.mnuD13 = m.mnuSubtitles->addSeparator();
    m.mnuSubLoad =
        item(m.mnuSubtitles, QCoreApplication::translate("MenuBar", "&Load Subtitle File ..."));
    // Disabling a submenu's menu action greys its entry in Action and keeps the submenu from
    // opening.
    for (QMenu* tracks : {m.mnuAudio, m.mnuSubtitles})
        tracks->menuAction()->setEnabled(false);
    m.mnuSpeed = m.mnuAction->addMenu(QCoreApplication::translate("MenuBar", "Pla&yback Speed"));
    // The speed keys are the bare [ ] and = keys, and the Playback Speed submenu starts enabled.
    m.mnuSlower = item(m.mnuSpeed, QCoreApplication::translate("MenuBar", "&Slower"),
                       QKeySequence(Qt::Key_BracketLeft));
    m.mnuFaster = item(m.mnuSpeed, QCoreApplication::translate("MenuBar", "&Faster"),
                       QKeySequence(Qt::Key_BracketRight));
    m.mnuNormalSpeed = item(m.mnuSpeed, QCoreApplication::translate("MenuBar", "&Normal Speed"),
                            QKeySequence(Qt::Key_Equal));

    m.mnuSize = bar->addMenu(QCoreApplication::translate("MenuBar", "&Size"));
    m.mnu100 = checkable(m.mnuSize, QCoreApplication::translate("MenuBar", "&Default 100%"),
                         QKeySequence(Qt::Key_F5));
    // The Size items are checkable, and 100% starts checked as the current size.
    m.mnu100->setChecked(true);
    m.mnu50 = checkable(m.mnuSize, QCoreApplication::translate("MenuBar", "&Half 50%"),
                        QKeySequence(Qt::Key_F6));
    m.mnu200 = checkable(m.mnuSize, QCoreApplication::translate("MenuBar", "&Double 200%"),
                         QKeySequence(Qt::Key_F7));
    m.mnuD21 = m.mnuSize->addSeparator();
    m.mnuFullScreen = checkable(m.mnuSize, QCoreApplication::translate("MenuBar", "&Full Screen"),
                                QKeySequence(Qt::Key_F8));
    alsoKey(m.mnuFullScreen, QKeySequence(Qt::Key_F11)); // the desktop's full-screen key

    // Context Menu is an action on the bar itself, not a menu, so it carries no items of its own.
    m.mnuContext = bar->addAction(QCoreApplication::translate("MenuBar", "&Context Menu"));

    m.mnuHelp = bar->addMenu(QCoreApplication::translate("MenuBar", "&Help"));
    m.mnuOrvnHelp = item(m.mnuHelp, QCoreApplication::translate("MenuBar", "Help Contents"),
                         QKeySequence(Qt::Key_F1));
    m.mnuMPHelp = item(m.mnuHelp, QCoreApplication::translate("MenuBar", "&Media Player Help"),
                       QKeySequence(Qt::CTRL | Qt::Key_F1));
    m.mnuD41 = m.mnuHelp->addSeparator();
    m.mnuAbout = item(m.mnuHelp, QCoreApplication::translate("MenuBar", "&About ..."));
}
