// Renders the program's icon into the PNG sizes of the hicolor icon theme, so that the
// installed icons are the ones the program draws for itself.
//   make-icons <output folder> <size>...
// writes <output folder>/<n>x<n>/orvane-player.png for each size n.

#include "about/AppIcon.h"

#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <cstdio>

int main(int argc, char* argv[]) {
    // Drawing needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: make-icons <output folder> <size>...\n");
        return 2;
    }
    // No theme to look in: an icon installed by an earlier build must not be copied back.
    QIcon::setThemeSearchPaths({});
    QIcon::setFallbackSearchPaths({});
    const QIcon icon = appIcon();
    for (const QString& arg : args.mid(2)) {
        bool ok = false;
        const int n = arg.toInt(&ok);
        if (!ok || n <= 0) {
            std::fprintf(stderr, "make-icons: not a size: %s\n", qPrintable(arg));
            return 2;
        }
        const QImage image = icon.pixmap(QSize(n, n), 1.0).toImage();
        const QString folder = QStringLiteral("%1/%2x%2").arg(args.at(1)).arg(n);
        const QString file = folder + QStringLiteral("/orvane-player.png");
        if (!QDir().mkpath(folder) || !image.save(file, "PNG")) {
            std::fprintf(stderr, "make-icons: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
