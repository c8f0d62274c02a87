#pragma once

#include <QString>

class QWidget;

// The program-wide file dialog.
namespace Module1 {

// The Open File command's filter: description and pattern pairs, each text ended by NUL,
// the list closed by a second NUL.
QString mediaFilter();

// Qt's name filters for such a NUL-separated list, patterns matched without regard to
// letter case.
QStringList qtNameFilters(const QString& filter);

// Runs the open dialog (mode 1) or the save dialog (any other mode) and returns the chosen
// path, "" when cancelled. On success `lastFolder` becomes the chosen file's folder with a
// trailing separator.
QString ShowFileDialog(QWidget* owner, int mode, const QString& title, const QString& initialName,
                       const QString& filter, const QString& initialFolder,
                       const QString& defaultExtension, QString& lastFolder);

} // namespace Module1
