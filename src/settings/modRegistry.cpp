/*
 * Wraps the 8-bit winreg calls for Qt strings, turning names, paths and texts into the 8-bit code
 * page and back. RegValue holds either a text or a 32-bit number and converts between the two.
 * Every call here opens its own handle and closes it again. A failed open leaves the handle at 0,
 * so the next call on it reports the error. WriteRegValue and RemoveRegValue only open keys;
 * EnsureRegKey is the one that creates them, parents included.
 */
#include "modRegistry.h"

#include "platform/Paths.h"

#include <QtEndian>
#include <array>
#include <cmath>
#include <limits>

namespace modRegistry {
namespace {

using winreg::DWORD;

// Names, paths and texts cross the registry in the 8-bit code page, which is UTF-8 here,
// as file names are: a stored path that is not valid UTF-8 reads back byte for byte.
QByteArray to8Bit(const QString& s) {
    return paths::toNative(s);
}
QString from8Bit(const QByteArray& s) {
    return paths::fromNative(s);
}

} // namespace

QString RegValue::toText() const {
    // A text is returned as it is and a number in decimal; a holder with neither gives the empty
    // text.
    if (const auto* text = std::get_if<QString>(&value_)) return *text;
    if (const auto* number = std::get_if<qint32>(&value_)) return QString::number(*number);
    return QString();
}

std::optional<qint32> RegValue::toNumber() const {
    // Both an empty holder and an empty text count as 0.
    if (isEmpty()) return 0;
    if (const auto* number = std::get_if<qint32>(&value_)) return *number;
    bool ok = false;
    const double d = std::get<QString>(value_).trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(d)) return std::nullopt;
    // Rounds to the nearest whole number in the current rounding mode, which is ties to even by
    // default: " 2.5 " gives 2 and "3.7" gives 4. "inf", "abc" and anything outside the 32-bit
    // range, such as "3000000000", give nothing.
    const double whole = std::nearbyint(d);
    if (whole < std::numeric_limits<qint32>::min() || whole > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return qint32(whole);
}

QString ReadRegString(HKEY root, const QString& path, const QString& name) {
    // A failed open leaves key at 0, and the query below fails on it in turn.
    HKEY key = 0;
    winreg::RegOpenKeyExA(root, to8Bit(path).constData(), 0, ReadRights, &key);
    RegValue holder;
    QueryRegValue(key, name, holder);
    QString text = holder.toText();
    // Removes every NUL, both the terminator the size may count and any inside the data.
    text.remove(QChar(u'\0'));
    winreg::RegCloseKey(key);
    return text;
}

long QueryRegValue(HKEY key, const QString& name, RegValue& holder) {
    const QByteArray valueName = to8Bit(name);
    DWORD type = 0;
    DWORD size = 0;
    // The first query passes no buffer, so it learns only the type and the size; the data is
    // fetched below.
    long rc = winreg::RegQueryValueExA(key, valueName.constData(), nullptr, &type, nullptr, &size);
    if (rc != winreg::ERROR_SUCCESS) return rc;

    switch (type) {
    case REG_SZ: {
        // The buffer is exactly the reported size, so the second query fits unless the value
        // changed between the two calls.
        QByteArray buffer(qsizetype(size), '\0');
        rc = winreg::RegQueryValueExA(key, valueName.constData(), nullptr, nullptr,
                                      reinterpret_cast<unsigned char*>(buffer.data()), &size);
        // The size reported counts a terminating NUL when the data has one; the caller
        // strips it with any other.
        holder = rc == winreg::ERROR_SUCCESS ? RegValue(from8Bit(buffer.left(size))) : RegValue();
        return rc;
    }
    case REG_DWORD: {
        std::array<unsigned char, 4> bytes{};
        // The size starts as the buffer's four bytes. A longer stored value gives ERROR_MORE_DATA
        // and leaves the holder untouched.
        size = DWORD(bytes.size());
        rc = winreg::RegQueryValueExA(key, valueName.constData(), nullptr, nullptr, bytes.data(),
                                      &size);
        if (rc == winreg::ERROR_SUCCESS) holder = RegValue(qFromLittleEndian<qint32>(bytes.data()));
        return rc;
    }
    default:
        // REG_EXPAND_SZ, REG_BINARY, REG_MULTI_SZ and every other type leave the holder as it was.
        return UnhandledType;
    }
}

long WriteRegValue(HKEY root, const QString& path, const QString& name, const RegValue& value,
                   int type) {
    // The key is opened, never created: writing into a missing key writes nothing.
    HKEY key = 0;
    winreg::RegOpenKeyExA(root, to8Bit(path).constData(), 0, WriteRights, &key);
    const long rc = StoreRegValue(key, name, type, value);
    winreg::RegCloseKey(key);
    return rc;
}

long StoreRegValue(HKEY key, const QString& name, int type, const RegValue& value) {
    const QByteArray valueName = to8Bit(name);
    if (type == int(REG_SZ)) {
        // The size is that of the bytes alone, so no terminating NUL is stored.
        const QByteArray text = to8Bit(value.toText());
        return winreg::RegSetValueExA(key, valueName.constData(), 0, REG_SZ,
                                      reinterpret_cast<const unsigned char*>(text.constData()),
                                      DWORD(text.size()));
    }
    if (type == int(REG_DWORD)) {
        const std::optional<qint32> number = value.toNumber();
        // A text that is not a number writes nothing.
        if (!number) return winreg::ERROR_INVALID_PARAMETER;
        std::array<unsigned char, 4> bytes{};
        // Little-endian order, so 1 is stored as the bytes 01 00 00 00.
        qToLittleEndian(*number, bytes.data());
        return winreg::RegSetValueExA(key, valueName.constData(), 0, REG_DWORD, bytes.data(),
                                      DWORD(bytes.size()));
    }
    // Any other type writes nothing, yet reports success.
    return winreg::ERROR_SUCCESS;
}

void EnsureRegKey(HKEY root, const QString& path) {
    HKEY key = 0;
    DWORD disposition = 0;
    // The result is not checked: when creation fails, the handle stays 0 and is closed as it is.
    winreg::RegCreateKeyExA(root, to8Bit(path).constData(), 0, nullptr,
                            winreg::REG_OPTION_NON_VOLATILE, WriteRights, nullptr, &key,
                            &disposition);
    winreg::RegCloseKey(key);
}

long RemoveRegKey(HKEY root, const QString& path) {
    // A key that still has subkeys is kept, and ERROR_ACCESS_DENIED is returned.
    return winreg::RegDeleteKeyA(root, to8Bit(path).constData());
}

long RemoveRegValue(HKEY root, const QString& path, const QString& name) {
    HKEY key = 0;
    winreg::RegOpenKeyExA(root, to8Bit(path).constData(), 0, WriteRights, &key);
    // For a missing key this call runs on handle 0, and its error code is returned.
    const long rc = winreg::RegDeleteValueA(key, to8Bit(name).constData());
    winreg::RegCloseKey(key);
    return rc;
}

} // namespace modRegistry
