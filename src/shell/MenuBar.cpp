#include "MenuBar.h"

#include <QMenuBar>

namespace {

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

void buildMenuBar(MainMenu& m, QMenuBar* bar) {
    m.mnuFile = bar->addMenu(QStringLiteral("&File"));
    m.mnuPlayVCD =
        item(m.mnuFile, QStringLiteral("&Play Video CD"), QKeySequence(Qt::CTRL | Qt::Key_V));
    m.mnuPlayVCD->setEnabled(false);
    m.mnuOpen =
        item(m.mnuFile, QStringLiteral("&Open File ..."), QKeySequence(Qt::CTRL | Qt::Key_O));
    m.mnuClose = item(m.mnuFile, QStringLiteral("&Close"), QKeySequence(Qt::CTRL | Qt::Key_W));
    m.mnuClose->setEnabled(false);
    m.mnuD03 = m.mnuFile->addSeparator();
    m.mnuOptions = item(m.mnuFile, QStringLiteral("&Options"));
    m.mnuD01 = m.mnuFile->addSeparator();
    for (auto& recent : m.mnuRecent) {
        recent = m.mnuFile->addAction(QString());
        recent->setVisible(false);
    }
    m.mnuD02 = m.mnuFile->addSeparator();
    m.mnuD02->setVisible(false);
    m.mnuExit = item(m.mnuFile, QStringLiteral("E&xit"), QKeySequence(Qt::CTRL | Qt::Key_X));

    m.mnuAction = bar->addMenu(QStringLiteral("&Action"));
    m.mnuRun = item(m.mnuAction, QStringLiteral("&Play"), QKeySequence(Qt::CTRL | Qt::Key_P));
    m.mnuPause = item(m.mnuAction, QStringLiteral("Pa&use"), QKeySequence(Qt::CTRL | Qt::Key_U));
    m.mnuStop = item(m.mnuAction, QStringLiteral("&Stop"), QKeySequence(Qt::CTRL | Qt::Key_S));
    for (QAction* a : {m.mnuRun, m.mnuPause, m.mnuStop})
        a->setEnabled(false);
    m.mnuD11 = m.mnuAction->addSeparator();
    m.mnuMin = item(m.mnuAction, QStringLiteral("Pause && &Minimize"), QKeySequence(Qt::Key_F4));
    m.mnuD12 = m.mnuAction->addSeparator();
    m.mnuNextChapter =
        item(m.mnuAction, QStringLiteral("&Next Chapter"), QKeySequence(Qt::Key_PageDown));
    m.mnuPrevChapter =
        item(m.mnuAction, QStringLiteral("Pre&vious Chapter"), QKeySequence(Qt::Key_PageUp));
    for (QAction* a : {m.mnuNextChapter, m.mnuPrevChapter})
        a->setEnabled(false);
    m.mnuD14 = m.mnuAction->addSeparator();
    m.mnuAudio = m.mnuAction->addMenu(QStringLiteral("&Audio"));
    m.mnuChannel = m.mnuAction->addMenu(QStringLiteral("Audio &Channel"));
    m.mnuStereo = checkable(m.mnuChannel, QStringLiteral("&Stereo"), {});
    m.mnuLeft = checkable(m.mnuChannel, QStringLiteral("&Left"), {});
    m.mnuRight = checkable(m.mnuChannel, QStringLiteral("&Right"), {});
    m.mnuStereo->setChecked(true);
    m.mnuSubtitles = m.mnuAction->addMenu(QStringLiteral("Su&btitles"));
    m.mnuSubOff = checkable(m.mnuSubtitles, QStringLiteral("&Off"), {});
    m.mnuD13 = m.mnuSubtitles->addSeparator();
    m.mnuSubLoad = item(m.mnuSubtitles, QStringLiteral("&Load Subtitle File ..."));
    for (QMenu* tracks : {m.mnuAudio, m.mnuSubtitles})
        tracks->menuAction()->setEnabled(false);

    m.mnuSize = bar->addMenu(QStringLiteral("&Size"));
    m.mnu100 = checkable(m.mnuSize, QStringLiteral("&Default 100%"), QKeySequence(Qt::Key_F5));
    m.mnu100->setChecked(true);
    m.mnu50 = checkable(m.mnuSize, QStringLiteral("&Half 50%"), QKeySequence(Qt::Key_F6));
    m.mnu200 = checkable(m.mnuSize, QStringLiteral("&Double 200%"), QKeySequence(Qt::Key_F7));
    m.mnuD21 = m.mnuSize->addSeparator();
    m.mnuFullScreen =
        checkable(m.mnuSize, QStringLiteral("&Full Screen"), QKeySequence(Qt::Key_F8));

    m.mnuContext = bar->addAction(QStringLiteral("&Context Menu"));

    m.mnuHelp = bar->addMenu(QStringLiteral("&Help"));
    m.mnuOrvnHelp = item(m.mnuHelp, QStringLiteral("Help Contents"), QKeySequence(Qt::Key_F1));
    m.mnuMPHelp =
        item(m.mnuHelp, QStringLiteral("&Media Player Help"), QKeySequence(Qt::CTRL | Qt::Key_F1));
    m.mnuD41 = m.mnuHelp->addSeparator();
    m.mnuAbout = item(m.mnuHelp, QStringLiteral("&About ..."));
}
