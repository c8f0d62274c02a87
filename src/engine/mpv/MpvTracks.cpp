/*
 * Keeps the engine's copy of mpv's sound and subtitle tracks and of the chapter starts. update()
 * turns mpv's track-list into MediaTrack entries and posts a Tracks change only when the list
 * differs. select and addSubtitleFile change mpv's choice, then read the list again and flush the
 * queued signals so that listeners see the result. Chapters come from the path's hook or from
 * mpv's chapter-list, sorted, and are handed to the chrome.
 */
#include "MpvTracks.h"

#include "EngineChrome.h"
#include "LocalMedia.h"
#include "MpvCore.h"
#include "MpvSession.h"
#include "platform/Failure.h"
#include "platform/Paths.h"

#include <QCoreApplication>
#include <QVariantMap>
#include <algorithm>

// Sound and subtitle tracks only: the picture has no choice to offer.
void MpvTracks::update(const QVariantList& trackList) {
    QList<MediaTrack> now;
    for (const QVariant& t : trackList) {
        const QVariantMap m = t.toMap();
        const QString kind = m.value("type").toString();
        if (kind != QLatin1String("audio") && kind != QLatin1String("sub")) continue;
        // Missing keys become 0, empty text or false.
        now.append({m.value("id").toInt(), kind, m.value("lang").toString(),
                    m.value("title").toString(), m.value("selected").toBool(),
                    m.value("external").toBool()});
    }
    // Track-list changes that only touch picture tracks, or no field kept here, post nothing.
    if (now == tracks_) return;
    tracks_ = now;
    core_.post(MpvCore::Outgoing::Tracks);
}

void MpvTracks::readChapters() {
    QList<double> starts;
    // A non-empty list from the hook replaces the stream's chapters entirely.
    if (core_.hooks.chaptersForPath) starts = core_.hooks.chaptersForPath(core_.fileName);
    if (starts.isEmpty())
        for (const QVariant& c : core_.session->property("chapter-list").toList())
            starts.append(c.toMap().value(QStringLiteral("time")).toDouble());
    std::sort(starts.begin(), starts.end());
    chapters_ = starts;
    core_.chrome->showChapters(chapters_);
}

void MpvTracks::clear() {
    chapters_.clear();
    core_.chrome->showChapters(chapters_);
    // An empty list posts Tracks only if tracks were held.
    update({});
}

int MpvTracks::subtitleCount() const {
    return int(std::count_if(tracks_.begin(), tracks_.end(),
                             [](const MediaTrack& t) { return t.kind == QLatin1String("sub"); }));
}

void MpvTracks::select(const QString& kind, int id) {
    const bool sub = kind == QLatin1String("sub");
    if (!sub && kind != QLatin1String("audio"))
        throw Failure(
            QCoreApplication::translate("MpvTracks", "There are no tracks of the kind '%1'.")
                .arg(kind));
    const bool known = std::any_of(tracks_.begin(), tracks_.end(), [&](const MediaTrack& t) {
        return t.kind == kind && t.id == id;
    });
    // A subtitle id of 0 means none and needs no listed track.
    if (!known && !(sub && id == 0))
        throw Failure(
            (sub ? QCoreApplication::translate("MpvTracks", "There is no subtitle track %1.")
                 : QCoreApplication::translate("MpvTracks", "There is no sound track %1."))
                .arg(id));
    // 0 goes to mpv as "no", which turns subtitles off; any other id goes as its decimal digits,
    // e.g. 2 as "2".
    if (!core_.session->setPropertyString(sub ? "sid" : "aid",
                                          id == 0 ? QByteArray("no") : QByteArray::number(id)))
        throw Failure(QCoreApplication::translate("MpvTracks", "The track could not be chosen."));
    // mpv switches at once; the list read now shows the choice before the call returns.
    update(core_.session->property("track-list").toList());
    core_.flushSignals();
}

void MpvTracks::addSubtitleFile(const QString& path) {
    localmedia::checkSubtitle(path);
    // The count taken now lets the answer tell whether the file really added a track.
    const int before = subtitleCount();
    // mpv reads the file on its own thread; the window goes on meanwhile. The answer counts
    // only for the media it was asked for.
    const QString media = core_.fileName;
    MpvCore& core = core_;
    core_.session->command(
        {"sub-add", localmedia::mpvPath(path), "select"},
        [this, &core, before, media, path](bool ok) {
            // An answer for other media, or one arriving before loading is complete, is ignored.
            if (core.fileName != media || core.readyState != MediaEngine::ReadyComplete) return;
            update(core.session->property("track-list").toList());
            core.flushSignals();
            // Success needs both mpv's ok and more subtitle tracks than before; otherwise the
            // failure is reported by the file's name.
            if (ok && subtitleCount() > before) return;
            Q_EMIT core.engine.subtitleFileFailed(
                QCoreApplication::translate("MpvTracks",
                                            "The file '%1' holds no subtitles that can be read.")
                    .arg(paths::nameOf(path)));
        });
}
