// libFuzzer target: the hive parser and writer on registry export text from anywhere.
#include "FuzzEntries.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString problem =
        fuzzentry::hive(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (!problem.isEmpty()) {
        std::fprintf(stderr, "fuzz_hive: %s\n", qPrintable(problem));
        std::abort();
    }
    return 0;
}
