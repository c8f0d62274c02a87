#pragma once

#include <QString>

class Drives;

// The Media Control Interface stand-in: the three command strings the player sends.
//   "open cdaudio alias cd wait shareable"  opens the default CD device (the first CD-ROM
//                                           drive of the drive list) under the alias cd
//   "status cd media present"               replies "true" or "false"
//   "close all"                             closes every alias
// Returns 0 on success or an error code; the reply is written only on success.
class Mci {
public:
    enum Code : int {
        Success = 0,
        UnrecognizedCommand = 261,
        InvalidDeviceName = 263, // the alias is not open
        DeviceNotFound = 275,    // no CD-ROM drive to open
    };

    explicit Mci(const Drives& drives);

    int sendString(const QString& command, QString* reply);

    // The device opened under the alias, for the program's own checks; empty when closed.
    const QString& openDevice() const { return device_; }

private:
    bool mediaPresent() const;

    const Drives& drives_;
    QString alias_;
    QString device_;
    bool imageDrive_ = false;
};
