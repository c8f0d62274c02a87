#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QtEndian>
#include <algorithm>
#include <functional>

// A plain ISO 9660 image made in memory, for tests and benchmarks that need a disc of a
// shape no generated medium has (a root of thousands of entries, a data disc): a primary
// volume descriptor and folders of plain records, files filled with one byte. No path
// tables and no Joliet: libcdio lists and reads a disc through its folders.
namespace isoimage {

struct Entry {
    QByteArray name; // upper-case ISO 9660 name, without ";1"
    bool folder = false;
    qint64 size = 0; // a file's bytes
    char fill = 'x'; // a file's content, unless `content` holds it
    QByteArray content;
    QList<Entry> children; // a folder's entries
};

inline Entry file(const QByteArray& name, qint64 size, char fill = 'x') {
    return Entry{name, false, size, fill, {}, {}};
}

inline Entry fileWith(const QByteArray& name, const QByteArray& content) {
    return Entry{name, false, content.size(), 'x', content, {}};
}

inline Entry folder(const QByteArray& name, QList<Entry> children) {
    return Entry{name, true, 0, 'x', {}, std::move(children)};
}

namespace detail {

constexpr qint64 kBlock = 2048;

inline QByteArray recordName(const Entry& e) {
    return e.folder ? e.name : e.name + ";1";
}

inline int recordLength(int nameLength) {
    return 33 + nameLength + (nameLength % 2 == 0 ? 1 : 0); // padded to an even length
}

inline void bothEndian32(char* at, quint32 n) {
    qToLittleEndian(n, at);
    qToBigEndian(n, at + 4);
}

inline QByteArray record(const QByteArray& name, qint64 lsn, qint64 size, bool folder) {
    QByteArray r(recordLength(int(name.size())), '\0');
    r[0] = char(r.size());
    bothEndian32(r.data() + 2, quint32(lsn));
    bothEndian32(r.data() + 10, quint32(size));
    const char date[7] = {100, 1, 1, 0, 0, 0, 0};
    std::copy(date, date + 7, r.data() + 18);
    r[25] = folder ? 2 : 0;
    qToLittleEndian(quint16(1), r.data() + 28);
    qToBigEndian(quint16(1), r.data() + 30);
    r[32] = char(name.size());
    std::copy(name.begin(), name.end(), r.data() + 33);
    return r;
}

// Records packed into sectors; none crosses the end of a sector.
inline void append(QByteArray& sectors, const QByteArray& r) {
    const qint64 used = sectors.size() % kBlock;
    if (used != 0 && used + r.size() > kBlock) sectors.append(kBlock - used, '\0');
    sectors += r;
}

inline qint64 folderBytes(const Entry& f) {
    QByteArray probe;
    append(probe, record(QByteArray(1, '\0'), 0, 0, true));
    append(probe, record(QByteArray(1, '\1'), 0, 0, true));
    for (const Entry& c : f.children)
        append(probe, record(recordName(c), 0, 0, c.folder));
    return (probe.size() + kBlock - 1) / kBlock * kBlock;
}

} // namespace detail

// The image of a disc whose root holds `root`.
inline QByteArray make(const QList<Entry>& root) {
    using namespace detail;
    const Entry top = folder(QByteArray(), root);
    // Folders first, from sector 18 on, then the files' data.
    QHash<const Entry*, qint64> lsn, bytes;
    qint64 next = 18;
    std::function<void(const Entry&)> placeFolders = [&](const Entry& f) {
        lsn[&f] = next;
        bytes[&f] = folderBytes(f);
        next += bytes[&f] / kBlock;
        for (const Entry& c : f.children)
            if (c.folder) placeFolders(c);
    };
    placeFolders(top);
    std::function<void(const Entry&)> placeFiles = [&](const Entry& f) {
        for (const Entry& c : f.children) {
            if (c.folder) {
                placeFiles(c);
                continue;
            }
            lsn[&c] = next;
            bytes[&c] = c.size;
            next += (c.size + kBlock - 1) / kBlock;
        }
    };
    placeFiles(top);

    QByteArray image(next * kBlock, '\0');
    const auto put = [&](qint64 sector, const QByteArray& data) {
        std::copy(data.begin(), data.end(), image.data() + sector * kBlock);
    };
    std::function<void(const Entry&, const Entry&)> writeFolder = [&](const Entry& f,
                                                                      const Entry& parent) {
        QByteArray sectors;
        append(sectors, record(QByteArray(1, '\0'), lsn[&f], bytes[&f], true));
        append(sectors, record(QByteArray(1, '\1'), lsn[&parent], bytes[&parent], true));
        for (const Entry& c : f.children)
            append(sectors, record(recordName(c), lsn[&c], bytes[&c], c.folder));
        put(lsn[&f], sectors);
        for (const Entry& c : f.children) {
            if (c.folder)
                writeFolder(c, f);
            else
                put(lsn[&c], c.content.isEmpty() ? QByteArray(c.size, c.fill) : c.content);
        }
    };
    writeFolder(top, top);

    QByteArray pvd(kBlock, '\0');
    pvd[0] = 1;
    std::copy_n("CD001", 5, pvd.data() + 1);
    pvd[6] = 1;
    std::fill(pvd.begin() + 8, pvd.begin() + 72, ' ');
    std::copy_n("TESTDISC", 8, pvd.data() + 40);
    bothEndian32(pvd.data() + 80, quint32(next));
    qToLittleEndian(quint16(1), pvd.data() + 120);
    qToBigEndian(quint16(1), pvd.data() + 122);
    qToLittleEndian(quint16(1), pvd.data() + 124);
    qToBigEndian(quint16(1), pvd.data() + 126);
    qToLittleEndian(quint16(kBlock), pvd.data() + 128);
    qToBigEndian(quint16(kBlock), pvd.data() + 130);
    const QByteArray rootRecord = record(QByteArray(1, '\0'), lsn[&top], bytes[&top], true);
    std::copy(rootRecord.begin(), rootRecord.end(), pvd.data() + 156);
    std::fill(pvd.begin() + 190, pvd.begin() + 813, ' ');
    pvd[881] = 1;
    put(16, pvd);
    QByteArray end(kBlock, '\0');
    end[0] = char(255);
    std::copy_n("CD001", 5, end.data() + 1);
    end[6] = 1;
    put(17, end);
    return image;
}

} // namespace isoimage
