#pragma once

#include "ScriptedEngine.h"
#include "platform/MessageBox.h"
#include "platform/Paths.h"
#include "platform/disc/FileList.h"
#include "settings/frmOptions.h"
#include "shell/Form1.h"
#include "tracks/TrackStrip.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

// A main window on a scripted engine, with message boxes captured instead of shown and an
// optional folder of track files standing for a disc.
struct PlayerFixture {
    ScriptedEngine* engine = new ScriptedEngine;
    std::unique_ptr<Form1> form;
    QStringList messages;
    msgbox::Answer answer = msgbox::Answer::Ok;
    QTemporaryDir dir;

    explicit PlayerFixture(const QString& commandLine = QString()) {
        msgbox::setHandler([this](QWidget*, const msgbox::Request& r) {
            messages << r.text;
            return answer;
        });
        form = std::make_unique<Form1>(engine, commandLine);
    }
    ~PlayerFixture() {
        form.reset();
        msgbox::setHandler({});
    }

    // Makes `count` track files AVSEQ01.DAT... of `bytes` bytes and points the list at them.
    QString makeTracks(int count, qint64 bytes = 0) {
        const QString folder = paths::join(dir.path(), QStringLiteral("MPEGAV"));
        QDir().mkpath(folder);
        for (int i = 1; i <= count; ++i) {
            QFile f(paths::join(folder, QStringLiteral("AVSEQ%1.DAT").arg(i, 2, 10, QLatin1Char('0'))));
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
