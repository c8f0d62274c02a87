#pragma once

#include <QByteArray>
#include <QString>

// Checks of the text files that describe a disc image, made before libcdio sees them:
// they come from anywhere, and some of what they may say crashes libcdio (a cdrdao MODE2
// track divides by zero in libcdio 2.1; a MODE2/2048 cue track crashes older releases).
// Each check throws Failure with a description the user can act on.
namespace imagesheets {

// The track modes libcdio's BIN/CUE driver reads safely.
bool cueModeSupported(const QString& mode);

// Checks a cue sheet and returns the absolute path of the one data file it names.
QString checkCueSheet(const QString& cuePath);

// Checks a cdrdao TOC file and returns its text with every data file named by its absolute
// path: libcdio 2.1 opens them relative to the working directory, not to the TOC file.
// Only images held in one data file are taken (libcdio reads all sectors from the first).
QByteArray checkTocFile(const QString& tocPath);

} // namespace imagesheets
