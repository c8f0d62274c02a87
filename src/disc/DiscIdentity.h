#pragma once

#include <QString>

// What tells one Video CD from another wherever it is read from (the drive, an image of it,
// or a copy on disk): its INFO file (VCD/INFO.VCD or SVCD/INFO.SVD: the album's name and
// the disc's number in it, and the disc's tracks), else its volume. Reads the disc.
namespace disc_identity {

// The identity of the disc at `root` (a disc root, or an ordinary folder holding a copied
// disc), as hex text; "" when `root` holds no Video CD that can be told apart.
QString ofDisc(const QString& root);

// A Video CD track by its disc and its place on it, "<disc>:<FOLDER/FILE>", for a path on a
// disc or in a copied disc's track folder; "" for any other path.
QString ofTrack(const QString& path);

// The album a disc belongs to, as people read it: its INFO file's album name, trimmed,
// else the volume's label (a disc root only); "" when it has neither. Reads the disc.
QString albumOf(const QString& root);

} // namespace disc_identity
