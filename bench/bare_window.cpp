// The floor of any Qt Widgets program: a main window with a menu bar, a label and nothing
// else. bench/run.sh measures its memory next to the player's, as what the toolkit alone
// costs.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    for (const char* title : {"&File", "&Action", "&Size", "&Help"}) {
        QMenu* menu = window.menuBar()->addMenu(QString::fromLatin1(title));
        for (int i = 1; i <= 8; ++i)
            menu->addAction(QStringLiteral("Item %1").arg(i));
    }
    window.setCentralWidget(new QLabel(QStringLiteral("Orvane Player")));
    window.resize(352, 320);
    window.show();
    return app.exec();
}
