/*
 * Builds the drive list from the system files named in Sources: optical drives from the cdrom info
 * file and the block-device folder, then the image set by the player, then the mounts file, each
 * mount typed by its file system and the sysfs "removable" flag. The only state kept between calls
 * is the image path, so each query rereads these files and sees drives as they are now.
 */
#include "Drives.h"

#include "platform/NativeFiles.h"
#include "platform/Paths.h"
#include "platform/Text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <algorithm>

namespace {

// A mount of any of these types is DriveRemote, whatever its source.
const QSet<QString> networkTypes = {
    "nfs", "nfs4", "cifs",      "smb3",           "smbfs", "ncpfs",       "fuse.sshfs",  "sshfs",
    "afs", "ceph", "glusterfs", "fuse.glusterfs", "davfs", "fuse.davfs2", "fuse.rclone", "9p"};

// These are checked before virtualTypes, so tmpfs and ramfs come out as DriveRamDisk; list() then
// leaves them out, since it keeps only fixed, removable and remote drives.
const QSet<QString> memoryTypes = {"tmpfs", "ramfs"};

// File systems that hold no user files, or only the system's own (snap packages).
const QSet<QString> virtualTypes = {
    "proc",      "sysfs",       "devtmpfs",        "devpts",      "cgroup",
    "cgroup2",   "securityfs",  "debugfs",         "tracefs",     "pstore",
    "bpf",       "configfs",    "fusectl",         "mqueue",      "hugetlbfs",
    "autofs",    "binfmt_misc", "efivarfs",        "rpc_pipefs",  "nsfs",
    "selinuxfs", "squashfs",    "fuse.gvfsd-fuse", "fuse.portal", "fuse.lxcfs",
    "tmpfs",     "ramfs"};

// Local file systems whose source is not a /dev path.
const QSet<QString> localTypesWithoutDevice = {"zfs", "btrfs", "virtiofs"};

// /proc/self/mounts writes a space, tab, newline and backslash in octal (\040); the other
// bytes of a path are as they are, which need not be valid UTF-8.
QString unescapeMountField(const QByteArray& field) {
    // Example: "a\040b" gives "a b": the three digits 040 read as octal 32. A backslash without
    // three octal digits after it, or with a value over 255, is copied unchanged.
    QByteArray out;
    for (qsizetype i = 0; i < field.size(); ++i) {
        if (field.at(i) == '\\' && i + 3 < field.size()) {
            bool ok = false;
            const int code = field.mid(i + 1, 3).toInt(&ok, 8);
            if (ok && code < 256) {
                out += char(code);
                i += 3;
                continue;
            }
        }
        out += field.at(i);
    }
    return paths::fromNative(out);
}

// "sr12" gives 12; used only to sort drives by number.
int driveNumber(const QString& name) {
    return name.mid(2).toInt();
}

QString readText(const QString& path) {
    QFile f(path);
    // A missing or unreadable file gives an empty string, so callers see no lines and no flag.
    if (!f.open(QIODevice::ReadOnly)) return QString();
    return QString::fromLocal8Bit(f.readAll());
}

} // namespace

Drives::Drives() = default;

Drives::Drives(Sources sources) : sources_(std::move(sources)) {}

QStringList Drives::opticalDevices() const {
    // Accepts "sr" followed by digits, their count within the bounds text::isDigits is given.
    const auto srName = [](const QString& w) {
        return w.startsWith(QLatin1String("sr")) && text::isDigits(QStringView(w).mid(2), 1, 9);
    };
    QStringList names;
    // Names come from both the info file and the block folder, each kept once, so a drive listed
    // by only one source still appears.
    const QStringList lines = readText(sources_.cdromInfo).split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        if (!line.startsWith(QLatin1String("drive name:"))) continue;
        for (const QString& w : text::words(line.mid(int(qstrlen("drive name:")))))
            if (srName(w) && !names.contains(w)) names << w;
    }
    const QStringList block =
        QDir(sources_.blockDevices).entryList(QDir::AllEntries | QDir::System);
    for (const QString& w : block)
        if (srName(w) && !names.contains(w)) names << w;
    // The cdrom info file lists the newest drive first; list them as sr0, sr1, ...
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return driveNumber(a) < driveNumber(b); });
    QStringList devices;
    for (const QString& n : names)
        devices << paths::join(sources_.devices, n);
    return devices;
}

void Drives::setImage(const QString& imagePath) {
    image_ = imagePath;
}

QStringList Drives::discRoots() const {
    QStringList roots = opticalDevices();
    if (!image_.isEmpty()) roots << image_;
    return roots;
}

QList<Drives::Mount> Drives::mounts() const {
    QList<Mount> out;
    QFile file(sources_.mounts);
    if (!file.open(QIODevice::ReadOnly)) return out;
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (const QByteArray& line : lines) {
        // Fields are source, mount point and type; removing empty fields lets repeated spaces
        // through, and a blank line has fewer than three fields and is skipped.
        QList<QByteArray> f = line.split(' ');
        f.removeAll(QByteArray());
        if (f.size() < 3) continue;
        out << Mount{unescapeMountField(f.at(0)), unescapeMountField(f.at(1)),
                     QString::fromUtf8(f.at(2))};
    }
    return out;
}

bool Drives::isOpticalSource(const QString& source, const QStringList& optical) const {
    if (optical.contains(source)) return true;
    // /dev/cdrom and the like are links to the device.
    const QString real = QFileInfo(source).canonicalFilePath();
    // A source that is no existing path (such as "proc") has no canonical path and is not optical.
    if (real.isEmpty()) return false;
    for (const QString& dev : optical)
        if (QFileInfo(dev).canonicalFilePath() == real) return true;
    return false;
}

int Drives::mountType(const Mount& m) const {
    if (networkTypes.contains(m.fsType)) return DriveRemote;
    if (memoryTypes.contains(m.fsType)) return DriveRamDisk;
    // An overlay on "/" is the root of a container and counts as local.
    const bool overlayRoot = m.fsType == QLatin1String("overlay") && m.point == QLatin1String("/");
    const bool local =
        overlayRoot || localTypesWithoutDevice.contains(m.fsType) ||
        (m.source.startsWith(QLatin1String("/dev/")) && !virtualTypes.contains(m.fsType));
    if (!local) return DriveUnknown;
    // A partition's "removable" flag sits on its disk, one level up in sysfs.
    QString device = QFileInfo(m.source).canonicalFilePath();
    if (device.isEmpty()) device = m.source;
    const QString node = paths::join(sources_.blockDevices, paths::nameOf(device));
    QString flag = readText(paths::join(node, QStringLiteral("removable")));
    if (flag.isEmpty() && QFileInfo::exists(paths::join(node, QStringLiteral("partition"))))
        flag = readText(paths::join(QFileInfo(QFileInfo(node).canonicalFilePath()).path(),
                                    QStringLiteral("removable")));
    // A flag that cannot be read counts as a fixed drive.
    return flag.trimmed() == QLatin1String("1") ? DriveRemovable : DriveFixed;
}

QList<Drive> Drives::list() const {
    QList<Drive> drives;
    const QStringList optical = opticalDevices();
    for (const QString& dev : optical)
        drives << Drive{dev, DriveCdRom};
    if (!image_.isEmpty()) drives << Drive{image_, DriveCdRom};

    // One entry per mount point, where it first appears; the last mount there decides.
    const QList<Mount> all = mounts();
    // points and latest run in step: the same index is the same mount point.
    QStringList points;
    QList<Mount> latest;
    for (const Mount& m : all) {
        const int at = points.indexOf(m.point);
        if (at < 0) {
            points << m.point;
            latest << m;
        } else {
            latest[at] = m;
        }
    }
    for (const Mount& m : latest) {
        if (isOpticalSource(m.source, optical)) continue;
        const int type = mountType(m);
        // Optical, RAM-disk and unknown mounts are no drives here.
        if (type != DriveFixed && type != DriveRemovable && type != DriveRemote) continue;
        // Single files bound over others (containers do this) are no drives.
        const nativefiles::Status point = nativefiles::status(m.point);
        if (point.exists && !point.isFolder) continue;
        drives << Drive{m.point, type};
    }
    return drives;
}

int Drives::driveType(const QString& root) const {
    // Without the trailing separator, "/mnt/" matches the mount point "/mnt".
    const QString r = paths::withoutTrailingSeparator(root);
    if (r.isEmpty()) return DriveNoRootDir;
    const QStringList optical = opticalDevices();
    if (optical.contains(r) || (!image_.isEmpty() && r == image_)) return DriveCdRom;
    const QList<Mount> all = mounts();
    // Searching from the end lets the last mount at a point decide, as in list().
    for (auto it = all.crbegin(); it != all.crend(); ++it) {
        if (it->point != r) continue;
        if (isOpticalSource(it->source, optical)) return DriveCdRom;
        return mountType(*it);
    }
    return DriveNoRootDir;
}
