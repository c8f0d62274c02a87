#pragma once

#include "core/Product.h"
#include "registry/Registry.h"

#include <QString>
#include <optional>
#include <variant>

// Typed reads and writes of single registry values. Every operation opens its key, does its
// one job and closes the key again; nothing is kept between calls, and no failure reaches
// the caller other than as a result code or an empty text.
namespace modRegistry {

using winreg::HKEY;
using winreg::HKEY_CURRENT_USER;
using winreg::HKEY_LOCAL_MACHINE;
using winreg::REG_DWORD;
using winreg::REG_SZ;

// Rights asked for when reading (KEY_READ), and when writing, ensuring or removing a value:
// the six key rights and none of the standard ones, so that no delete right is ever needed.
inline constexpr winreg::REGSAM ReadRights = 0x20019;
inline constexpr winreg::REGSAM WriteRights = 0x3F;

// The module's own result for a value of a type other than string and 32-bit number.
inline constexpr long UnhandledType = -1;

// Where the preferences live under HKEY_CURRENT_USER.
inline const QString PreferencesKey =
    QStringLiteral("Software\\") + productName() + QStringLiteral("\\Preferences");
// Where the places that media were left at are kept (playback/ResumeKeeper).
inline const QString ResumeKey =
    QStringLiteral("Software\\") + productName() + QStringLiteral("\\Resume");

// A value read or to be written: nothing, a text, or a 32-bit signed number.
class RegValue {
public:
    RegValue() = default;
    RegValue(QString text) : value_(std::move(text)) {}
    RegValue(qint32 number) : value_(number) {}

    bool isEmpty() const { return std::holds_alternative<std::monostate>(value_); }
    bool isText() const { return std::holds_alternative<QString>(value_); }
    bool isNumber() const { return std::holds_alternative<qint32>(value_); }

    // Empty gives "", a number its decimal text.
    QString toText() const;
    // Empty gives 0; a text its number, rounded to the nearest whole one (halves to even);
    // nothing when the text is not a number or lies outside the 32-bit range.
    std::optional<qint32> toNumber() const;

    bool operator==(const RegValue&) const = default;

private:
    std::variant<std::monostate, QString, qint32> value_;
};

// The value as text with every NUL removed; "" whenever nothing could be read.
QString ReadRegString(HKEY root, const QString& path, const QString& name);

// Writes into an existing key only; returns the platform's result code (0 on success).
// Types other than REG_SZ and REG_DWORD write nothing and return 0.
long WriteRegValue(HKEY root, const QString& path, const QString& name, const RegValue& value,
                   int type);

// Creates the key and any missing parents, or leaves an existing one as it is.
void EnsureRegKey(HKEY root, const QString& path);

// Reads a string or 32-bit number value of an open key into holder. On failure the holder
// keeps what it held, except that a failed string read empties it. Returns the platform's
// code, or UnhandledType for a value of another type.
long QueryRegValue(HKEY key, const QString& name, RegValue& holder);

// Writes value as REG_SZ (its text, without a terminating NUL) or REG_DWORD into an open
// key. Other types write nothing and return 0.
long StoreRegValue(HKEY key, const QString& name, int type, const RegValue& value);

long RemoveRegKey(HKEY root, const QString& path);
long RemoveRegValue(HKEY root, const QString& path, const QString& name);

} // namespace modRegistry
