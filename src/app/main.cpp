#include "platform/mpv/DiscStream.h"
#include "platform/mpv/MpvEngine.h"
#include "shell/Form1.h"

#include <QApplication>
#include <QStringList>
#include <clocale>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvane Player"));
    QApplication::setApplicationVersion(QStringLiteral(ORVANE_VERSION));
    QApplication::setOrganizationName(QStringLiteral("Orvane"));
    // libmpv parses numbers with the C locale.
    std::setlocale(LC_NUMERIC, "C");

    MpvEngine::urlForPath = discstream::urlFor;
    MpvEngine::containerForPath = discstream::containerFor;
    auto* form = new Form1(new MpvEngine(), QApplication::arguments().mid(1));
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->show();
    return app.exec();
}
