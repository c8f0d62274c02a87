#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QHash>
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
    QByteArrayList comments; // the "; ..." lines the file has right above the value
};

// One key of a hive: its values and subkeys, in the order they were added. Names keep the
// letter case they were first given; in a key of many they are found through an index by
// their lower-case form, so that a hundred thousand values load in linear time. A hive may nest
// keys as deep as its file can spell, so nothing here walks the tree by recursion: a deep
// hive must not overflow the stack.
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

    // The "; ..." lines that end the key's section, after its values; for the root key, the
    // ones at the head of the file.
    const QByteArrayList& comments() const { return comments_; }
    void addComments(const QByteArrayList& lines) { comments_ += lines; }
    // Adds lines to the comments above a value that exists.
    void addValueComments(const QByteArray& name, const QByteArrayList& lines);

    friend bool operator==(const Key& a, const Key& b);

private:
    Key* child(const QByteArray& name) const;
    Value* findValue(const QByteArray& name);

    QByteArray name_;
    std::vector<Value> values_;
    std::vector<std::unique_ptr<Key>> children_;
    QByteArrayList comments_;
    // Positions in values_ and children_ by lower-case name, once they hold many.
    QHash<QByteArray, std::size_t> valueAt_;
    QHash<QByteArray, std::size_t> childAt_;
};

// Reads a hive in the registry export text format: a REGEDIT4 or "Windows Registry Editor
// Version 5.00" header, [rootName\...] sections, "name"="text", dword:, hex:, hex(n):, @=
// for the default value, continuation lines, blank lines and ; comments (kept with the value
// below them, the section they end, or the head of the file). The text may be UTF-8 or, as
// Windows writes version 5 files, UTF-16 with a byte-order mark; there a last odd byte is
// passed over, and a lone surrogate keeps its code unit as bytes (0xDC80 + byte as that
// byte, as the player spells file names; any other as its three-byte UTF-8 form). Nothing
// when the text cannot be parsed; a file of blank lines is an empty hive.
std::optional<Key> parse(const QByteArray& file, const QByteArray& rootName);

// Writes the hive as REGEDIT4 text in UTF-8, which parse() reads back unchanged.
QByteArray write(const Key& root, const QByteArray& rootName);

} // namespace winreg::hive
