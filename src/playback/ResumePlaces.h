#pragma once

#include <QList>
#include <QString>
#include <optional>

// Where media were left, newest first: a file by its path and size, a Video CD track by its
// disc and its place on the disc. Only a place worth coming back to is kept: not one in
// the first kMinSeconds, nor in the last kEndShare of the media, where starting over or the
// next track is what a person wants.
class ResumePlaces {
public:
    static constexpr int kMaxPlaces = 200;
    static constexpr double kMinSeconds = 10;
    static constexpr double kEndShare = 0.05;

    // What the place of `path` is kept under; "" when the path cannot be told (a file that
    // cannot be read).
    static QString identityOf(const QString& path);

    // The places as stored, and back; text that is not a place is passed over.
    static ResumePlaces fromText(const QString& text);
    QString toText() const;

    // Keeps where `identity` was left, at `seconds` of `length`; a place not worth keeping
    // (see above) forgets the one kept. The oldest place goes past kMaxPlaces.
    void remember(const QString& identity, double seconds, double length);
    void forget(const QString& identity);
    std::optional<double> placeOf(const QString& identity) const;
    qsizetype size() const { return places_.size(); }

private:
    struct Place {
        QString identity;
        double seconds;
    };
    QList<Place> places_;
};
