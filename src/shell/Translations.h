#pragma once

#include <QLocale>

// The player's texts and Qt's own (dialog buttons, the file dialog) in the language of
// `locale`, the user's by default; English, the texts' own language, where no translation
// is there. A second call replaces the first's.
namespace translations {
void install(const QLocale& locale = QLocale());
} // namespace translations
