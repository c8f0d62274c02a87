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

} // namespace text
