#pragma once

#include "core/MainMenu.h"
#include "engine/MediaEngine.h"

#include <QCoreApplication>
#include <QList>

class QActionGroup;
class QWidget;
struct ProgramValues;

// The Audio and Subtitles menus: one checkable item per track of the loaded media, the
// chosen one checked, Off for no subtitles, and a subtitle file loaded from a dialog.
class TrackMenus {
    Q_DECLARE_TR_FUNCTIONS(TrackMenus)

public:
    TrackMenus(QWidget* window, MediaEngine& engine, MainMenu& menu, const ProgramValues& values);

    // Shows the engine's tracks as they are now; disabled while nothing is loaded.
    void refresh();
    // Chooses a track of `kind` ("audio", "sub"); 0 turns subtitles off.
    void choose(const QString& kind, int id);
    void LoadSubtitleFile();

    // "English (Commentary)", "English", "Commentary", or "Track 2" with neither.
    static QString caption(const MediaTrack& track);

private:
    void rebuild(const QList<MediaTrack>& tracks);

    QWidget* window_;
    MediaEngine& engine_;
    MainMenu& menu_;
    const ProgramValues& values_;
    QActionGroup* audioGroup_;
    QActionGroup* subGroup_;
    QList<MediaTrack> shown_; // the tracks the items stand for, in their order
    QList<QAction*> items_;
};
