/*
 * Converts between registry export text and a tree of Key objects. parse() strips a byte-order
 * mark, and a Parser then walks the lines once: the header first, then each [section] selects or
 * creates a key under the root through Key::make, and each value line is stored on the key chosen
 * last. write() emits a REGEDIT4 header and then each key depth first through writeKeys and
 * writeValue. Key's lookups compare names with sameName, and its destructor and equality use
 * explicit work lists, so no tree walk recurses.
 */
#include "HiveTree.h"

#include <QStringDecoder>
#include <QUtf8StringView>
#include <QtEndian>
#include <algorithm>
#include <utility>
#include <vector>

namespace winreg::hive {
namespace {

constexpr std::uint32_t kString = 1;
constexpr std::uint32_t kExpandString = 2;
constexpr std::uint32_t kBinary = 3;
constexpr std::uint32_t kDword = 4;
constexpr std::uint32_t kMultiString = 7;

const QByteArray kHeader4 = QByteArrayLiteral("REGEDIT4");
const QByteArray kHeader5 = QByteArrayLiteral("Windows Registry Editor Version 5.00");

// Regedit wraps long hex data at about this width.
constexpr qsizetype kLineWidth = 77;

char asciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

bool isHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool allHex(const QByteArray& s) {
    return std::all_of(s.begin(), s.end(), isHexDigit);
}

// Version 5 files hold the strings given as hex in UTF-16; the 8-bit side sees UTF-8.
QByteArray utf16ToUtf8(const QByteArray& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf16LE, QStringDecoder::Flag::Stateless);
    return QString(decoder.decode(bytes)).toUtf8();
}

QByteArray decodeFile(const QByteArray& file) {
    // A UTF-16LE byte-order mark means the whole file is converted to UTF-8; a UTF-8 mark is only
    // dropped.
    if (file.startsWith("\xFF\xFE")) return utf16ToUtf8(file);
    if (file.startsWith("\xEF\xBB\xBF")) return file.mid(3);
    return file;
}

// Reads a quoted text starting at s[i] == '"', with \\ and \" escapes; a backslash before
// any other character stands for itself, as hand-written paths often have it.
bool readQuoted(const QByteArray& s, qsizetype& i, QByteArray* out) {
    // Skips the opening quote; on success i ends just past the closing quote, and an unclosed text
    // returns false.
    ++i;
    while (i < s.size()) {
        const char c = s[i];
        if (c == '\\' && i + 1 < s.size() && (s[i + 1] == '\\' || s[i + 1] == '"')) {
            out->append(s[i + 1]);
            i += 2;
        } else if (c == '"') {
            ++i;
            return true;
        } else {
            out->append(c);
            ++i;
        }
    }
    return false;
}

QByteArray quote(const QByteArray& s) {
    QByteArray out = "\"";
    for (char c : s) {
        if (c == '\\' || c == '"') out.append('\\');
        out.append(c);
    }
    out.append('"');
    return out;
}

// Turns comma-separated bytes of one or two hex digits into raw bytes, so "01, ab," gives 0x01
// 0xAB. An empty body is valid and gives no bytes.
bool parseHexList(const QByteArray& body, QByteArray* out) {
    const QByteArray trimmed = body.trimmed();
    if (trimmed.isEmpty()) return true;
    const QByteArrayList items = trimmed.split(',');
    for (qsizetype i = 0; i < items.size(); ++i) {
        const QByteArray item = items[i].trimmed();
        // Only the last item may be empty; an empty item in the middle, as in "01,,02", fails
        // below.
        if (item.isEmpty() && i == items.size() - 1) break; // a trailing comma
        if (item.isEmpty() || item.size() > 2 || !allHex(item)) return false;
        out->append(char(item.toUInt(nullptr, 16)));
    }
    return true;
}

class Parser {
public:
    Parser(const QByteArray& text, const QByteArray& rootName)
        : lines_(text.split('\n')), rootName_(rootName) {}

    std::optional<Key> run() {
        if (!readHeader()) return std::nullopt;
        while (at_ < lines_.size()) {
            const QByteArray line = lines_[at_++].trimmed();
            // Any line that is not blank, a comment, a section or a value makes the whole file
            // unparsable.
            if (line.isEmpty() || line.startsWith(';')) continue;
            bool ok = false;
            if (line.startsWith('['))
                ok = section(line);
            else if (line.startsWith('"') || line.startsWith('@'))
                ok = value(line);
            if (!ok) return std::nullopt;
        }
        return std::move(root_);
    }

    // A file holding nothing but blank lines is an empty hive, not a damaged one.
    bool blank() const {
        return std::all_of(lines_.begin(), lines_.end(),
                           [](const QByteArray& l) { return l.trimmed().isEmpty(); });
    }

private:
    bool readHeader() {
        while (at_ < lines_.size()) {
            const QByteArray line = lines_[at_++].trimmed();
            if (line.isEmpty() || line.startsWith(';')) continue;
            // Only the first line that is not blank or a comment is taken as the header.
            unicode_ = line == kHeader5;
            return unicode_ || line == kHeader4;
        }
        return false;
    }

    bool section(const QByteArray& line) {
        if (!line.endsWith(']')) return false;
        // For "[Root\a\b]" the path is Root, a, b; the first part must name the root, and "[Root]"
        // alone selects the root key itself.
        QByteArrayList path = line.mid(1, line.size() - 2).split('\\');
        if (!sameName(path.takeFirst(), rootName_)) return false;
        // A doubled or trailing backslash, as in "[Root\a\\b]", gives an empty part and fails the
        // file.
        if (std::any_of(path.begin(), path.end(), [](const QByteArray& p) { return p.isEmpty(); }))
            return false;
        current_ = &root_.make(path);
        return true;
    }

    bool value(const QByteArray& line) {
        // A value line before any section has no key to go to.
        if (!current_) return false;
        qsizetype i = 0;
        QByteArray name;
        if (line[0] == '@')
            i = 1;
        else if (!readQuoted(line, i, &name))
            return false;
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
            ++i;
        if (i >= line.size() || line[i] != '=') return false;
        const QByteArray data = line.mid(i + 1).trimmed();

        if (data.startsWith('"')) {
            qsizetype j = 0;
            QByteArray text;
            if (!readQuoted(data, j, &text) || !data.mid(j).trimmed().isEmpty()) return false;
            // The default value (@) gets an empty name.
            current_->setValue(name, kString, text);
            return true;
        }
        const QByteArray lower = data.toLower();
        if (lower.startsWith("dword:")) {
            const QByteArray digits = data.mid(6).trimmed();
            // One to eight hex digits, stored as four little-endian bytes.
            if (digits.isEmpty() || digits.size() > 8 || !allHex(digits)) return false;
            QByteArray bytes(4, '\0');
            qToLittleEndian<quint32>(digits.toUInt(nullptr, 16), bytes.data());
            current_->setValue(name, kDword, bytes);
            return true;
        }
        std::uint32_t type = kBinary;
        qsizetype bodyAt = 0;
        if (lower.startsWith("hex:")) {
            bodyAt = 4;
        } else if (lower.startsWith("hex(")) {
            const qsizetype close = data.indexOf("):");
            const QByteArray digits = data.mid(4, close - 4);
            // The type number, like dword data, may have at most eight hex digits.
            if (close < 0 || digits.isEmpty() || digits.size() > 8 || !allHex(digits)) return false;
            type = digits.toUInt(nullptr, 16);
            bodyAt = close + 2;
        } else {
            return false;
        }
        QByteArray body = data.mid(bodyAt);
        // A trailing backslash continues the data on the next line; the backslash is dropped and
        // the trimmed next line appended.
        while (body.endsWith('\\')) {
            const QByteArray next = at_ < lines_.size() ? lines_[at_++].trimmed() : QByteArray();
            if (next.isEmpty()) return false; // the data breaks off
            body.chop(1);
            body += next;
        }
        QByteArray bytes;
        if (!parseHexList(body, &bytes)) return false;
        const bool text = type == kString || type == kExpandString || type == kMultiString;
        // Only version 5 files hold text types as UTF-16; data of odd length cannot be UTF-16 and
        // is kept as raw bytes.
        if (unicode_ && text && bytes.size() % 2 == 0) bytes = utf16ToUtf8(bytes);
        current_->setValue(name, type, bytes);
        return true;
    }

    QByteArrayList lines_;
    QByteArray rootName_;
    qsizetype at_ = 0;
    bool unicode_ = false;
    Key root_;
    Key* current_ = nullptr;
};

// Only a plain string of valid UTF-8 with no NUL, CR or LF can be written quoted; any other string
// goes out as hex(1). write() always emits REGEDIT4, so such hex bytes are read back raw, with no
// UTF-16 conversion.
bool writableAsText(const Value& v) {
    if (v.type != kString) return false;
    if (v.data.contains('\0') || v.data.contains('\n') || v.data.contains('\r')) return false;
    return QUtf8StringView(v.data).isValidUtf8();
}

void writeValue(const Value& v, QByteArray& out) {
    QByteArray line = v.name.isEmpty() ? QByteArray("@") : quote(v.name);
    line += '=';
    if (writableAsText(v)) {
        out += line + quote(v.data) + '\n';
        return;
    }
    // Only four bytes of data can be written as dword:; a type 4 value of any other length is
    // written as hex(4).
    if (v.type == kDword && v.data.size() == 4) {
        const quint32 n = qFromLittleEndian<quint32>(v.data.constData());
        out += line + "dword:" + QByteArray::number(n, 16).rightJustified(8, '0') + '\n';
        return;
    }
    line += v.type == kBinary ? QByteArray("hex:") : "hex(" + QByteArray::number(v.type, 16) + "):";
    for (qsizetype i = 0; i < v.data.size(); ++i) {
        // Each byte becomes two lowercase hex digits, with a comma after every byte except the
        // last.
        QByteArray item = QByteArray::number(quint8(v.data[i]), 16).rightJustified(2, '0');
        if (i + 1 < v.data.size()) item += ',';
        // For example, once the line holds 75 characters, the next item "ab," makes 78 and starts
        // a continuation line indented by two spaces.
        if (line.size() + item.size() > kLineWidth) {
            out += line + "\\\n";
            line = "  ";
        }
        line += item;
    }
    out += line + '\n';
}

void writeKeys(const Key& root, const QByteArray& rootName, QByteArray& out) {
    // Depth first, in the order the keys were added, with the path of the key at hand
    // grown and cut back in one buffer.
    struct Step {
        const Key* key;
        qsizetype pathSize; // the length of the parent's path
    };
    // A parent path size of -1 marks the root, whose path is the root name itself.
    std::vector<Step> todo{{&root, -1}};
    QByteArray path;
    while (!todo.empty()) {
        const Step step = todo.back();
        todo.pop_back();
        const Key& key = *step.key;
        const bool isRoot = step.pathSize < 0;
        if (isRoot) {
            path = rootName;
        } else {
            // Truncating to the parent's path length drops the previous sibling's name before this
            // key's name is appended.
            path.truncate(step.pathSize);
            path += '\\';
            path += key.name();
        }
        // A key with neither values nor subkeys still needs its section to exist; a key
        // with subkeys exists through theirs.
        if (!key.values().empty() || (!isRoot && key.children().empty())) {
            out += '[' + path + "]\n";
            for (const Value& v : key.values())
                writeValue(v, out);
            out += '\n';
        }
        // Children are pushed in reverse so that they are popped, and written, in the order they
        // were added.
        for (auto it = key.children().rbegin(); it != key.children().rend(); ++it)
            todo.push_back(Step{it->get(), path.size()});
    }
}

} // namespace

// Only ASCII letters fold; any other byte must match exactly.
bool sameName(const QByteArray& a, const QByteArray& b) {
    if (a.size() != b.size()) return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (asciiLower(a[i]) != asciiLower(b[i])) return false;
    return true;
}

Key* Key::child(const QByteArray& name) const {
    for (const auto& c : children_)
        if (sameName(c->name_, name)) return c.get();
    return nullptr;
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
        // Only the last part decides *created; once a parent is new, every key below it is new as
        // well, so this matches whether the final key was made.
        made = !next;
        if (!next) next = key->children_.emplace_back(std::make_unique<Key>(part)).get();
        key = next;
    }
    if (created) *created = made;
    return *key;
}

bool Key::removeChild(const QByteArray& name) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [&](const auto& c) { return sameName(c->name_, name); });
    if (it == children_.end()) return false;
    children_.erase(it);
    return true;
}

const Value* Key::value(const QByteArray& name) const {
    for (const Value& v : values_)
        if (sameName(v.name, name)) return &v;
    return nullptr;
}

bool Key::setValue(const QByteArray& name, std::uint32_t type, const QByteArray& data) {
    // An existing value keeps the letter case of its name and its place in the list.
    if (auto* v = const_cast<Value*>(value(name))) {
        // Same type and data counts as no change, so the caller can skip saving.
        if (v->type == type && v->data == data) return false;
        v->type = type;
        v->data = data;
        return true;
    }
    values_.push_back(Value{name, type, data});
    return true;
}

bool Key::removeValue(const QByteArray& name) {
    auto it = std::find_if(values_.begin(), values_.end(),
                           [&](const Value& v) { return sameName(v.name, name); });
    if (it == values_.end()) return false;
    values_.erase(it);
    return true;
}

Key::~Key() {
    // The subtree is taken apart one key at a time, each emptied of its children before
    // it goes, so that no destructor runs inside another.
    std::vector<std::unique_ptr<Key>> doomed = std::move(children_);
    while (!doomed.empty()) {
        std::unique_ptr<Key> key = std::move(doomed.back());
        doomed.pop_back();
        // Each key's children are moved to the list before it is destroyed, so its own destructor
        // finds nothing left to free.
        for (auto& child : key->children_)
            doomed.push_back(std::move(child));
        key->children_.clear();
    }
}

bool operator==(const Key& a, const Key& b) {
    const auto sameValue = [](const Value& x, const Value& y) {
        return x.name == y.name && x.type == y.type && x.data == y.data;
    };
    std::vector<std::pair<const Key*, const Key*>> todo{{&a, &b}};
    while (!todo.empty()) {
        const auto [x, y] = todo.back();
        todo.pop_back();
        // Here names compare exactly, letter case included, and keys and values must be in the
        // same order.
        if (x->name_ != y->name_ || x->children_.size() != y->children_.size()) return false;
        if (!std::equal(x->values_.begin(), x->values_.end(), y->values_.begin(), y->values_.end(),
                        sameValue))
            return false;
        for (std::size_t i = 0; i < x->children_.size(); ++i)
            todo.emplace_back(x->children_[i].get(), y->children_[i].get());
    }
    return true;
}

std::optional<Key> parse(const QByteArray& file, const QByteArray& rootName) {
    Parser parser(decodeFile(file), rootName);
    // The blank check runs on the decoded text, so a file holding only a byte-order mark and blank
    // lines is an empty hive too.
    if (parser.blank()) return Key();
    return parser.run();
}

QByteArray write(const Key& root, const QByteArray& rootName) {
    // The header is followed by one blank line before the first section.
    QByteArray out = kHeader4 + "\n\n";
    writeKeys(root, rootName, out);
    return out;
}

} // namespace winreg::hive
