#pragma once

#include "engine/MediaEngine.h"

#include <QList>
#include <QString>
#include <QVariantList>

struct MpvCore;

// The loaded media's sound and subtitle tracks and its chapters, as the engine offers them:
// read from mpv, chosen and added to there, with tracksChanged sent when the list changes.
class MpvTracks {
public:
    explicit MpvTracks(MpvCore& core) : core_(core) {}

    const QList<MediaTrack>& list() const { return tracks_; }
    const QList<double>& chapters() const { return chapters_; }

    // The list as mpv gives it (its "track-list"); queues tracksChanged when it differs.
    void update(const QVariantList& trackList);
    // A disc track's entry points, else the chapters the stream holds; shown on the bar.
    void readChapters();
    void clear();

    void select(const QString& kind, int id);
    void addSubtitleFile(const QString& path);

private:
    int subtitleCount() const;

    MpvCore& core_;
    QList<MediaTrack> tracks_;
    QList<double> chapters_;
};
