/*
 * Opens its own DiscReader on the disc and resolves the path to an extent once; size, place and
 * reads all work from that extent.
 */
#include "DiscFile.h"

#include "platform/Failure.h"

#include <QCoreApplication>
#include <algorithm>

// reader_ is declared before extent_, so it is open when extent() runs.
DiscFile::DiscFile(const QString& discRoot, const QString& pathInDisc)
    : reader_(discRoot), extent_(reader_.extent(pathInDisc)) {}

DiscFile::~DiscFile() = default;

qint64 DiscFile::size() const {
    return extent_.size;
}

DiscReader::Place DiscFile::place() const {
    return DiscReader::placeOf(extent_);
}

qint64 DiscFile::read(qint64 offset, char* buf, qint64 len) {
    if (offset < 0 || len < 0)
        throw Failure(QCoreApplication::translate("DiscReader", "Invalid read of a disc file."));
    if (offset >= extent_.size) return 0;
    // With size 100, offset 90 and len 50, only 10 bytes are read.
    const qint64 n = std::min(len, extent_.size - offset);
    reader_.readData(extent_, offset, buf, n);
    return n;
}
