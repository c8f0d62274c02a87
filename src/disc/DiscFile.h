#pragma once

#include "DiscReader.h"

// One file on a disc, opened for reading on any thread (the engine's demuxer thread reads
// through it). Each instance opens its own handle on the disc, so instances never share
// state; one instance is for one thread at a time. No GUI calls.
class DiscFile {
public:
    // Opens `pathInDisc` (any letter case) on the disc at `discRoot`; throws Failure.
    DiscFile(const QString& discRoot, const QString& pathInDisc);
    ~DiscFile();
    DiscFile(const DiscFile&) = delete;
    DiscFile& operator=(const DiscFile&) = delete;

    qint64 size() const;
    // Where the file lies on the disc.
    DiscReader::Place place() const;

    // Reads up to `len` bytes from `offset` into `buf`; returns the bytes read, 0 at or past
    // the end. Throws Failure when the disc cannot be read.
    qint64 read(qint64 offset, char* buf, qint64 len);

private:
    DiscReader reader_;
    DiscReader::Extent extent_;
};
