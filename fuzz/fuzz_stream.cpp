// libFuzzer target: the time stamps read from a disc track's MPEG program stream.
#include "FuzzEntries.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString problem =
        fuzzentry::stream(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (!problem.isEmpty()) {
        std::fprintf(stderr, "fuzz_stream: %s\n", qPrintable(problem));
        std::abort();
    }
    return 0;
}
