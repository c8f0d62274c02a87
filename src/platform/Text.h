#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// Small text checks for the sheets, listings and stored values the player reads. Plain
// loops: these run on every drive refresh, where compiling a regular expression each time
// cost more than the work.
namespace text {

// Whether `s` is `minDigits` to `maxDigits` ASCII digits and nothing else.
bool isDigits(QStringView s, qsizetype minDigits, qsizetype maxDigits);

// The words of `s`, split at any run of white space.
QStringList words(const QString& s);

// `s` cut to at most `limit` characters by taking out its middle, marked by "…": the start
// and the end of a long name tell more than either alone. Never splits a surrogate pair.
QString elideMiddle(const QString& s, qsizetype limit);

// Each line of `s` longer than `limit` characters cut in its middle as above.
QString elideLines(const QString& s, qsizetype limit);

// A time in media as the player shows it, "m:ss" (minutes run on past the hour); 0:00 for
// what is no time.
QString clock(double seconds);

} // namespace text
