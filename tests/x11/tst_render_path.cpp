// Which way the picture is drawn: the choice from ORVANE_PLAYER_RENDER and the machine's
// OpenGL renderer, and the engine drawing the clip on the path chosen. Run under Xvfb, whose
// OpenGL is Mesa's software renderer (llvmpipe).
#include "TestPicture.h"
#include "engine/mpv/MpvEngine.h"
#include "engine/mpv/RenderPath.h"

#include <QScreen>
#include <QtTest>

using render_path::Path;
using render_path::Request;

class TestRenderPath : public QObject {
    Q_OBJECT
public:
    // As on a machine with a graphics device: OpenGL shared from the start, so the renderer
    // can be asked for and the OpenGL path taken.
    static void initMain() { QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts); }

private Q_SLOTS:
    void initTestCase() { qputenv("ORVANE_PLAYER_AO", "null"); }
    void cleanup() { qunsetenv("ORVANE_PLAYER_RENDER"); }

    void request_data() {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<Request>("request");
        QTest::newRow("opengl") << QByteArray("opengl") << Request::OpenGL;
        QTest::newRow("software") << QByteArray("software") << Request::Software;
        QTest::newRow("unset") << QByteArray() << Request::Automatic;
        QTest::newRow("other word") << QByteArray("vulkan") << Request::Automatic;
        QTest::newRow("other spelling") << QByteArray("OpenGL") << Request::Automatic;
    }
    void request() {
        QFETCH(QByteArray, value);
        QFETCH(Request, request);
        QCOMPARE(render_path::parseRequest(value), request);
    }

    void choice_data() {
        QTest::addColumn<Request>("request");
        QTest::addColumn<QByteArray>("renderer");
        QTest::addColumn<Path>("path");
        const QByteArray llvmpipe("llvmpipe (LLVM 15.0.6, 256 bits)");
        const QByteArray intel("Mesa Intel(R) UHD Graphics 620 (KBL GT2)");
        const QByteArray radeon("AMD Radeon RX 580 Series (polaris10, LLVM 15.0.6, DRM 3.49)");
        const QByteArray nvidia("NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2");
        QTest::newRow("automatic, llvmpipe") << Request::Automatic << llvmpipe << Path::Software;
        QTest::newRow("automatic, softpipe")
            << Request::Automatic << QByteArray("softpipe") << Path::Software;
        QTest::newRow("automatic, swrast")
            << Request::Automatic << QByteArray("Software Rasterizer") << Path::Software;
        QTest::newRow("automatic, Intel") << Request::Automatic << intel << Path::OpenGL;
        QTest::newRow("automatic, Radeon on LLVM") << Request::Automatic << radeon << Path::OpenGL;
        QTest::newRow("automatic, NVIDIA") << Request::Automatic << nvidia << Path::OpenGL;
        QTest::newRow("automatic, no OpenGL")
            << Request::Automatic << QByteArray() << Path::Software;
        QTest::newRow("opengl on llvmpipe") << Request::OpenGL << llvmpipe << Path::OpenGL;
        QTest::newRow("opengl without OpenGL") << Request::OpenGL << QByteArray() << Path::Software;
        QTest::newRow("software on Intel") << Request::Software << intel << Path::Software;
    }
    void choice() {
        QFETCH(Request, request);
        QFETCH(QByteArray, renderer);
        QFETCH(Path, path);
        QCOMPARE(render_path::choose(request, renderer), path);
    }

    // This machine's OpenGL is in software, so left to itself the player draws in software.
    void thisMachinesRendererIsSoftware() {
        const QByteArray renderer = render_path::sharedRenderer();
        QVERIFY2(renderer.contains("llvmpipe"), renderer.constData());
        QCOMPARE(render_path::choose(Request::Automatic, renderer), Path::Software);
    }

    // The engine takes the path asked for, or chooses, and shows the clip on it: in the
    // widget's own picture, and on the X server's screen, where the software path hands its
    // frames over in shared memory.
    void engineDrawsOnThePathTaken_data() {
        QTest::addColumn<QByteArray>("variable"); // "-" leaves it unset
        QTest::addColumn<bool>("openGl");
        QTest::newRow("unset") << QByteArray("-") << false;
        QTest::newRow("software") << QByteArray("software") << false;
        QTest::newRow("opengl") << QByteArray("opengl") << true;
        QTest::newRow("anything else") << QByteArray("fast") << false;
    }
    void engineDrawsOnThePathTaken() {
        QFETCH(QByteArray, variable);
        QFETCH(bool, openGl);
        if (variable != "-") qputenv("ORVANE_PLAYER_RENDER", variable);
        MpvEngine e;
        QCOMPARE(e.drawsWithOpenGL(), openGl);
        e.show();
        QVERIFY(QTest::qWaitForWindowExposed(&e));
        QCOMPARE(e.drawsToSharedMemory(), !openGl);
        e.open(QStringLiteral(ORVANE_MEDIA_DIR "/clip.mpg"));
        QString wrong;
        QTRY_VERIFY2_WITH_TIMEOUT(
            (wrong = test_picture::testsrcMismatch(e.grab(e.pictureRect()).toImage())).isEmpty(),
            qPrintable(wrong), 10000);
        QTRY_VERIFY2_WITH_TIMEOUT((wrong = screenMismatch(e)).isEmpty(), qPrintable(wrong), 10000);
    }

    // The shared-memory picture follows its view to a larger size and back: all of it is the
    // clip, with no stale or black part.
    void sharedMemoryPictureFollowsTheViewsSize() {
        MpvEngine e;
        e.show();
        QVERIFY(QTest::qWaitForWindowExposed(&e));
        QVERIFY(e.drawsToSharedMemory());
        e.open(QStringLiteral(ORVANE_MEDIA_DIR "/clip.mpg"));
        QTRY_VERIFY_WITH_TIMEOUT(e.hasMedia(), 10000);
        for (const int size : {MediaEngine::SizeDouble, MediaEngine::SizeDefault}) {
            e.setDisplaySize(size);
            QString wrong;
            QTRY_VERIFY2_WITH_TIMEOUT((wrong = screenMismatch(e)).isEmpty(), qPrintable(wrong),
                                      10000);
        }
    }

    // An X server that cannot map this process's shared memory (one on another machine; in
    // the test, one outside the IPC namespace the test runs in): the picture still shows,
    // drawn through the window.
    void pictureShowsWhenTheServerCannotShareMemory() {
        if (!separateIpc()) QSKIP("run by tst_render_path_separate_ipc");
        MpvEngine e;
        e.show();
        QVERIFY(QTest::qWaitForWindowExposed(&e));
        e.open(QStringLiteral(ORVANE_MEDIA_DIR "/clip.mpg"));
        QString wrong;
        QTRY_VERIFY2_WITH_TIMEOUT((wrong = screenMismatch(e)).isEmpty(), qPrintable(wrong), 10000);
        QVERIFY(!e.drawsToSharedMemory());
    }

private:
    static bool separateIpc() { return qEnvironmentVariableIsSet("ORVANE_TEST_SEPARATE_IPC"); }

    // What is wrong with the picture as the X server shows it.
    static QString screenMismatch(const MpvEngine& e) {
        const QRect area(e.mapToGlobal(e.pictureRect().topLeft()), e.pictureRect().size());
        const QString wrong = test_picture::testsrcMismatch(
            e.screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage());
        return wrong.isEmpty() ? wrong
                               : QStringLiteral("%1 (picture %2x%3)")
                                     .arg(wrong)
                                     .arg(area.width())
                                     .arg(area.height());
    }
};

QTEST_MAIN(TestRenderPath)
#include "tst_render_path.moc"
