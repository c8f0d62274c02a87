#include "MpvTracks.h"

#include "EngineChrome.h"
#include "LocalMedia.h"
#include "MpvEngine.h"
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
        now.append({m.value("id").toInt(), kind, m.value("lang").toString(),
                    m.value("title").toString(), m.value("selected").toBool(),
                    m.value("external").toBool()});
    }
    if (now == tracks_) return;
    tracks_ = now;
    engine_.post(MpvEngine::Outgoing::Tracks);
}

void MpvTracks::readChapters() {
    QList<double> starts;
    if (engine_.hooks_.chaptersForPath) starts = engine_.hooks_.chaptersForPath(engine_.fileName_);
    if (starts.isEmpty())
        for (const QVariant& c : engine_.session_->property("chapter-list").toList())
            starts.append(c.toMap().value(QStringLiteral("time")).toDouble());
    std::sort(starts.begin(), starts.end());
    chapters_ = starts;
    engine_.chrome_->showChapters(chapters_);
}

void MpvTracks::clear() {
    chapters_.clear();
    engine_.chrome_->showChapters(chapters_);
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
            QCoreApplication::translate("MpvEngine", "There are no tracks of the kind '%1'.")
                .arg(kind));
    const bool known = std::any_of(tracks_.begin(), tracks_.end(), [&](const MediaTrack& t) {
        return t.kind == kind && t.id == id;
    });
    if (!known && !(sub && id == 0))
        throw Failure(
            (sub ? QCoreApplication::translate("MpvEngine", "There is no subtitle track %1.")
                 : QCoreApplication::translate("MpvEngine", "There is no sound track %1."))
                .arg(id));
    if (!engine_.session_->setPropertyString(sub ? "sid" : "aid",
                                             id == 0 ? QByteArray("no") : QByteArray::number(id)))
        throw Failure(QCoreApplication::translate("MpvEngine", "The track could not be chosen."));
    // mpv switches at once; the list read now shows the choice before the call returns.
    update(engine_.session_->property("track-list").toList());
    engine_.flushSignals();
}

void MpvTracks::addSubtitleFile(const QString& path) {
    localmedia::checkSubtitle(path);
    const int before = subtitleCount();
    // mpv reads the file on its own thread; the window goes on meanwhile. The answer counts
    // only for the media it was asked for.
    const QString media = engine_.fileName_;
    MpvEngine& engine = engine_;
    engine_.session_->command(
        {"sub-add", localmedia::mpvPath(path), "select"},
        [this, &engine, before, media, path](bool ok) {
            if (engine.fileName_ != media || engine.readyState_ != MediaEngine::ReadyComplete)
                return;
            update(engine.session_->property("track-list").toList());
            engine.flushSignals();
            if (ok && subtitleCount() > before) return;
            Q_EMIT engine.subtitleFileFailed(
                QCoreApplication::translate("MpvEngine",
                                            "The file '%1' holds no subtitles that can be read.")
                    .arg(paths::nameOf(path)));
        });
}

// The engine's contract, as this part keeps it.

QList<MediaTrack> MpvEngine::tracks() const {
    return tracks_->list();
}

QList<double> MpvEngine::chapters() const {
    return tracks_->chapters();
}
