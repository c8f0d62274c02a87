#pragma once

#include <QByteArray>
#include <QString>

// What each fuzzer does with one input, shared by the libFuzzer targets and by the test
// that replays the inputs they once crashed on. Each returns "" when the code under test
// behaved, or what it did wrong (a property that did not hold); a crash is a crash.
namespace fuzzentry {

// Parses the input as a hive; a hive that parses is written, parsed again and must read
// back the same, and writing it again must give the same text.
QString hive(const QByteArray& input);

// The first byte chooses what the rest is (modulo 5): 0 an ISO image, 1 a raw BIN image
// (2352-byte sectors) beside a fixed cue sheet, 2 a cue sheet, 3 a cdrdao TOC file, the
// last two beside a small BIN file, 4 a Nero image (its footer and chunks at the end). The image is
// opened with DiscReader, its tree listed and its files read: listing, look-up and reading must
// agree about every entry.
QString disc(const QByteArray& input);

// Writes a disc input as disc() reads it into the process's work folder and returns the
// path to open; "" when the files cannot be written.
QString writeDiscImage(const QByteArray& input);

// The first line is a file-list pattern, each further line a file name (at most 8). The
// names are made as files in a fresh folder and listed by FileList with the pattern: the
// list holds exactly the visible names that match, in order.
QString wildcard(const QByteArray& input);

// A Video CD's playback control: the first two bytes give the length of INFO.VCD, the next
// two that of LOT.VCD (big-endian), then come those files and PSD.VCD as the rest. Every
// list the table names is read, and the lists are walked as a player would, answering each
// step (the end of an item, a wait over, a key from the input) for a bounded number of
// steps: each step is one of its kinds, a failure says why.
QString pbc(const QByteArray& input);

// A piece of an MPEG program stream as a disc track's sectors hold it: the track's start time
// and the first intra picture's time stamp are read from it; each is a 33-bit time stamp
// when there is one, and a start time comes with the stream it was read from.
QString stream(const QByteArray& input);

} // namespace fuzzentry
