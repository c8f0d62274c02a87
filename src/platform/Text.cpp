#include "Text.h"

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

} // namespace text
