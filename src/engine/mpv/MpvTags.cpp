/*
 * Reads the loaded media's tags from mpv's metadata, then looks for a picture to go with them. A
 * pool thread looks for an embedded cover and its answer is queued back to the UI thread; failing
 * a cover, mpv saves a still of the frame shown. Each update or clear raises serial_, and every
 * late answer is checked against it and against the weak copy of alive_ before it touches this
 * object.
 */
#include "MpvTags.h"

#include "CoverArt.h"
#include "MpvCore.h"
#include "MpvSession.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QThreadPool>

MpvTags::MpvTags(MpvCore& core) : core_(core), alive_(std::make_shared<MpvTags*>(this)) {}

MediaTags MpvTags::fromMetadata(const QVariantMap& metadata) {
    // Takes the first key, in the map's sorted order, that matches; a missing key gives an empty
    // string.
    const auto value = [&](const char* key) {
        for (auto it = metadata.begin(); it != metadata.end(); ++it)
            if (it.key().compare(QLatin1String(key), Qt::CaseInsensitive) == 0)
                return it.value().toString().trimmed();
        return QString();
    };
    MediaTags t;
    t.title = value("title");
    const QString artist = value("artist");
    if (!artist.isEmpty()) t.artists = QStringList{artist};
    t.album = value("album");
    // "3/12": the third of twelve.
    const QString track = value("track").section(QLatin1Char('/'), 0, 0).trimmed();
    bool ok = false;
    const int number = track.toInt(&ok);
    // "3/12" gives 3, while "0", "-1" or "A3" give 0, which stands for no number.
    t.trackNumber = ok && number > 0 ? number : 0;
    return t;
}

void MpvTags::update(bool localFile) {
    // The worker carries this serial, so coverFound can drop a result that belongs to media loaded
    // before.
    const quint64 serial = ++serial_;
    tags_ = fromMetadata(core_.session->property("metadata").toMap());
    // Streams get their tags but no picture search. The path is copied now because core_.fileName
    // changes with the next load.
    if (!localFile) return;
    const QString path = core_.fileName;
    const std::weak_ptr<MpvTags*> alive = alive_;
    // The file is read for its cover away from the UI thread: a slow disk must not hold it.
    QThreadPool::globalInstance()->start([alive, serial, path] {
        const QString cover = cover_art::coverOf(path);
        // Told on the UI thread; a program already ending is told nothing.
        QCoreApplication* app = QCoreApplication::instance();
        if (!app) return;
        // A queued call on the application object runs the lambda on the UI thread's event loop.
        QMetaObject::invokeMethod(
            app,
            [alive, serial, path, cover] {
                if (const auto self = alive.lock()) (*self)->coverFound(serial, path, cover);
            },
            Qt::QueuedConnection);
    });
}

void MpvTags::clear() {
    ++serial_;
    tags_ = {};
}

void MpvTags::coverFound(quint64 serial, const QString& path, const QString& cover) {
    if (serial != serial_) return; // for media replaced since
    if (!cover.isEmpty())
        pictureCame(cover);
    else if (core_.sized && core_.videoSize.isValid())
        takeStill(serial, path);
}

// mpv writes the picture on screen, as decoded, once; it is not taken again while kept.
void MpvTags::takeStill(quint64 serial, const QString& path) {
    const QString key = cover_art::keyOf(path);
    // No key, or a cover folder that cannot be made, means no picture at all.
    if (key.isEmpty() || !QDir().mkpath(cover_art::folder())) return;
    const QString still = QDir(cover_art::folder()).filePath(key + QStringLiteral(".still.jpg"));
    if (QFileInfo(still).isFile()) {
        pictureCame(still);
        return;
    }
    const std::weak_ptr<MpvTags*> alive = alive_;
    core_.session->saveFrame(still, [alive, serial, still](bool ok) {
        const auto self = alive.lock();
        // The answer is dropped when the save failed, this object is gone, or other media has
        // loaded since.
        if (!ok || !self || (*self)->serial_ != serial) return;
        if (QFileInfo(still).isFile()) (*self)->pictureCame(still);
    });
}

void MpvTags::pictureCame(const QString& file) {
    // The same file again emits nothing.
    if (tags_.artFile == file) return;
    tags_.artFile = file;
    Q_EMIT core_.engine.tagsChanged();
}
