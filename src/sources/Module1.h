#pragma once

#include <QString>

class QWidget;

// The program-wide file dialog.
namespace Module1 {

// The Open File command's filter: description and pattern pairs, each text ended by NUL,
// the list closed by a second NUL. The first takes every name isMediaName() takes.
QString mediaFilter();

// Whether the name is of a kind the player plays, by its ending in any letter case: the open
// dialog's media files, the other films and sounds the player offers to the desktop (MKV,
// MOV, MP4, WebM, Ogg, FLAC, WAV, ...) and Video CD disc images.
bool isMediaName(const QString& path);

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
