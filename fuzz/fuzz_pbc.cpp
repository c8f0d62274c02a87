// libFuzzer target: a Video CD's playback control files (INFO.VCD, LOT.VCD, PSD.VCD) and
// the walk through their lists.
#include "FuzzEntries.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString problem =
        fuzzentry::pbc(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (!problem.isEmpty()) {
        std::fprintf(stderr, "fuzz_pbc: %s\n", qPrintable(problem));
        std::abort();
    }
    return 0;
}
