#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace winreg::hive {

// Key and value names compare without regard to ASCII letter case, as on Windows.
bool sameName(const QByteArray& a, const QByteArray& b);

struct Value {
    QByteArray name; // empty for the key's default value
    std::uint32_t type = 0;
    QByteArray data;
};

// One key of a hive: its values and subkeys, in the order they were added. Names keep the
// letter case they were first given. A hive may nest keys as deep as its file can spell,
// so nothing here walks the tree by recursion: a deep hive must not overflow the stack.
class Key {
public:
    explicit Key(QByteArray name = {}) : name_(std::move(name)) {}
    ~Key();
    Key(Key&&) noexcept = default;
    Key& operator=(Key&&) noexcept = default;

    const QByteArray& name() const { return name_; }

    Key* find(const QByteArrayList& path);
    const Key* find(const QByteArrayList& path) const;
    // Finds the key at path, creating it and its missing parents; *created tells which.
    Key& make(const QByteArrayList& path, bool* created = nullptr);
    bool removeChild(const QByteArray& name);
    const std::vector<std::unique_ptr<Key>>& children() const { return children_; }

    const Value* value(const QByteArray& name) const;
    // Returns whether the stored value changed.
    bool setValue(const QByteArray& name, std::uint32_t type, const QByteArray& data);
    bool removeValue(const QByteArray& name);
    const std::vector<Value>& values() const { return values_; }

    friend bool operator==(const Key& a, const Key& b);

private:
    Key* child(const QByteArray& name) const;

    QByteArray name_;
    std::vector<Value> values_;
    std::vector<std::unique_ptr<Key>> children_;
};

// Reads a hive in the registry export text format: a REGEDIT4 or "Windows Registry Editor
// Version 5.00" header, [rootName\...] sections, "name"="text", dword:, hex:, hex(n):, @=
// for the default value, continuation lines, blank lines and ; comments. The text may be
// UTF-8 or, as Windows writes version 5 files, UTF-16 with a byte-order mark. Nothing when
// the text cannot be parsed; a file of blank lines is an empty hive.
std::optional<Key> parse(const QByteArray& file, const QByteArray& rootName);

// Writes the hive as REGEDIT4 text in UTF-8, which parse() reads back unchanged.
QByteArray write(const Key& root, const QByteArray& rootName);

} // namespace winreg::hive
