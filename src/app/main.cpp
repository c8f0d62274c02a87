#include "core/Product.h"
#include "engine/mpv/DiscStream.h"
#include "engine/mpv/MpvEngine.h"
#include "engine/mpv/MpvLibrary.h"
#include "engine/mpv/RenderPath.h"
#include "platform/Failure.h"
#include "platform/MemoryTrim.h"
#include "platform/MessageBox.h"
#include "platform/Paths.h"
#include "shell/CommandLine.h"
#include "shell/Form1.h"
#include "shell/Translations.h"

#include <QApplication>
#include <QFontMetrics>
#include <QStringList>
#include <clocale>
#include <cstdio>

int main(int argc, char* argv[]) {
    memory_trim::limitHeaps();
    // The arguments are files to play: none reaches Qt's own option parser, where a file
    // named "-reverse" or "-style" would change the program instead. Their bytes are read
    // losslessly, so that a name that is not valid UTF-8 still opens.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << paths::fromNative(QByteArray(argv[i]));
    const CommandLine::Reading reading = CommandLine::read(arguments);
    int qtArgc = 1;
    if (!reading.answer.isEmpty()) {
        // Answered without a window, so it works where no display is; in the user's language.
        const QCoreApplication console(qtArgc, argv);
        translations::install();
        std::fputs(CommandLine::read(arguments).answer.toLocal8Bit().constData(), stdout);
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    const QStringList& files = reading.files;
    render_path::prepareApplication();
    QApplication app(qtArgc, argv);
    translations::install();
    QApplication::setApplicationName(productName());
    QApplication::setApplicationVersion(QStringLiteral(ORVANE_VERSION));
    QApplication::setOrganizationName(QStringLiteral("Orvane"));
    // libmpv parses numbers with the C locale.
    std::setlocale(LC_NUMERIC, "C");
    // libmpv loads on a thread of its own from here. Not sooner: the loader lets one library
    // load at a time, and Qt's platform plugin, loaded with QApplication, would wait for all
    // of libmpv.
    mpv_library::preload();
    memory_trim::everyMinute(&app);
    // Meanwhile the fonts, which the first text measured would load, are loaded here.
    (void)QFontMetrics(QApplication::font()).height();

    MpvEngine* engine = nullptr;
    try {
        engine = new MpvEngine(discstream::engineHooks());
    } catch (const Failure& f) {
        msgbox::show(nullptr, QCoreApplication::translate("Form1", "Error : ") + f.description());
        return 1;
    }
    auto* form = new Form1(engine, files);
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->show();
    return app.exec();
}
