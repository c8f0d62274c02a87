// Times the load and the save of large preference files through the registry, as the
// player does them at start and at each save: 100,000 values in one key, 100,000 subkeys,
// 100,000 top-level keys, and one binary value of 50 MB (as hex, about 150 MB of text).
//   bench_large_hive [FOLDER]
#include "registry/Registry.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <ctime>

using namespace winreg;

namespace {

constexpr int kCount = 100000;

// The process's CPU time, in seconds: on a machine shared with other work the clock on the
// wall runs on while this waits for a core.
double cpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + t.tv_nsec / 1e9;
}
constexpr qsizetype kBlobBytes = 50 * 1024 * 1024;

QByteArray manyEntries(int shape) {
    QByteArray text = "REGEDIT4\n\n";
    if (shape == 0) text += "[HKEY_CURRENT_USER\\Software\\Orvane Player\\Preferences]\n";
    for (int i = 0; i < kCount; ++i) {
        const QByteArray n = QByteArray::number(i);
        if (shape == 0)
            text += "\"Value" + n + "\"=\"text " + n + "\"\n";
        else if (shape == 1)
            text += "[HKEY_CURRENT_USER\\Software\\Many\\Key" + n + "]\n\"v\"=\"" + n + "\"\n";
        else
            text += "[HKEY_CURRENT_USER\\Key" + n + "]\n\"v\"=\"" + n + "\"\n";
    }
    return text;
}

QByteArray bigBlob() {
    QByteArray text = "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Orvane Player\\Preferences]\n"
                      "\"Blob\"=hex:";
    text.reserve(kBlobBytes * 3 + 1024);
    static const char digits[] = "0123456789abcdef";
    for (qsizetype i = 0; i < kBlobBytes; ++i) {
        const auto b = quint8(i * 31);
        text += digits[b >> 4];
        text += digits[b & 15];
        text += i + 1 < kBlobBytes ? "," : "\n";
        if (i % 25 == 24 && i + 1 < kBlobBytes) text += "\\\n  ";
    }
    return text;
}

bool run(const char* what, const QString& path, const QByteArray& text) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(text) != text.size())
        return false;
    f.close();
    setHivePaths(path, path + QStringLiteral(".system"));

    // A look-up loads the whole file; a value set on the root saves it once.
    QElapsedTimer timer;
    timer.start();
    double cpu = cpuSeconds();
    DWORD size = 0;
    const LONG read = RegQueryValueExA(HKEY_CURRENT_USER, "none", nullptr, nullptr, nullptr, &size);
    const double load = timer.nsecsElapsed() / 1e9;
    const double loadCpu = cpuSeconds() - cpu;
    timer.restart();
    cpu = cpuSeconds();
    const LONG saved = RegSetValueExA(HKEY_CURRENT_USER, "LoopPlay", 0, REG_SZ,
                                      reinterpret_cast<const unsigned char*>("1"), 1);
    const double save = timer.nsecsElapsed() / 1e9;
    const double saveCpu = cpuSeconds() - cpu;
    const bool ok = read == ERROR_FILE_NOT_FOUND && saved == ERROR_SUCCESS;
    std::printf("%-24s %7.1f MB  load %6.3f s (CPU %6.3f s)  save %6.3f s (CPU %6.3f s)%s\n", what,
                text.size() / 1e6, load, loadCpu, save, saveCpu, ok ? "" : "  (FAILED)");
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    QTemporaryDir temporary;
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : temporary.path();
    QDir().mkpath(folder);
    bool ok = true;
    ok = run("100,000 values", folder + "/values.reg", manyEntries(0)) && ok;
    ok = run("100,000 subkeys", folder + "/subkeys.reg", manyEntries(1)) && ok;
    ok = run("100,000 top-level keys", folder + "/top.reg", manyEntries(2)) && ok;
    ok = run("one 50 MB binary value", folder + "/blob.reg", bigBlob()) && ok;
    return ok ? 0 : 1;
}
