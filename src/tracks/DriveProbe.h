#pragma once

#include "core/PlayerParts.h"
#include <QCoreApplication>
#include <QString>

class DriveListModel;
class Drives;
class Mci;
struct MainMenu;
class QWidget;
struct PlayerState;
struct ProgramValues;

// Finds the drives, chooses the one the Video CD commands use, and asks whether a disc is
// ready in the CD device.
class DriveProbe {
    Q_DECLARE_TR_FUNCTIONS(DriveProbe)

public:
    // `window` owns the messages; the menu's Play Video CD command is enabled when a CD-ROM
    // drive is found; `values` gets the open dialog's start folder.
    DriveProbe(const PlayerParts& parts, ProgramValues& values, DriveListModel& driveList,
               Drives& drives, Mci& mci)
        : window_(parts.window), state_(parts.state), values_(values), driveList_(driveList),
          menu_(parts.menu), drives_(drives), mci_(mci) {}

    void FillDriveList();
    void FindCdDrive(bool prompt);
    // Throws Failure when the device's answer cannot be read.
    bool CheckCdMedia(bool prompt);

    // What a file named like a disc image (.cue, .bin, .nrg, .toc, .iso) holds. Such a file
    // plays as a disc or not at all: handed to the engine as a file, a sheet our checks
    // refuse would be read by the engine's own parser.
    struct ImageCheck {
        bool image = false;   // named like a disc image
        bool videoCd = false; // readable, with a Video CD track folder
        QString refusal;      // why an image cannot be played; "" for a Video CD
    };
    ImageCheck checkImage(const QString& path) const;

    // Whether a file is a disc image whose file system holds a Video CD track folder.
    bool isVideoCdImage(const QString& path) const { return checkImage(path).videoCd; }

    // The Video CD image that holds the file `path` names below it (/x/a.cue for
    // /x/a.cue/MPEGAV/AVSEQ01.DAT), whether or not it is in the image drive; "" for none.
    QString imageHolding(const QString& path) const;

    // Puts a disc image into the image drive, lists the drives again and searches the CD
    // drives again (the image drive is one), and makes the image drive the chosen one.
    void insertImage(const QString& imagePath);

    // Whether the chosen drive is a CD-ROM drive.
    bool chosenIsCdRom() const;
    // The chosen drive's root; "" when none is chosen.
    QString chosenRoot() const;

private:
    QWidget* window_;
    const PlayerState& state_;
    ProgramValues& values_;
    DriveListModel& driveList_;
    const MainMenu& menu_;
    Drives& drives_;
    Mci& mci_;
};
