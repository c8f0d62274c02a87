// libFuzzer target: the disc reader, the cue/TOC sheet checks and the Nero footer check on
// damaged ISO trees, BIN images, sheets and Nero images (fuzz_disc.dict names their chunks).
#include "FuzzEntries.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString problem =
        fuzzentry::disc(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (!problem.isEmpty()) {
        std::fprintf(stderr, "fuzz_disc: %s\n", qPrintable(problem));
        std::abort();
    }
    return 0;
}
