#include "HiveTree.h"

#include <QUtf8StringView>
#include <QtEndian>
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

// The registry export text: reading it into a Key tree and writing one back.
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

bool isHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool allHex(const QByteArray& s) {
    return std::all_of(s.begin(), s.end(), isHexDigit);
}

void appendUtf8(QByteArray& out, char32_t c) {
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

// Version 5 files hold the strings given as hex in UTF-16; the 8-bit side sees UTF-8. A
// lone surrogate keeps its code unit: 0xDC80-0xDCFF are the bytes 0x80-0xFF that the
// player holds that way (src/platform/Paths.h), any other is written out as UTF-8 would
// spell it, so that nothing becomes "?" on the way. A last odd byte is no code unit.
QByteArray utf16ToUtf8(const QByteArray& bytes) {
    QByteArray out;
    out.reserve(bytes.size() + bytes.size() / 2);
    const qsizetype units = bytes.size() / 2;
    const auto unit = [&](qsizetype i) {
        return qFromLittleEndian<char16_t>(bytes.constData() + 2 * i);
    };
    for (qsizetype i = 0; i < units; ++i) {
        const char16_t u = unit(i);
        if (QChar::isHighSurrogate(u) && i + 1 < units && QChar::isLowSurrogate(unit(i + 1))) {
            appendUtf8(out, QChar::surrogateToUcs4(u, unit(i + 1)));
            ++i;
        } else if (u >= 0xDC80 && u <= 0xDCFF) {
            out += char(u - 0xDC00);
        } else {
            appendUtf8(out, u);
        }
    }
    return out;
}

QByteArray decodeFile(const QByteArray& file) {
    if (file.startsWith("\xFF\xFE")) return utf16ToUtf8(file.mid(2));
    if (file.startsWith("\xEF\xBB\xBF")) return file.mid(3);
    return file;
}

// Reads a quoted text starting at s[i] == '"', with \\ and \" escapes; a backslash before
// any other character stands for itself, as hand-written paths often have it.
bool readQuoted(const QByteArray& s, qsizetype& i, QByteArray* out) {
    ++i;
    qsizetype plain = i; // the start of the text not yet copied
    while (i < s.size()) {
        const char c = s[i];
        if (c == '\\' && i + 1 < s.size() && (s[i + 1] == '\\' || s[i + 1] == '"')) {
            out->append(s.constData() + plain, i - plain);
            out->append(s[i + 1]);
            i += 2;
            plain = i;
        } else if (c == '"') {
            out->append(s.constData() + plain, i - plain);
            ++i;
            return true;
        } else {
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

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return c - 'A' + 10;
}

// "xx,xx,..." in one pass: items of one or two hex digits, blanks around them, a comma
// after the last allowed.
bool parseHexList(const QByteArray& body, QByteArray* out) {
    const char* p = body.constData();
    const char* const end = p + body.size();
    out->reserve(out->size() + body.size() / 3 + 1);
    const auto skipBlanks = [&] {
        while (p < end && isBlank(*p))
            ++p;
    };
    skipBlanks();
    if (p == end) return true;
    for (;;) {
        skipBlanks();
        int digits = 0;
        int byte = 0;
        while (p < end && isHexDigit(*p) && digits < 3) {
            byte = byte * 16 + hexDigit(*p++);
            ++digits;
        }
        if (digits == 0 || digits > 2) return false;
        out->append(char(byte));
        skipBlanks();
        if (p == end) return true;
        if (*p++ != ',') return false;
        skipBlanks();
        if (p == end) return true; // a trailing comma
    }
}

class Parser {
public:
    Parser(const QByteArray& text, const QByteArray& rootName)
        : lines_(text.split('\n')), rootName_(rootName) {}

    std::optional<Key> run() {
        if (!readHeader()) return std::nullopt;
        while (at_ < lines_.size()) {
            const QByteArray line = lines_[at_++].trimmed();
            if (line.isEmpty()) continue;
            if (line.startsWith(';')) {
                comments_ << line;
                continue;
            }
            bool ok = false;
            if (line.startsWith('['))
                ok = section(line);
            else if (line.startsWith('"') || line.startsWith('@'))
                ok = value(line);
            if (!ok) return std::nullopt;
        }
        endSection();
        return std::move(root_);
    }

    // A file holding nothing but blank lines is an empty hive, not a damaged one.
    bool blank() const {
        return std::all_of(lines_.begin(), lines_.end(), [](const QByteArray& l) {
            return std::all_of(l.begin(), l.end(), isBlank);
        });
    }

private:
    bool readHeader() {
        while (at_ < lines_.size()) {
            const QByteArray line = lines_[at_++].trimmed();
            if (line.isEmpty()) continue;
            if (line.startsWith(';')) {
                comments_ << line;
                continue;
            }
            unicode_ = line == kHeader5;
            return unicode_ || line == kHeader4;
        }
        return false;
    }

    // Comments above a section header end the section before it (or the file's head).
    void endSection() {
        if (comments_.isEmpty()) return;
        (current_ && current_ != &root_ ? current_ : &root_)->addComments(comments_);
        comments_.clear();
    }

    bool section(const QByteArray& line) {
        if (!line.endsWith(']')) return false;
        endSection();
        QByteArrayList path = line.mid(1, line.size() - 2).split('\\');
        if (!sameName(path.takeFirst(), rootName_)) return false;
        if (std::any_of(path.begin(), path.end(), [](const QByteArray& p) { return p.isEmpty(); }))
            return false;
        current_ = &root_.make(path);
        return true;
    }

    bool value(const QByteArray& line) {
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
            store(name, kString, text);
            return true;
        }
        const QByteArray lower = data.left(6).toLower();
        if (lower.startsWith("dword:")) {
            const QByteArray digits = data.mid(6).trimmed();
            if (digits.isEmpty() || digits.size() > 8 || !allHex(digits)) return false;
            QByteArray bytes(4, '\0');
            qToLittleEndian<quint32>(digits.toUInt(nullptr, 16), bytes.data());
            store(name, kDword, bytes);
            return true;
        }
        std::uint32_t type = kBinary;
        qsizetype bodyAt = 0;
        if (lower.startsWith("hex:")) {
            bodyAt = 4;
        } else if (lower.startsWith("hex(")) {
            const qsizetype close = data.indexOf("):");
            const QByteArray digits = data.mid(4, close - 4);
            if (close < 0 || digits.isEmpty() || digits.size() > 8 || !allHex(digits)) return false;
            type = digits.toUInt(nullptr, 16);
            bodyAt = close + 2;
        } else {
            return false;
        }
        QByteArray body = data.mid(bodyAt);
        while (body.endsWith('\\')) {
            const QByteArray next = at_ < lines_.size() ? lines_[at_++].trimmed() : QByteArray();
            if (next.isEmpty()) return false; // the data breaks off
            body.chop(1);
            body += next;
        }
        QByteArray bytes;
        if (!parseHexList(body, &bytes)) return false;
        const bool text = type == kString || type == kExpandString || type == kMultiString;
        if (unicode_ && text && bytes.size() % 2 == 0) bytes = utf16ToUtf8(bytes);
        store(name, type, bytes);
        return true;
    }

    void store(const QByteArray& name, std::uint32_t type, const QByteArray& data) {
        current_->setValue(name, type, data);
        if (comments_.isEmpty()) return;
        current_->addValueComments(name, comments_);
        comments_.clear();
    }

    QByteArrayList lines_;
    QByteArray rootName_;
    qsizetype at_ = 0;
    bool unicode_ = false;
    Key root_;
    Key* current_ = nullptr;
    QByteArrayList comments_; // waiting for the value or section they belong to
};

bool writableAsText(const Value& v) {
    if (v.type != kString) return false;
    if (v.data.contains('\0') || v.data.contains('\n') || v.data.contains('\r')) return false;
    return QUtf8StringView(v.data).isValidUtf8();
}

void writeComments(const QByteArrayList& lines, QByteArray& out) {
    for (const QByteArray& line : lines)
        out += line + '\n';
}

void writeValue(const Value& v, QByteArray& out) {
    writeComments(v.comments, out);
    out += v.name.isEmpty() ? QByteArray("@") : quote(v.name);
    out += '=';
    if (writableAsText(v)) {
        out += quote(v.data);
        out += '\n';
        return;
    }
    if (v.type == kDword && v.data.size() == 4) {
        const quint32 n = qFromLittleEndian<quint32>(v.data.constData());
        out += "dword:" + QByteArray::number(n, 16).rightJustified(8, '0') + '\n';
        return;
    }
    out += v.type == kBinary ? QByteArray("hex:") : "hex(" + QByteArray::number(v.type, 16) + "):";
    // Straight into the output, wrapped as regedit wraps it: three characters a byte, and
    // a line break of four ("\\\n  ") at most every 25 bytes.
    out.reserve(out.size() + v.data.size() * 3 + v.data.size() / 6 + 2);
    static const char digits[] = "0123456789abcdef";
    qsizetype lineStart = out.lastIndexOf('\n') + 1;
    for (qsizetype i = 0; i < v.data.size(); ++i) {
        const bool last = i + 1 == v.data.size();
        const qsizetype itemSize = last ? 2 : 3;
        if (out.size() - lineStart + itemSize > kLineWidth) {
            out += "\\\n  ";
            lineStart = out.size() - 2;
        }
        const auto byte = quint8(v.data[i]);
        out += digits[byte >> 4];
        out += digits[byte & 15];
        if (!last) out += ',';
    }
    out += '\n';
}

void writeKeys(const Key& root, const QByteArray& rootName, QByteArray& out) {
    // Depth first, in the order the keys were added, with the path of the key at hand
    // grown and cut back in one buffer.
    struct Step {
        const Key* key;
        qsizetype pathSize; // the length of the parent's path
    };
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
            path.truncate(step.pathSize);
            path += '\\';
            path += key.name();
        }
        // A key with neither values nor subkeys still needs its section to exist; a key
        // with subkeys exists through theirs.
        if (!key.values().empty() ||
            (!isRoot && (key.children().empty() || !key.comments().empty()))) {
            out += '[' + path + "]\n";
            for (const Value& v : key.values())
                writeValue(v, out);
            // The root's comments head the file.
            if (!isRoot) writeComments(key.comments(), out);
            out += '\n';
        }
        for (auto it = key.children().rbegin(); it != key.children().rend(); ++it)
            todo.push_back(Step{it->get(), path.size()});
    }
}

} // namespace

std::optional<Key> parse(const QByteArray& file, const QByteArray& rootName) {
    Parser parser(decodeFile(file), rootName);
    if (parser.blank()) return Key();
    return parser.run();
}

QByteArray write(const Key& root, const QByteArray& rootName) {
    QByteArray out = kHeader4 + "\n";
    writeComments(root.comments(), out);
    out += '\n';
    writeKeys(root, rootName, out);
    return out;
}

} // namespace winreg::hive
