// libFuzzer target: the file list's wildcard patterns against file names found on disks.
#include "FuzzEntries.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString problem =
        fuzzentry::wildcard(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (!problem.isEmpty()) {
        std::fprintf(stderr, "fuzz_wildcard: %s\n", qPrintable(problem));
        std::abort();
    }
    return 0;
}
