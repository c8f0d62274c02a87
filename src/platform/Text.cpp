/*
 * Small string helpers: a digit check, splitting into words, cutting long text in its middle, and
 * formatting times as m:ss.
 */
#include "Text.h"

#include <cmath>

namespace text {

bool isDigits(QStringView s, qsizetype minDigits, qsizetype maxDigits) {
    if (s.size() < minDigits || s.size() > maxDigits) return false;
    for (QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    return true;
}

QStringList words(const QString& s) {
    return s.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

QString elideMiddle(const QString& s, qsizetype limit) {
    if (s.size() <= limit) return s;
    const QChar ellipsis(0x2026);
    // One character is kept for the ellipsis, and the head gets the smaller half: a limit of 8
    // gives a head of 3 and a tail of 4. Dropping a half of a surrogate pair at either cut can
    // make the result shorter than the limit.
    qsizetype head = qMax<qsizetype>(0, (limit - 1) / 2);
    qsizetype tail = qMax<qsizetype>(0, limit - 1 - head);
    if (head > 0 && s.at(head - 1).isHighSurrogate()) --head;
    if (tail > 0 && s.at(s.size() - tail).isLowSurrogate()) --tail;
    return s.left(head) + ellipsis + s.right(tail);
}

QString elideLines(const QString& s, qsizetype limit) {
    if (s.size() <= limit) return s;
    QString out;
    qsizetype start = 0;
    // The <= makes a trailing newline yield a final empty line, so the number of lines stays the
    // same.
    while (start <= s.size()) {
        qsizetype end = s.indexOf(QLatin1Char('\n'), start);
        if (end < 0) end = s.size();
        if (start > 0) out += QLatin1Char('\n');
        out += elideMiddle(s.mid(start, end - start), limit);
        start = end + 1;
    }
    return out;
}

QString clock(double seconds) {
    // Negative, NaN and infinite times count as 0, and fractions are cut off: 125.9 gives "2:05".
    const long total = std::isfinite(seconds) && seconds > 0 ? static_cast<long>(seconds) : 0;
    return QStringLiteral("%1:%2").arg(total / 60).arg(total % 60, 2, 10, QChar(u'0'));
}

} // namespace text
