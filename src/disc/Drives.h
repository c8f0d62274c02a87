#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Drive types as the system's drive-type query reports them.
enum DriveType : int {
    DriveUnknown = 0,
    DriveNoRootDir = 1,
    DriveRemovable = 2,
    DriveFixed = 3,
    DriveRemote = 4,
    DriveCdRom = 5,
    DriveRamDisk = 6,
};

struct Drive {
    QString root; // device path, image path or mount point
    int type = DriveUnknown;
};

// The computer's drives, standing in for drive letters: first each optical drive by its
// device path (/dev/sr0), then the image drive when it holds an image, then each mounted
// local or network file system by its mount point. Mounts of an optical drive are left
// out: the device stands for them. Everything is read afresh at each call.
class Drives {
public:
    // Where the system describes its drives; tests point these at files of their own.
    struct Sources {
        QString cdromInfo = QStringLiteral("/proc/sys/dev/cdrom/info");
        QString blockDevices = QStringLiteral("/sys/class/block");
        QString mounts = QStringLiteral("/proc/self/mounts");
        QString devices = QStringLiteral("/dev");
    };

    Drives();
    explicit Drives(Sources sources);

    QList<Drive> list() const;

    // The type of the drive whose root is `root`: DriveNoRootDir when no drive has that root.
    int driveType(const QString& root) const;

    // The optical drives' device paths, in order (/dev/sr0, /dev/sr1).
    QStringList opticalDevices() const;

    // The image drive: one disc image put in by the player; empty when it holds none.
    void setImage(const QString& imagePath);
    void clearImage() { setImage(QString()); }
    const QString& image() const { return image_; }

    // The roots read as discs: each optical device, then the image when there is one.
    // Hand them to DiscPaths::setDiscRoots after changing the image.
    QStringList discRoots() const;

private:
    struct Mount {
        QString source;
        QString point;
        QString fsType;
    };
    QList<Mount> mounts() const;
    int mountType(const Mount& m) const;
    bool isOpticalSource(const QString& source, const QStringList& optical) const;

    Sources sources_;
    QString image_;
};
