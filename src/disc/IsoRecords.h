#pragma once

#include <QByteArray>

// Checks of ISO 9660 folders made before libcdio reads them. A folder on a disc image comes
// from anywhere, and libcdio 2.1 trusts the lengths inside its records: a name or a Rock
// Ridge entry said to run past the end of its record makes libcdio read past the end of its
// buffer. So a folder is handed over only when everything libcdio reads lies inside it.
namespace isorecords {

// Whether every record of a folder (its sectors as read from the disc, 2048 bytes each)
// lies inside its sector, holds its name, and has system-use entries that lie inside it.
bool folderIsSound(const QByteArray& sectors);

} // namespace isorecords
