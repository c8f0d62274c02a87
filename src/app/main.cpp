#include "platform/mpv/DiscStream.h"
#include "platform/mpv/MpvEngine.h"
#include "shell/Form1.h"

#include <QApplication>
#include <QFile>
#include <QStringList>
#include <clocale>

int main(int argc, char* argv[]) {
    // Every argument is a file to play: none reaches Qt's own option parser, where a file
    // named "-reverse" or "-style" would change the program instead. A leading "--" is
    // taken the usual way, as the end of options.
    QStringList files;
    for (int i = 1; i < argc; ++i)
        files << QFile::decodeName(argv[i]);
    if (!files.isEmpty() && files.first() == QLatin1String("--")) files.removeFirst();
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvane Player"));
    QApplication::setApplicationVersion(QStringLiteral(ORVANE_VERSION));
    QApplication::setOrganizationName(QStringLiteral("Orvane"));
    // libmpv parses numbers with the C locale.
    std::setlocale(LC_NUMERIC, "C");

    auto* form = new Form1(new MpvEngine(discstream::engineHooks()), files);
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->show();
    return app.exec();
}
