/*
 * Holds a hive as a tree of keys, each owning its values and subkeys in the order they were added,
 * and finds names without regard to ASCII case. Every lookup goes through findIn, which scans a
 * short list but uses a per-key hash from folded name to position once the list is longer than
 * kIndexFrom. Adding appends and updates that hash with indexLast; removing erases and rebuilds it
 * with reindex. Destruction and comparison walk the tree with an explicit stack rather than
 * recursion.
 */
#include "HiveTree.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace winreg::hive {
namespace {

// Only A to Z are folded; other bytes, such as parts of UTF-8 sequences, pass through unchanged,
// so non-ASCII letters of different case stay distinct.
char asciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

// The form of a name that the indexes of a key go by.
QByteArray folded(const QByteArray& name) {
    QByteArray out = name;
    for (char& c : out)
        c = asciiLower(c);
    return out;
}

} // namespace

// Names of different length never match; otherwise "Software" and "SOFTWARE" compare equal after
// folding each byte.
bool sameName(const QByteArray& a, const QByteArray& b) {
    if (a.size() != b.size()) return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (asciiLower(a[i]) != asciiLower(b[i])) return false;
    return true;
}

namespace {

// A key with few entries is searched one entry at a time; past this many it has an index,
// which for a hundred thousand keys of one value each would cost more than it saves.
constexpr std::size_t kIndexFrom = 16;

using Index = QHash<QByteArray, std::size_t>;

const QByteArray& nameOf(const Value& v) {
    return v.name;
}
template <typename T> const QByteArray& nameOf(const std::unique_ptr<T>& k) {
    return k->name();
}

template <typename List>
std::optional<std::size_t> findIn(const List& list, const Index& index, const QByteArray& name) {
    // At or below the threshold the index is kept empty, so the scan is the only way a name is
    // found here.
    if (list.size() <= kIndexFrom) {
        for (std::size_t i = 0; i < list.size(); ++i)
            if (sameName(nameOf(list[i]), name)) return i;
        return std::nullopt;
    }
    // Names in one list are unique in folded form, because entries are appended only after a
    // lookup misses, so the hash holds one position per name.
    const auto it = index.constFind(folded(name));
    if (it == index.cend()) return std::nullopt;
    return *it;
}

template <typename List> void reindex(const List& list, Index& index) {
    // Erasing shifts every later position, so the map is rebuilt whole rather than patched, or
    // left empty once the list is short again.
    index.clear();
    if (list.size() <= kIndexFrom) return;
    index.reserve(qsizetype(list.size()));
    for (std::size_t i = 0; i < list.size(); ++i)
        index.insert(folded(nameOf(list[i])), i);
}

// After an entry was added at the end of the list.
template <typename List> void indexLast(const List& list, Index& index) {
    if (list.size() <= kIndexFrom) return;
    // The map is empty when the list has just grown past the threshold: going from 16 to 17
    // entries indexes all 17 at once, and each later append adds one.
    if (index.isEmpty())
        reindex(list, index);
    else
        index.insert(folded(nameOf(list.back())), list.size() - 1);
}

} // namespace

Key* Key::child(const QByteArray& name) const {
    const auto at = findIn(children_, childAt_, name);
    return at ? children_[*at].get() : nullptr;
}

Key* Key::find(const QByteArrayList& path) {
    Key* key = this;
    for (const QByteArray& part : path)
        if (!(key = key->child(part))) return nullptr;
    return key;
}

const Key* Key::find(const QByteArrayList& path) const {
    return const_cast<Key*>(this)->find(path);
}

Key& Key::make(const QByteArrayList& path, bool* created) {
    Key* key = this;
    bool made = false;
    for (const QByteArray& part : path) {
        Key* next = key->child(part);
        // Only the last part sets made, so *created is true when the final key is new; an empty
        // path returns this key itself and reports false.
        made = !next;
        if (!next) {
            next = key->children_.emplace_back(std::make_unique<Key>(part)).get();
            indexLast(key->children_, key->childAt_);
        }
        key = next;
    }
    if (created) *created = made;
    return *key;
}

bool Key::removeChild(const QByteArray& name) {
    const auto at = findIn(children_, childAt_, name);
    if (!at) return false;
    children_.erase(children_.begin() + qsizetype(*at));
    reindex(children_, childAt_);
    return true;
}

Value* Key::findValue(const QByteArray& name) {
    const auto at = findIn(values_, valueAt_, name);
    return at ? &values_[*at] : nullptr;
}

const Value* Key::value(const QByteArray& name) const {
    return const_cast<Key*>(this)->findValue(name);
}

bool Key::setValue(const QByteArray& name, std::uint32_t type, const QByteArray& data) {
    if (Value* v = findValue(name)) {
        // Identical type and data report no change; the stored name keeps its first letter case
        // either way.
        if (v->type == type && v->data == data) return false;
        v->type = type;
        v->data = data;
        return true;
    }
    values_.push_back(Value{name, type, data, {}});
    indexLast(values_, valueAt_);
    return true;
}

void Key::addValueComments(const QByteArray& name, const QByteArrayList& lines) {
    if (Value* v = findValue(name)) v->comments += lines;
}

bool Key::removeValue(const QByteArray& name) {
    const auto at = findIn(values_, valueAt_, name);
    if (!at) return false;
    values_.erase(values_.begin() + qsizetype(*at));
    reindex(values_, valueAt_);
    return true;
}

Key::~Key() {
    // The subtree is taken apart one key at a time, each emptied of its children before
    // it goes, so that no destructor runs inside another.
    std::vector<std::unique_ptr<Key>> doomed = std::move(children_);
    // Each popped key hands its children to the stack and is then destroyed with an empty child
    // list, so its own destructor does nothing; the stack grows instead of the call depth.
    while (!doomed.empty()) {
        std::unique_ptr<Key> key = std::move(doomed.back());
        doomed.pop_back();
        for (auto& child : key->children_)
            doomed.push_back(std::move(child));
        key->children_.clear();
    }
}

bool operator==(const Key& a, const Key& b) {
    const auto sameValue = [](const Value& x, const Value& y) {
        return x.name == y.name && x.type == y.type && x.data == y.data && x.comments == y.comments;
    };
    // Pairs still to compare wait on this stack. Names are compared exactly, letter case included;
    // values must match in order, and children are paired by position. The indexes are not
    // compared, since they follow from the lists.
    std::vector<std::pair<const Key*, const Key*>> todo{{&a, &b}};
    while (!todo.empty()) {
        const auto [x, y] = todo.back();
        todo.pop_back();
        if (x->name_ != y->name_ || x->children_.size() != y->children_.size() ||
            x->comments_ != y->comments_)
            return false;
        if (!std::equal(x->values_.begin(), x->values_.end(), y->values_.begin(), y->values_.end(),
                        sameValue))
            return false;
        for (std::size_t i = 0; i < x->children_.size(); ++i)
            todo.emplace_back(x->children_[i].get(), y->children_[i].get());
    }
    return true;
}

} // namespace winreg::hive
