/*
 * Converts paths between the file system's bytes and Qt text without losing any byte, and does the
 * string work on paths as plain text with "/" as the only separator. fromNative scans the bytes
 * and decodes each stretch of strict UTF-8 in one call. It turns every other byte into a lone
 * UTF-16 unit from 0xDC80 to 0xDCFF. toNative reverses this: it writes those units back as their
 * bytes and everything else as UTF-8. The URL and absolute-path helpers go through these two, so
 * Qt's own decoding is never applied to a name.
 */
#include "Paths.h"

#include <QDir>
#include <QUrl>
#include <algorithm>
#include <climits>
#include <unistd.h>

namespace paths {
namespace {

constexpr char16_t kEscapeBase = 0xDC00; // + byte 0x80-0xFF: 0xDC80-0xDCFF

bool isContinuation(unsigned char b) {
    return (b & 0xC0) == 0x80;
}

// The length of the valid UTF-8 sequence at bytes[i] (the strict form: no overlong form,
// no surrogate, nothing past U+10FFFF), or 0 when the byte there starts none.
int validSequence(const QByteArray& bytes, qsizetype i) {
    // Bytes past the end read as 0, which fails every range check below, so a sequence cut short
    // at the end gives 0 and its lead byte is escaped.
    const auto at = [&](qsizetype k) {
        return k < bytes.size() ? static_cast<unsigned char>(bytes[k]) : 0;
    };
    const unsigned char b = at(i);
    if (b < 0x80) return 1;
    // The allowed range of the second byte narrows for the first bytes that would
    // otherwise give an overlong form, a surrogate or a code point past U+10FFFF.
    unsigned char low = 0x80, high = 0xBF;
    int length = 0;
    // Continuation bytes, the lead bytes 0xC0 and 0xC1 (which could only start overlong two-byte
    // forms), and 0xF5 to 0xFF all reach the else branch and start no sequence.
    if (b >= 0xC2 && b <= 0xDF) {
        length = 2;
    } else if (b >= 0xE0 && b <= 0xEF) {
        length = 3;
        // E0 followed by 80-9F would encode a value below U+0800, and ED followed by A0-BF would
        // encode a surrogate from U+D800 to U+DFFF.
        if (b == 0xE0) low = 0xA0;
        if (b == 0xED) high = 0x9F;
    } else if (b >= 0xF0 && b <= 0xF4) {
        length = 4;
        // F0 followed by 80-8F would encode a value below U+10000, and F4 followed by 90-BF would
        // encode a value past U+10FFFF.
        if (b == 0xF0) low = 0x90;
        if (b == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    // Example: E2 82 AC has 82 within 80-BF and AC as a continuation, so its length is 3. E2 41
    // gives 0, so only the E2 is escaped and 41 is read again as ASCII.
    if (at(i + 1) < low || at(i + 1) > high) return 0;
    for (int k = 2; k < length; ++k)
        if (!isContinuation(at(i + k))) return 0;
    return length;
}

// toNative passes only code points up to U+10FFFF that are not surrogates, because it replaces
// lone surrogates by U+FFFD before calling this.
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

} // namespace

QString fromNative(const QByteArray& bytes) {
    // Runs of valid UTF-8 are decoded whole: a name may be megabytes long.
    QString out;
    // Each byte yields at most one UTF-16 unit (a four-byte sequence yields two), so reserving the
    // byte count is always enough.
    out.reserve(bytes.size());
    qsizetype i = 0;
    qsizetype runStart = 0;
    // Decodes the pending run of valid bytes [runStart, i). It must run before an escape is
    // appended so the text keeps the order of the bytes.
    const auto flush = [&] {
        if (i > runStart) out += QString::fromUtf8(bytes.constData() + runStart, i - runStart);
    };
    const char* const data = bytes.constData();
    while (i < bytes.size()) {
        if (static_cast<unsigned char>(data[i]) < 0x80) {
            ++i;
            continue;
        }
        const int length = validSequence(bytes, i);
        if (length == 0) {
            flush();
            // Example: the byte 0xFF becomes U+DCFF, and the next run starts just after it.
            out += QChar(char16_t(kEscapeBase + static_cast<unsigned char>(bytes[i])));
            runStart = ++i;
            continue;
        }
        i += length;
    }
    flush();
    return out;
}

QByteArray toNative(const QString& path) {
    // Without surrogates (escapes or pairs) the text is plain UTF-8.
    if (std::none_of(path.begin(), path.end(), [](QChar c) { return c.isSurrogate(); }))
        return path.toUtf8();
    QByteArray out;
    out.reserve(path.size());
    for (qsizetype i = 0; i < path.size(); ++i) {
        const char16_t u = path.at(i).unicode();
        // A valid pair is joined back into its code point, so a character above U+FFFF is written
        // as four UTF-8 bytes rather than as two replaced surrogates.
        if (QChar::isHighSurrogate(u) && i + 1 < path.size() &&
            QChar::isLowSurrogate(path.at(i + 1).unicode())) {
            appendUtf8(out, QChar::surrogateToUcs4(u, path.at(i + 1).unicode()));
            ++i;
        } else if (u >= kEscapeBase + 0x80 && u <= kEscapeBase + 0xFF) {
            out += char(u - kEscapeBase);
        } else if (QChar::isSurrogate(u)) {
            appendUtf8(out, QChar::ReplacementCharacter);
        } else {
            appendUtf8(out, u);
        }
    }
    return out;
}

QString fromLocalUrl(const QUrl& url) {
    if (!url.isValid() || !url.isLocalFile()) return QString();
    // The path as the URL carries it, its bytes percent-encoded: toLocalFile() would decode
    // them as UTF-8 and replace what is not.
    const QString path =
        fromNative(QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()));
    const QString host = url.host();
    return host.isEmpty() ? path : QStringLiteral("//") + host + path;
}

QUrl toLocalUrl(const QString& path) {
    // As QUrl::fromLocalFile() makes it, with the path's own bytes percent-encoded.
    QUrl url = QUrl::fromLocalFile(QStringLiteral("/"));
    // After percent-encoding every byte except "/", only ASCII is left, so fromLatin1 loses
    // nothing and the bytes reach the URL as their escapes.
    url.setPath(QString::fromLatin1(toNative(path).toPercentEncoding("/")), QUrl::TolerantMode);
    return url;
}

QString absolute(const QString& path) {
    if (path.isEmpty() || path.startsWith(separator())) return QDir::cleanPath(path);
    QByteArray here(PATH_MAX, '\0');
    // If getcwd fails, for example because the current folder is longer than PATH_MAX, the path is
    // only cleaned and stays relative.
    if (!::getcwd(here.data(), size_t(here.size()))) return QDir::cleanPath(path);
    // Cuts the buffer at its terminating zero so the filler zeros are not decoded into the name.
    here.truncate(qsizetype(qstrlen(here.constData())));
    return QDir::cleanPath(join(fromNative(here), path));
}

QChar separator() {
    return QLatin1Char('/');
}

// Example: "/mnt/cd//" gives "/mnt/cd". Both "/" and "///" give "/", because one character is
// always kept.
QString withoutTrailingSeparator(const QString& folder) {
    QString f = folder;
    while (f.size() > 1 && f.endsWith(separator()))
        f.chop(1);
    return f;
}

// Drops the name's leading separators, so join("/mnt", "/a") is "/mnt/a". An empty folder returns
// the name unchanged, leading separators included.
QString join(const QString& folder, const QString& name) {
    if (folder.isEmpty()) return name;
    QString n = name;
    while (n.startsWith(separator()))
        n.remove(0, 1);
    if (folder.endsWith(separator())) return folder + n;
    return folder + separator() + n;
}

// A path without a separator has the folder "". A path directly under the root has the folder "/",
// so "/a" gives "/".
QString folderOf(const QString& path) {
    const int i = path.lastIndexOf(separator());
    if (i < 0) return QString();
    if (i == 0) return QString(separator());
    return path.left(i);
}

// Without a separator, lastIndexOf gives -1 and the whole path is the name. A trailing separator
// gives the name "".
QString nameOf(const QString& path) {
    return path.mid(path.lastIndexOf(separator()) + 1);
}

bool same(const QString& a, const QString& b) {
    return a == b;
}

// Only lone surrogates, such as escaped bytes, become U+FFFD; a valid pair is stepped over as a
// whole.
QString shownForm(const QString& path) {
    QString out = path;
    for (qsizetype i = 0; i < out.size(); ++i) {
        const char16_t u = out.at(i).unicode();
        if (QChar::isHighSurrogate(u) && i + 1 < out.size() && out.at(i + 1).isLowSurrogate())
            ++i;
        else if (QChar::isSurrogate(u))
            out[i] = QChar(QChar::ReplacementCharacter);
    }
    return out;
}

QString displayForm(const QString& path) {
    return shownForm(path).toLower();
}

QString rootHolding(const QString& path, const QStringList& roots) {
    QString best;
    for (const QString& root : roots) {
        // A root no longer than the best so far is skipped, so the longest holding root wins;
        // among roots of equal length the first listed stays.
        if (root.isEmpty() || root.size() <= best.size()) continue;
        // The root "/" holds every absolute path, and any other root must be followed by a
        // separator, so "/mnt/cd" does not hold "/mnt/cdrom". Example: with the roots "/mnt" and
        // "/mnt/cd/" and the path "/mnt/cd/x", the result is "/mnt/cd/", spelled as listed.
        const QString r = withoutTrailingSeparator(root);
        const bool holds =
            path == r || (r == QString(separator()) ? path.startsWith(separator())
                                                    : path.startsWith(r + separator()));
        if (holds) best = root;
    }
    return best;
}

} // namespace paths
