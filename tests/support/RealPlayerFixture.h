#pragma once

#include "EngineTestSupport.h"
#include "engine/mpv/DiscStream.h"
#include "engine/mpv/MpvEngine.h"
#include "platform/MessageBox.h"
#include "registry/Registry.h"
#include "shell/Form1.h"

#include <QApplication>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <clocale>
#include <memory>

// The main window on the real engine, set up as the program sets itself up, with its
// preferences in a temporary folder, no drives, and message boxes captured.
struct RealPlayerFixture {
    QTemporaryDir dir;
    QStringList messages;
    std::unique_ptr<Form1> form;
    MpvEngine* engine = nullptr;

    // Once per test program.
    void setUpEngine() {
        qputenv("ORVANE_PLAYER_AO", "null");
        // Pictures of the media played are kept in the test's own cache folder.
        qputenv("XDG_CACHE_HOME", QFile::encodeName(dir.filePath(QStringLiteral("cache"))));
        std::setlocale(LC_NUMERIC, "C");
        winreg::setHivePaths(dir.filePath(QStringLiteral("user.reg")),
                             dir.filePath(QStringLiteral("system.reg")));
        msgbox::setHandler([this](QWidget*, const msgbox::Request& r) {
            messages << r.text;
            return msgbox::Answer::Ok;
        });
    }

    // A new window for each test, past its start-up sequence.
    void makeWindow() {
        messages.clear();
        engine = new MpvEngine(discstream::engineHooks());
        Drives::Sources none;
        none.cdromInfo = none.mounts = none.blockDevices = dir.filePath(QStringLiteral("none"));
        form = std::make_unique<Form1>(engine, QStringList(), none);
        form->state.FirstActivate = false;
    }
};
