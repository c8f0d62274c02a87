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

// The name the sheet handed to libcdio gives its data file: libcdio 2.1 reads the file
// named like the sheet (disc.cue -> disc.bin) whatever the FILE line says.
inline constexpr char kHandedDataName[] = "disc.bin";

struct CueSheet {
    QString dataFile; // the absolute path of the one data file the sheet names
    QByteArray text;  // the sheet to hand to libcdio: what it reads safely, naming the
                      // data file kHandedDataName
};

// Checks a cue sheet. The sheet handed over holds only the statements that place sectors
// (FILE, TRACK, INDEX, PREGAP), each in the form libcdio reads without fault.
CueSheet checkCueSheet(const QString& cuePath);

// Checks a cdrdao TOC file and returns the text to hand to libcdio: the statements that
// place sectors, each in the form libcdio reads without fault, with the data file named by
// its absolute path (libcdio 2.1 opens it relative to the working directory, not to the TOC
// file). Only images held in one data file are taken (libcdio reads all sectors from the
// first). `dataPath`, when given, receives the absolute path of that data file.
QByteArray checkTocFile(const QString& tocPath, QString* dataPath = nullptr);

} // namespace imagesheets
