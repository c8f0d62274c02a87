/*
 * Holds the check-box preferences for the run and parses the text they are stored as. The
 * constructor seeds each check box from the table's design value. setValue keeps the stored value
 * and signals only on a real change. leadingNumber reads the start of a hand-typed text as a
 * rounded number, and checkBoxValue keeps that number only when it is 0 or 1.
 */
#include "Preferences.h"

#include <cmath>

const std::array<Preferences::Entry, 8>& Preferences::table() {
    // Built once, on first use. The order follows Name, so table().at(name) finds each name's own
    // row.
    static const std::array<Entry, 8> entries{{
        {AutoPlay, "AutoPlay", Kind::CheckBox, 1},
        {ContinousPlay, "ContinousPlay", Kind::CheckBox, 1},
        {LoopPlay, "LoopPlay", Kind::CheckBox, 0},
        {Resume, "Resume", Kind::CheckBox, 1},
        {UseDrive, "UseDrive", Kind::Text, 0},
        {ShowAboutWindow, "ShowAboutWindow", Kind::Text, 0},
        {Volume, "Volume", Kind::Text, 100},
        {Mute, "Mute", Kind::Text, 0},
    }};
    return entries;
}

QString Preferences::storedName(Name name) {
    return QString::fromLatin1(table().at(name).stored);
}

Preferences::Preferences(QObject* parent) : QObject(parent) {
    // Only CheckBox rows touch values_. The four slots fit only the first four names, and
    // std::array::at throws std::out_of_range for any index past them.
    for (const Entry& e : table())
        if (e.kind == Kind::CheckBox) values_.at(e.name) = e.design;
}

int Preferences::value(Name name) const {
    return values_.at(name);
}

void Preferences::setValue(Name name, int value) {
    // Writing the value already held emits nothing, so listeners react only to real changes.
    if (values_.at(name) == value) return;
    values_.at(name) = value;
    Q_EMIT valueChanged(name, value);
}

int Preferences::leadingNumber(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    const qsizetype start = i;
    // The sign counts in the number's text but needs at least one digit after it.
    if (i < text.size() && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+'))) ++i;
    const auto digits = [&] {
        const qsizetype from = i;
        while (i < text.size() && text.at(i) >= QLatin1Char('0') && text.at(i) <= QLatin1Char('9'))
            ++i;
        return i - from;
    };
    // Digits before and after the point are summed, so ".5" counts as a number while "." alone
    // does not.
    qsizetype count = digits();
    if (i < text.size() && text.at(i) == QLatin1Char('.')) {
        ++i;
        count += digits();
    }
    if (count == 0) return 0;
    // For example, " 2.6abc" skips the space, reads "2.6", and rounds it to 3, while "-0.4" rounds
    // to 0.
    return static_cast<int>(std::lround(text.mid(start, i - start).toDouble()));
}

std::optional<int> Preferences::checkBoxValue(const QString& stored) {
    if (stored.isEmpty()) return std::nullopt;
    const int number = leadingNumber(stored);
    // A stored "1.4" rounds to 1 and is taken. "2" or "-1" gives nothing, so the design value
    // stays.
    if (number == 0 || number == 1) return number;
    return std::nullopt;
}
