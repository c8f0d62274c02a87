/*
 * Keeps a newest-first list of resume places, one per identity and at most kMaxPlaces long, and
 * turns it into one line of text for the preference store and back. Identities come from a disc
 * track's identity or from a file's size and canonical path.
 */
#include "ResumePlaces.h"

#include "disc/DiscIdentity.h"

#include <QFileInfo>
#include <QUrl>

namespace {

// Places are stored as "seconds=identity" joined by ";", the identity percent-encoded so
// that any path survives the store's 8-bit text.
constexpr QChar kBetween = u';';
constexpr QChar kAt = u'=';

} // namespace

QString ResumePlaces::identityOf(const QString& path) {
    // A disc track's identity comes before the file check.
    if (const QString track = disc_identity::ofTrack(path); !track.isEmpty())
        return QStringLiteral("disc:") + track;
    const QFileInfo file(path);
    if (!file.isFile()) return {};
    // The size is part of the identity, so a file replaced by one of another size starts fresh.
    return QStringLiteral("file:%1:%2").arg(file.size()).arg(file.canonicalFilePath());
}

ResumePlaces ResumePlaces::fromText(const QString& text) {
    ResumePlaces places;
    for (const QString& entry : text.split(kBetween, Qt::SkipEmptyParts)) {
        const qsizetype at = entry.indexOf(kAt);
        // Skips entries with no '=' and entries with nothing before it.
        if (at <= 0) continue;
        bool number = false;
        const double seconds = entry.left(at).toDouble(&number);
        const QString identity = QUrl::fromPercentEncoding(entry.mid(at + 1).toLatin1());
        // !(seconds >= 0) also turns away NaN.
        if (!number || !(seconds >= 0) || identity.isEmpty()) continue;
        // Stored newest first, so when an identity repeats, the first entry is the one kept.
        if (places.placeOf(identity) || places.size() >= kMaxPlaces) continue;
        places.places_.append({identity, seconds});
    }
    return places;
}

QString ResumePlaces::toText() const {
    QStringList entries;
    for (const Place& p : places_)
        entries << QString::number(p.seconds, 'f', 3) + kAt +
                       QString::fromLatin1(QUrl::toPercentEncoding(p.identity));
    return entries.join(kBetween);
}

void ResumePlaces::remember(const QString& identity, double seconds, double length) {
    if (identity.isEmpty()) return;
    forget(identity);
    // Places under 10 seconds, or NaN, are dropped after the old place is forgotten.
    if (!(seconds >= kMinSeconds)) return;
    // With length 600 and kEndShare 0.05 the limit is 570, so 580 is not kept; an unknown length
    // of 0 skips this check.
    if (length > 0 && seconds >= length * (1 - kEndShare)) return;
    places_.prepend({identity, seconds});
    // The newest place goes first, so trimming from the end drops the oldest.
    while (places_.size() > kMaxPlaces)
        places_.removeLast();
}

void ResumePlaces::forget(const QString& identity) {
    places_.removeIf([&](const Place& p) { return p.identity == identity; });
}

std::optional<double> ResumePlaces::placeOf(const QString& identity) const {
    for (const Place& p : places_)
        if (p.identity == identity) return p.seconds;
    return std::nullopt;
}
