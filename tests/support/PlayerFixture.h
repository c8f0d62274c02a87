#pragma once

#include "ScriptedEngine.h"
#include "disc/DiscPaths.h"
#include "disc/FileList.h"
#include "platform/MessageBox.h"
#include "platform/Paths.h"
#include "registry/Registry.h"
#include "settings/PreferenceSaver.h"
#include "settings/frmOptions.h"
#include "shell/Form1.h"
#include "tracks/TrackStrip.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>

// Acts on the next modal dialog once it shows (the test itself waits in its event loop).
inline void whenModal(std::function<void(QWidget*)> act) {
    auto* timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            timer->stop();
            timer->deleteLater();
            act(w);
        }
    });
    timer->start();
}

// A main window on a scripted engine, with message boxes captured instead of shown and an
// optional folder of track files standing for a disc.
struct PlayerFixture {
    ScriptedEngine* engine = new ScriptedEngine;
    std::unique_ptr<Form1> form;
    QStringList messages;
    msgbox::Answer answer = msgbox::Answer::Ok;
    QTemporaryDir dir;

    // The machine's drives as the player sees them: by default none at all, and nothing
    // mounted, so that tests never depend on the machine they run on.
    // Mount lines for two ordinary folders "a" and "b", made in `disks`: two drives with no
    // disc in either.
    static QStringList twoFolderDrives(const QTemporaryDir& disks) {
        QStringList lines;
        int n = 0;
        for (const char* name : {"a", "b"}) {
            const QString folder = disks.filePath(QLatin1String(name));
            QDir().mkpath(folder);
            lines << QStringLiteral("/dev/sdz%1 %2 ext4 rw 0 0").arg(++n).arg(folder);
        }
        return lines;
    }

    static Drives::Sources noDrives(const QString& folder) {
        Drives::Sources s;
        s.cdromInfo = folder + QStringLiteral("/cdrom-info");
        s.blockDevices = folder + QStringLiteral("/block");
        s.mounts = folder + QStringLiteral("/mounts");
        s.devices = folder + QStringLiteral("/dev");
        return s;
    }

    // `mounts` lines as /proc/self/mounts has them, e.g. "/dev/sda1 /data ext4 rw 0 0".
    // `commandLine` is one argument; a test of several passes the list.
    explicit PlayerFixture(const QString& commandLine = QString(), const QStringList& mounts = {})
        : PlayerFixture(commandLine.isEmpty() ? QStringList() : QStringList{commandLine}, mounts) {}
    explicit PlayerFixture(const QStringList& arguments, const QStringList& mounts = {}) {
        msgbox::setHandler([this](QWidget*, const msgbox::Request& r) {
            messages << r.text;
            return answer;
        });
        winreg::setHivePaths(dir.filePath(QStringLiteral("user.reg")),
                             dir.filePath(QStringLiteral("system.reg")));
        // No About window at start unless a test says otherwise.
        QFile hive(dir.filePath(QStringLiteral("user.reg")));
        hive.open(QIODevice::WriteOnly);
        hive.write("REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Orvane Player\\Preferences]\n"
                   "\"ShowAboutWindow\"=\"1\"\n");
        hive.close();
        QFile m(dir.filePath(QStringLiteral("mounts")));
        m.open(QIODevice::WriteOnly);
        m.write(mounts.join(QLatin1Char('\n')).toUtf8() + "\n");
        m.close();
        form = std::make_unique<Form1>(engine, arguments, noDrives(dir.path()));
    }
    ~PlayerFixture() {
        form.reset();
        msgbox::setHandler({});
        DiscPaths::setDiscRoots({});
        // Nothing stored in this test's preferences may reach another's.
        PreferenceSaver::instance().flush();
        winreg::useDefaultHivePaths();
    }

    // Makes `count` track files AVSEQ01.DAT... of `bytes` bytes and points the list at them.
    QString makeTracks(int count, qint64 bytes = 0) {
        const QString folder = paths::join(dir.path(), QStringLiteral("MPEGAV"));
        QDir().mkpath(folder);
        for (int i = 1; i <= count; ++i) {
            QFile f(
                paths::join(folder, QStringLiteral("AVSEQ%1.DAT").arg(i, 2, 10, QLatin1Char('0'))));
            f.open(QIODevice::WriteOnly);
            f.resize(bytes);
        }
        form->File1().setPattern(QStringLiteral("*.dat"));
        form->File1().setFolder(folder);
        form->state.TrackFolder = folder;
        return folder;
    }

    QString track(int i) const {
        return paths::join(form->state.TrackFolder, form->File1().entries().at(i));
    }

    TrackStrip& strip() const { return form->Frame1(); }

    QList<int> bordered() const {
        QList<int> on;
        for (int i = 0; i < TrackStrip::kSlots; ++i)
            if (strip().border(i)) on << i;
        return on;
    }
};
