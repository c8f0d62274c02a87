// Reads one file of a disc image from start to end through DiscFile, in the chunks the
// engine's stream asks for, and prints the bytes read and the seconds taken:
//   bench_disc_read IMAGE PATH_IN_DISC [CHUNK_BYTES [COPY]]
// With COPY it also writes the data there (untimed runs only: it costs a write).
// bench/run.sh compares the rate with reading as many bytes of the image file with dd.
#include "disc/DiscFile.h"
#include "disc/DiscReader.h"
#include "platform/Failure.h"

#include <QFile>
#include <QString>
#include <chrono>
#include <cstdio>
#include <vector>

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s IMAGE PATH_IN_DISC [CHUNK_BYTES [COPY]]\n", argv[0]);
        return 2;
    }
    const qint64 chunk = argc > 3 ? QString::fromLocal8Bit(argv[3]).toLongLong() : 65536;
    if (chunk <= 0) return 2;
    try {
        const auto start = std::chrono::steady_clock::now();
        DiscFile file(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]));
        std::vector<char> buf(static_cast<size_t>(chunk));
        QFile copy(argc > 4 ? QString::fromLocal8Bit(argv[4]) : QString());
        if (argc > 4 && !copy.open(QIODevice::WriteOnly)) return 1;
        qint64 total = 0;
        for (qint64 n; (n = file.read(total, buf.data(), chunk)) > 0;) {
            if (copy.isOpen() && copy.write(buf.data(), n) != n) return 1;
            total += n;
        }
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        if (total != file.size()) {
            std::fprintf(stderr, "read %lld of %lld bytes\n", static_cast<long long>(total),
                         static_cast<long long>(file.size()));
            return 1;
        }
        std::printf("%lld %.6f\n", static_cast<long long>(total), took.count());
    } catch (const Failure& f) {
        std::fprintf(stderr, "%s\n", qPrintable(f.description()));
        return 1;
    }
    return 0;
}
