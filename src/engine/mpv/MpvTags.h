#pragma once

#include "engine/MediaEngine.h"

#include <QVariantMap>
#include <memory>

struct MpvCore;

// The loaded media's tags and picture file, as the engine offers them: the tags read from
// mpv once loading is complete, the embedded cover looked for off the UI thread, and where
// a file with a picture has none, a still of its first picture taken by mpv without waiting.
// tagsChanged goes out when a picture file comes.
class MpvTags {
public:
    explicit MpvTags(MpvCore& core);

    const MediaTags& tags() const { return tags_; }
    // Loading is complete. Pictures are looked for in a regular file only (`localFile`).
    void update(bool localFile);
    void clear();

    // The tags of mpv's "metadata" (its keys in any letter case; a track "3/12" is 3).
    static MediaTags fromMetadata(const QVariantMap& metadata);

private:
    void coverFound(quint64 serial, const QString& path, const QString& cover);
    void takeStill(quint64 serial, const QString& path);
    void pictureCame(const QString& file);

    MpvCore& core_;
    MediaTags tags_;
    quint64 serial_ = 0; // the media a search is for: each load counts one up
    // Gone with this part, so that a search ending later finds nothing to report to.
    std::shared_ptr<MpvTags*> alive_;
};
