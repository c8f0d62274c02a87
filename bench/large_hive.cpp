// Times the load and the save of large preference files through the registry, as the
// player does them at start and at each save: 100,000 values in one key, 100,000 subkeys,
// 100,000 top-level keys, and one binary value of 50 MB (as hex, about 150 MB of text).
//   bench_large_hive [FOLDER]
#include "platform/registry/Registry.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

using namespace winreg;

namespace {

constexpr int kCount = 100000;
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

// Reads one value (which loads the whole file), then stores one (which saves it).
bool run(const char* what, const QString& path, const QByteArray& text) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(text) != text.size())
        return false;
    f.close();
    setHivePaths(path, path + QStringLiteral(".system"));

    QElapsedTimer timer;
    timer.start();
    HKEY key = 0;
    DWORD size = 0;
    const LONG opened = RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\Orvane Player\\Preferences",
                                        0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                                        nullptr, &key, nullptr);
    RegQueryValueExA(key, "Value99999", nullptr, nullptr, nullptr, &size);
    const double load = timer.nsecsElapsed() / 1e9;
    timer.restart();
    const LONG saved =
        RegSetValueExA(key, "LoopPlay", 0, REG_SZ, reinterpret_cast<const unsigned char*>("1"), 1);
    const double save = timer.nsecsElapsed() / 1e9;
    RegCloseKey(key);
    std::printf("%-24s %7.1f MB  load %6.3f s  save %6.3f s%s\n", what, text.size() / 1e6, load,
                save, opened == 0 && saved == 0 ? "" : "  (FAILED)");
    return opened == 0 && saved == 0;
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
