#include "engine/mpv/MpvEngine.h"
#include "engine/mpv/MpvLibrary.h"
#include "platform/Failure.h"

#include <QtTest>

// Run with ORVANE_PLAYER_LIBMPV naming a library that is not there, or one without libmpv's
// functions (ctest does both): the engine must say that it cannot start, and nothing crash.
class TestMpvLibrary : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY(qEnvironmentVariableIsSet("ORVANE_PLAYER_LIBMPV")); }

    void engineCannotStartWithoutLibmpv() {
        mpv_library::preload();
        QString failure;
        try {
            MpvEngine e;
        } catch (const Failure& f) {
            failure = f.description();
        }
        QCOMPARE(failure, QStringLiteral("The media engine (libmpv) could not be started."));
        QVERIFY(!mpv_library::loaded());
        // A second engine meets the same answer, without loading again.
        QVERIFY_THROWS_EXCEPTION(Failure, MpvEngine());
    }
};

QTEST_MAIN(TestMpvLibrary)
#include "tst_mpv_library.moc"
