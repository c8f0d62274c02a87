#include "IsoRecords.h"

#include <bit>
#include <vector>

namespace isorecords {

namespace {

constexpr int blockBytes = 2048;
// A folder record up to its name (ECMA-119 9.1): length, extent, size, date, flags, ...,
// and the length of the name at offset 32.
constexpr int recordHeader = 33;
// The XA entry that a Video CD puts first in the system-use area; libcdio looks for Rock
// Ridge entries behind it too.
constexpr int xaEntry = 14;

bool isSig(const uchar* entry, char a, char b) {
    return entry[0] == uchar(a) && entry[1] == uchar(b);
}

// The bytes an entry must hold for the fields libcdio reads from it.
int bytesRead(const uchar* entry, int len) {
    if (isSig(entry, 'S', 'P')) return 7;  // check bytes and the skip count
    if (isSig(entry, 'C', 'E')) return 28; // three both-endian numbers
    if (isSig(entry, 'P', 'X')) return 36; // four both-endian numbers
    if (isSig(entry, 'P', 'N')) return 20; // two both-endian numbers
    if (isSig(entry, 'N', 'M') || isSig(entry, 'R', 'R') || isSig(entry, 'S', 'L')) return 5;
    if (isSig(entry, 'E', 'R')) return len < 5 ? 5 : 8 + entry[4]; // the identifier
    if (isSig(entry, 'T', 'F')) {
        if (len < 5) return 5;
        const int stamps = std::popcount(unsigned(entry[4] & 0x7F));
        return 5 + stamps * ((entry[4] & 0x80) ? 17 : 7);
    }
    return 4;
}

// A symbolic link's components (flags, length, text) must fill its entry exactly as libcdio
// walks them.
bool linkSound(const uchar* entry, int len) {
    int left = len - 5;
    const uchar* part = entry + 5;
    while (left > 1) {
        const int partLen = part[1] + 2;
        if (partLen > left) return false;
        left -= partLen;
        part += partLen;
    }
    return true;
}

// Walks the system-use entries from `start` the way libcdio does, until an entry of length
// 0 or the end of the record. Collects the skip counts of SP entries, which move where
// libcdio starts the next time it reads the record.
bool systemUseSound(const uchar* record, int recordLen, int start, std::vector<int>* skips) {
    int at = start;
    int left = recordLen - start;
    while (left > 1) {
        if (at + 3 > recordLen) return false;
        const uchar* entry = record + at;
        const int len = entry[2];
        if (len == 0) return true;
        if (at + len > recordLen || len < bytesRead(entry, len)) return false;
        if (isSig(entry, 'S', 'L') && !linkSound(entry, len)) return false;
        if (isSig(entry, 'S', 'P') && skips) skips->push_back(entry[6]);
        at += len;
        left -= len;
    }
    return true;
}

bool recordSound(const uchar* record, int len) {
    if (len < recordHeader) return false;
    const int nameLen = record[32];
    if (recordHeader + nameLen > len) return false;
    int systemUse = recordHeader + nameLen;
    if (systemUse & 1) ++systemUse; // the padding byte after a name of even length
    std::vector<int> skips;
    if (!systemUseSound(record, len, systemUse, &skips)) return false;
    skips.push_back(0);
    for (const int skip : skips)
        if (!systemUseSound(record, len, systemUse + skip, nullptr) ||
            !systemUseSound(record, len, systemUse + skip + xaEntry, nullptr))
            return false;
    return true;
}

} // namespace

bool folderIsSound(const QByteArray& sectors) {
    const auto* data = reinterpret_cast<const uchar*>(sectors.constData());
    for (qsizetype block = 0; block + blockBytes <= sectors.size(); block += blockBytes) {
        int at = 0;
        while (at < blockBytes) {
            const uchar* record = data + block + at;
            const int len = record[0];
            if (len == 0) break; // the rest of the sector is empty
            if (at + len > blockBytes || !recordSound(record, len)) return false;
            at += len;
        }
    }
    return true;
}

} // namespace isorecords
