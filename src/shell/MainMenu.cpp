/*
 * Fills a menu bar with the File, Action, Size and Help menus and a Context Menu action on the bar
 * itself. Each menu, item and separator is kept in a MainMenu member so the handlers can reach it.
 * Play Video CD, Close, Play, Pause and Stop start disabled, and the recent-file slots start
 * hidden and blank.
 */
#include "MainMenu.h"

#include <QMenuBar>

namespace {

// An empty key sequence leaves the item without a shortcut; every item, with or without a key,
// gets the application-wide context.
QAction* item(QMenu* menu, const QString& caption, const QKeySequence& key = {}) {
    QAction* a = menu->addAction(caption);
    if (!key.isEmpty()) a->setShortcut(key);
    // The full-screen picture is a window of its own: the keys work there too.
    a->setShortcutContext(Qt::ApplicationShortcut);
    return a;
}

QAction* checkable(QMenu* menu, const QString& caption, const QKeySequence& key) {
    QAction* a = item(menu, caption, key);
    a->setCheckable(true);
    return a;
}

} // namespace

void MainMenu::build(QMenuBar* bar) {
    mnuFile = bar->addMenu(QStringLiteral("&File"));
    mnuPlayVCD =
        item(mnuFile, QStringLiteral("&Play Video CD"), QKeySequence(Qt::CTRL | Qt::Key_V));
    mnuPlayVCD->setEnabled(false);
    mnuOpen = item(mnuFile, QStringLiteral("&Open File ..."), QKeySequence(Qt::CTRL | Qt::Key_O));
    mnuClose = item(mnuFile, QStringLiteral("&Close"), QKeySequence(Qt::CTRL | Qt::Key_W));
    mnuClose->setEnabled(false);
    mnuD03 = mnuFile->addSeparator();
    mnuOptions = item(mnuFile, QStringLiteral("&Options"));
    mnuD01 = mnuFile->addSeparator();
    // One captionless, hidden action is made for each entry of mnuRecent; the mnuD02 separator
    // after them also starts hidden.
    for (auto& recent : mnuRecent) {
        recent = mnuFile->addAction(QString());
        recent->setVisible(false);
    }
    mnuD02 = mnuFile->addSeparator();
    mnuD02->setVisible(false);
    mnuExit = item(mnuFile, QStringLiteral("E&xit"), QKeySequence(Qt::CTRL | Qt::Key_X));

    mnuAction = bar->addMenu(QStringLiteral("&Action"));
    mnuRun = item(mnuAction, QStringLiteral("&Play"), QKeySequence(Qt::CTRL | Qt::Key_P));
    mnuPause = item(mnuAction, QStringLiteral("Pa&use"), QKeySequence(Qt::CTRL | Qt::Key_U));
    mnuStop = item(mnuAction, QStringLiteral("&Stop"), QKeySequence(Qt::CTRL | Qt::Key_S));
    for (QAction* a : {mnuRun, mnuPause, mnuStop})
        a->setEnabled(false);
    mnuD11 = mnuAction->addSeparator();
    // A doubled ampersand shows as a single one, so the caption reads Pause & Minimize with M as
    // its mnemonic.
    mnuMin = item(mnuAction, QStringLiteral("Pause && &Minimize"), QKeySequence(Qt::Key_F4));

    mnuSize = bar->addMenu(QStringLiteral("&Size"));
    // The Size items are checkable, and 100% starts checked as the current size.
    mnu100 = checkable(mnuSize, QStringLiteral("&Default 100%"), QKeySequence(Qt::Key_F5));
    mnu100->setChecked(true);
    mnu50 = checkable(mnuSize, QStringLiteral("&Half 50%"), QKeySequence(Qt::Key_F6));
    mnu200 = checkable(mnuSize, QStringLiteral("&Double 200%"), QKeySequence(Qt::Key_F7));
    mnuD21 = mnuSize->addSeparator();
    mnuFullScreen = checkable(mnuSize, QStringLiteral("&Full Screen"), QKeySequence(Qt::Key_F8));

    mnuContext = bar->addAction(QStringLiteral("&Context Menu"));

    mnuHelp = bar->addMenu(QStringLiteral("&Help"));
    mnuOrvnHelp = item(mnuHelp, QStringLiteral("Help Contents"), QKeySequence(Qt::Key_F1));
    mnuMPHelp =
        item(mnuHelp, QStringLiteral("&Media Player Help"), QKeySequence(Qt::CTRL | Qt::Key_F1));
    mnuD41 = mnuHelp->addSeparator();
    mnuAbout = item(mnuHelp, QStringLiteral("&About ..."));
}
