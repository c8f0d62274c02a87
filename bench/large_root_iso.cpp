// Writes a plain ISO 9660 image whose root folder holds about ROOT_MB megabytes of records
// (empty files) beside MPEGAV/AVSEQ01.DAT, which holds the bytes of TRACK: the disc of the
// idle benchmark, where a refresh that read the root would cost in proportion to it.
//   bench_large_root_iso TRACK OUT.iso [ROOT_MB]
#include "IsoImage.h"

#include <QFile>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s TRACK OUT.iso [ROOT_MB]\n", argv[0]);
        return 2;
    }
    QFile track(QString::fromLocal8Bit(argv[1]));
    if (!track.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    const qint64 rootBytes = (argc > 3 ? std::atoll(argv[3]) : 15) * 1024 * 1024;
    constexpr qint64 recordBytes = 48; // "F0000001.TXT;1" and the fixed part, padded
    QList<isoimage::Entry> root;
    root << isoimage::folder("MPEGAV", {isoimage::fileWith("AVSEQ01.DAT", track.readAll())});
    for (qint64 i = 0; i < rootBytes / recordBytes; ++i)
        root << isoimage::file(
            QByteArray("F") + QByteArray::number(i).rightJustified(7, '0') + ".TXT", 0);
    const QByteArray image = isoimage::make(root);
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly) || out.write(image) != image.size()) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
