#include "DiscReader.h"

#include "CdioSupport.h"
#include "ImageSheets.h"
#include "IsoRecords.h"
#include "NeroImage.h"
#include "RegularFile.h"
#include "platform/Failure.h"
#include "platform/NativeFiles.h"
#include "platform/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <cdio/bytesex.h>
#include <cdio/cdio.h>
#include <cdio/iso9660.h>
#include <cdio/xa.h>
#include <cerrno>
#include <mutex>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

constexpr qint64 isoBlock = ISO_BLOCKSIZE;                // 2048
constexpr qint64 form2Data = M2F2_SECTOR_SIZE;            // 2324
constexpr qint64 mode2Sector = M2RAW_SECTOR_SIZE;         // 2336: subheader, data, EDC
constexpr qint64 subheaderBytes = CDIO_CD_SUBHEADER_SIZE; // 8
// Sectors read per libcdio call: large enough for sequential playback, small enough that
// a seek does not read much it throws away.
constexpr qint64 batchSectors = 32;
// libcdio allocates what a folder's record says the folder holds before it reads it, and
// counts that in 32 bits (2.1 overflows at 4 GiB). No real folder comes near this size.
constexpr qint64 maxFolderBytes = 16 * 1024 * 1024;

enum class Kind { Device, Cue, Bin, Nrg, Toc, Iso };

std::atomic<qint64> folderSectors{0};
std::atomic<qint64> discOpens{0};

// Staging folders are named after the process that made them, so that one left behind by a
// process that was killed can be told from one in use and removed by the next.
const QString stagingPrefix = QStringLiteral("orvane-player-staging-");

QString stagingTemplate() {
    return QDir(QDir::tempPath())
        .filePath(stagingPrefix + QString::number(::getpid()) + QStringLiteral("-XXXXXX"));
}

Kind kindOf(const QString& source) {
    const QString suffix = QFileInfo(source).suffix().toLower();
    if (suffix == QLatin1String("cue")) return Kind::Cue;
    if (suffix == QLatin1String("bin")) return Kind::Bin;
    if (suffix == QLatin1String("nrg")) return Kind::Nrg;
    if (suffix == QLatin1String("toc")) return Kind::Toc;
    if (suffix == QLatin1String("iso")) return Kind::Iso;
    struct stat st {};
    const QByteArray native = paths::toNative(source);
    if (source.startsWith(QLatin1String("/dev/")) ||
        (::stat(native.constData(), &st) == 0 && S_ISBLK(st.st_mode)))
        return Kind::Device;
    throw Failure(
        QCoreApplication::translate("DiscReader", "%1 is neither a disc drive nor a disc image.")
            .arg(source));
}

// The name a listing shows: without the ";1" version and without the dot that ISO 9660
// puts after a name that has no extension.
QString shownName(const char* discName) {
    QString name = QString::fromUtf8(discName);
    const int version = name.indexOf(QLatin1Char(';'));
    if (version >= 0) name.truncate(version);
    if (name.endsWith(QLatin1Char('.'))) name.chop(1);
    return name;
}

QStringList components(const QString& path) {
    return path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
}

} // namespace

struct DiscReader::Impl {
    QString source;
    Kind kind = Kind::Device;
    CdIo_t* cdio = nullptr;
    iso9660_t* iso = nullptr;
    // Rewritten sheets handed to libcdio live here while the handle is open.
    std::unique_ptr<QTemporaryDir> staging;
    qint64 endLsn = -1; // first sector past the disc; -1 when unknown
    qint64 batch = batchSectors;
    QStringList files; // what an image is read from
    // An assertion libcdio failed on this handle; nothing is read through it afterwards.
    QString inconsistency;

    ~Impl() {
        if (cdio) cdio_destroy(cdio);
        if (iso) iso9660_close(iso);
    }

    struct Node {
        QByteArray discName; // the name libcdio knows it by; a folder's whole path in walk()
        DiscEntry entry;
        Extent extent;
    };

    // The root folder as the volume descriptor records it; libcdio reads nothing for it.
    Node root() {
        usable();
        iso9660_stat_t* s = cdio ? iso9660_fs_stat(cdio, "/") : iso9660_ifs_stat(iso, "/");
        if (s && !noAssertionFailed()) iso9660_stat_free(std::exchange(s, nullptr));
        usable();
        if (!s)
            throw unreadable(QCoreApplication::translate("DiscReader", "no ISO 9660 file system"));
        Node node;
        node.discName = "/";
        node.entry.folder = true;
        node.extent.lsn = s->lsn;
        node.extent.size = qint64(s->size);
        iso9660_stat_free(s);
        return node;
    }

    // A damaged image may record a folder of gigabytes, one past the end of the disc, or
    // records that libcdio would read past; such a folder is not handed to libcdio (see
    // maxFolderBytes and IsoRecords.h).
    void checkFolder(const Node& folder) {
        const auto damaged = [&] {
            return unreadable(QCoreApplication::translate("DiscReader", "damaged folder %1")
                                  .arg(QString::fromUtf8(folder.discName)));
        };
        const qint64 sectors = (folder.extent.size + isoBlock - 1) / isoBlock;
        if (folder.extent.size > maxFolderBytes || folder.extent.lsn < 0 ||
            (endLsn >= 0 && folder.extent.lsn + sectors > endLsn))
            throw damaged();
        if (sectors == 0) return;
        QByteArray bytes(sectors * isoBlock, '\0');
        readSectors(folder.extent.lsn, sectors, false, bytes.data());
        folderSectors += sectors;
        if (!isorecords::folderIsSound(bytes)) throw damaged();
    }

    // Whether libcdio kept to its own assertions since the last look; the first one it
    // failed is kept, and the handle is not used again.
    bool noAssertionFailed() {
        const QString failed = cdiosupport::takeFailedAssertion();
        if (!failed.isEmpty() && inconsistency.isEmpty()) inconsistency = failed;
        return inconsistency.isEmpty();
    }

    // Throws when libcdio failed an assertion on this handle: our log handler returns where
    // libcdio's own would abort, and libcdio carries on with what it found inconsistent.
    void usable() {
        if (noAssertionFailed()) return;
        cdiosupport::takeLastMessage(); // the assertion itself, said below
        throw unreadable(
            QCoreApplication::translate("DiscReader", "libcdio found it inconsistent: %1")
                .arg(inconsistency));
    }

    Failure unreadable(const QString& what) const {
        if (kind == Kind::Device)
            return Failure(QCoreApplication::translate("DiscReader", "The device is not ready."));
        QString text = QCoreApplication::translate("DiscReader", "The disc image %1 cannot be read")
                           .arg(source);
        if (!what.isEmpty()) text += QStringLiteral(" (%1)").arg(what);
        const QString detail = cdiosupport::takeLastMessage();
        if (!detail.isEmpty()) text += QStringLiteral(": ") + detail;
        return Failure(text + QLatin1Char('.'));
    }

    QString stagedPath(const QString& name) {
        if (!staging) {
            static std::once_flag swept;
            std::call_once(swept, [] { DiscReader::removeStaleStaging(); });
            staging = std::make_unique<QTemporaryDir>(stagingTemplate());
            if (!staging->isValid())
                throw Failure(
                    QCoreApplication::translate("DiscReader", "Cannot make a temporary folder: %1")
                        .arg(staging->errorString()));
        }
        return staging->filePath(name);
    }

    void writeStaged(const QString& path, const QByteArray& text) {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(text) != text.size())
            throw Failure(QCoreApplication::translate("DiscReader", "Cannot write %1: %2")
                              .arg(path, f.errorString()));
    }

    // The checked sheet goes to libcdio beside a link to the data file: libcdio 2.1 reads the
    // file named like the sheet whatever the FILE line says.
    void openCue(const QString& cuePath) {
        const imagesheets::CueSheet sheet = imagesheets::checkCueSheet(cuePath);
        files << cuePath << sheet.dataFile;
        const QString handed = stagedPath(QStringLiteral("disc.cue"));
        writeStaged(handed, sheet.text);
        const QByteArray link =
            paths::toNative(stagedPath(QString::fromLatin1(imagesheets::kHandedDataName)));
        if (::symlink(paths::toNative(sheet.dataFile).constData(), link.constData()) != 0)
            throw Failure(QCoreApplication::translate("DiscReader", "Cannot link %1 for reading.")
                              .arg(sheet.dataFile));
        cdio = cdio_open(paths::toNative(handed).constData(), DRIVER_BINCUE);
    }

    void open() {
        cdiosupport::init();
        cdiosupport::takeLastMessage();
        cdiosupport::takeFailedAssertion();
        kind = kindOf(source);
        // A drive may take seconds to answer: only images wait for one another.
        std::unique_lock<std::mutex> opening;
        if (kind != Kind::Device) opening = cdiosupport::openingLock();
        if (kind != Kind::Device) {
            RegularFile::require(
                source, QCoreApplication::translate("DiscReader", "The disc image %1").arg(source));
            files << source;
        }
        switch (kind) {
        case Kind::Cue:
            openCue(source);
            break;
        case Kind::Bin: {
            // The sheet of the same name, in its own letter case if it has another.
            const QString folder = paths::folderOf(paths::absolute(source));
            const QString name = paths::nameOf(source);
            const QString sheet = nativefiles::nameInAnyCase(
                folder, name.left(name.lastIndexOf(QLatin1Char('.'))) + QStringLiteral(".cue"));
            // A folder is no sheet; anything else is checked as a sheet is when opened.
            if (sheet.isEmpty() || nativefiles::status(paths::join(folder, sheet)).isFolder)
                throw Failure(
                    QCoreApplication::translate("DiscReader", "There is no cue sheet beside %1.")
                        .arg(source));
            openCue(paths::join(folder, sheet));
            break;
        }
        case Kind::Toc: {
            const QString handed = stagedPath(QStringLiteral("disc.toc"));
            QString data;
            writeStaged(handed, imagesheets::checkTocFile(source, &data));
            files << data;
            cdio = cdio_open(paths::toNative(handed).constData(), DRIVER_CDRDAO);
            // libcdio 2.1's cdrdao driver garbles all but single-sector Mode 2 reads.
            batch = 1;
            break;
        }
        case Kind::Nrg:
            try {
                neroimage::check(source);
            } catch (const Failure& f) {
                throw unreadable(f.description());
            }
            cdio = cdio_open(paths::toNative(source).constData(), DRIVER_NRG);
            break;
        case Kind::Device:
            cdio = cdio_open(paths::toNative(source).constData(), DRIVER_DEVICE);
            break;
        case Kind::Iso:
            iso = iso9660_open_ext(paths::toNative(source).constData(), ISO_EXTENSION_ALL);
            usable();
            if (!iso)
                throw unreadable(
                    QCoreApplication::translate("DiscReader", "no ISO 9660 file system"));
            endLsn = nativefiles::status(source).size / isoBlock;
            return;
        }
        usable();
        if (!cdio) throw unreadable(QString());
        // Long names of data discs come from the Joliet tree when there is one; a disc
        // without an ISO 9660 file system fails later, when a folder is read.
        iso9660_fs_read_superblock(cdio, ISO_EXTENSION_ALL);
        const lsn_t last = cdio_get_disc_last_lsn(cdio);
        usable();
        endLsn = last == CDIO_INVALID_LSN ? -1 : last;
    }

    // The entries of a folder found by walk() (or the root).
    std::vector<Node> readdir(const Node& folder) {
        checkFolder(folder);
        const QByteArray& discPath = folder.discName;
        CdioList_t* list = cdio ? iso9660_fs_readdir(cdio, discPath.constData())
                                : iso9660_ifs_readdir(iso, discPath.constData());
        if (list && !noAssertionFailed()) iso9660_filelist_free(std::exchange(list, nullptr));
        usable();
        if (!list)
            throw unreadable(QCoreApplication::translate("DiscReader", "folder %1")
                                 .arg(QString::fromUtf8(discPath)));
        std::vector<Node> nodes;
        for (CdioListNode_t* n = _cdio_list_begin(list); n; n = _cdio_list_node_next(n)) {
            const auto* s = static_cast<const iso9660_stat_t*>(_cdio_list_node_data(n));
            if (!s) continue; // libcdio lists a record it cannot read as nothing
            const QByteArray raw(s->filename);
            if (raw.isEmpty() || raw == "." || raw == "..") continue;
            Node node;
            node.discName = raw;
            node.entry.name = shownName(s->filename);
            node.entry.folder = s->type == iso9660_stat_s::_STAT_DIR;
            // Form 2 sectors only exist on a CD image or drive; a plain .iso holds 2048
            // bytes a sector whatever the attributes say.
            node.extent.form2 = cdio && s->b_xa && !node.entry.folder &&
                                (uint16_from_be(s->xa.attributes) & XA_ATTR_MODE2FORM2);
            node.extent.lsn = s->lsn;
            node.extent.size = node.extent.form2
                                   ? (qint64(s->size) + isoBlock - 1) / isoBlock * form2Data
                                   : qint64(s->size);
            node.entry.size = node.entry.folder ? 0 : node.extent.size;
            nodes.push_back(std::move(node));
        }
        iso9660_filelist_free(list);
        return nodes;
    }

    // Walks the path one name at a time, matching names without regard to letter case
    // (iso9660_fs_stat only knows the exact or the lower-cased translated name).
    std::optional<Node> walk(const QString& path) {
        Node current = root();
        const QStringList names = components(path);
        for (const QString& name : names) {
            if (!current.entry.folder) return std::nullopt;
            const std::vector<Node> nodes = readdir(current);
            const auto it = std::find_if(nodes.begin(), nodes.end(), [&](const Node& n) {
                return n.entry.name.compare(name, Qt::CaseInsensitive) == 0;
            });
            if (it == nodes.end()) return std::nullopt;
            const QByteArray parent = current.discName;
            current = *it;
            current.discName = parent + it->discName + '/';
        }
        return current;
    }

    void readSectors(qint64 lsn, qint64 count, bool form2, char* out) {
        usable();
        if (lsn < 0 || (endLsn >= 0 && lsn + count > endLsn))
            throw unreadable(
                QCoreApplication::translate("DiscReader", "sector %1 lies past the end of the disc")
                    .arg(lsn + count - 1));
        if (iso) {
            const long got = iso9660_iso_seek_read(iso, out, lsn_t(lsn), long(count));
            usable();
            if (got != long(count * isoBlock))
                throw unreadable(QCoreApplication::translate("DiscReader", "sector %1").arg(lsn));
            return;
        }
        const driver_return_code_t rc =
            form2 ? cdio_read_mode2_sectors(cdio, out, lsn_t(lsn), true, uint32_t(count))
                  : cdio_read_data_sectors(cdio, out, lsn_t(lsn), isoBlock, uint32_t(count));
        usable();
        if (rc != DRIVER_OP_SUCCESS)
            throw unreadable(QCoreApplication::translate("DiscReader", "sector %1").arg(lsn));
    }
};

DiscReader::DiscReader(const QString& source) : d(std::make_unique<Impl>()) {
    d->source = source;
    ++discOpens;
    d->open();
}

DiscReader::~DiscReader() = default;

const QString& DiscReader::source() const {
    return d->source;
}

const QStringList& DiscReader::files() const {
    return d->files;
}

QByteArray DiscReader::volumeStamp() {
    QByteArray stamp(isoBlock, '\0');
    d->readSectors(ISO_PVD_SECTOR, 1, false, stamp.data());
    return stamp + QByteArray::number(d->endLsn);
}

qint64 DiscReader::folderSectorsRead() {
    return folderSectors;
}

qint64 DiscReader::opensMade() {
    return discOpens;
}

void DiscReader::removeStaleStaging() {
    const QDir temp(QDir::tempPath());
    const QStringList names =
        temp.entryList({stagingPrefix + QLatin1Char('*')},
                       QDir::Dirs | QDir::Hidden | QDir::NoSymLinks | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        bool ok = false;
        const qint64 pid =
            name.mid(stagingPrefix.size()).section(QLatin1Char('-'), 0, 0).toLongLong(&ok);
        if (!ok || pid <= 0 || pid == ::getpid()) continue;
        const QString path = temp.filePath(name);
        struct stat st {};
        if (::lstat(paths::toNative(path).constData(), &st) != 0 || !S_ISDIR(st.st_mode) ||
            st.st_uid != ::getuid())
            continue;
        // Only a folder whose process is gone: a live one (or one of another user's, which
        // kill() may not signal) keeps its staging.
        if (::kill(pid_t(pid), 0) == 0 || errno != ESRCH) continue;
        QDir(path).removeRecursively();
    }
}

bool DiscReader::isImageName(const QString& path) {
    static const QStringList suffixes = {"cue", "bin", "nrg", "toc", "iso"};
    return suffixes.contains(QFileInfo(path).suffix(), Qt::CaseInsensitive);
}

QList<DiscEntry> DiscReader::list(const QString& folder) {
    const std::optional<Impl::Node> node = d->walk(folder);
    if (!node || !node->entry.folder)
        throw Failure(QCoreApplication::translate("DiscReader", "There is no folder %1 on %2.")
                          .arg(folder, d->source));
    QList<DiscEntry> entries;
    for (const Impl::Node& n : d->readdir(*node))
        entries << n.entry;
    return entries;
}

std::optional<DiscEntry> DiscReader::find(const QString& path) {
    if (components(path).isEmpty()) d->readdir(d->root()); // the root counts only when readable
    const std::optional<Impl::Node> node = d->walk(path);
    if (!node) return std::nullopt;
    return node->entry;
}

DiscReader::Extent DiscReader::extent(const QString& path) {
    const std::optional<Impl::Node> node = d->walk(path);
    if (!node || node->entry.folder)
        throw Failure(QCoreApplication::translate("DiscReader", "There is no file %1 on %2.")
                          .arg(path, d->source));
    return node->extent;
}

DiscReader::Place DiscReader::placeOf(const Extent& e) {
    const qint64 perSector = e.form2 ? form2Data : isoBlock;
    return {e.lsn, (e.size + perSector - 1) / perSector, perSector};
}

DiscReader::Place DiscReader::place(const QString& path) {
    return placeOf(extent(path));
}

QByteArray DiscReader::readSmallFile(const QString& path, qint64 maxBytes) {
    const Extent e = extent(path);
    if (e.size > maxBytes)
        throw Failure(
            QCoreApplication::translate("DiscReader", "The file %1 on %2 is larger than %3 bytes.")
                .arg(path, d->source)
                .arg(maxBytes));
    QByteArray bytes(e.size, Qt::Uninitialized);
    readData(e, 0, bytes.data(), e.size);
    return bytes;
}

void DiscReader::readData(const Extent& e, qint64 offset, char* out, qint64 size) {
    const qint64 dataPerSector = e.form2 ? form2Data : isoBlock;
    const qint64 rawPerSector = e.form2 ? mode2Sector : isoBlock;
    const qint64 skip = e.form2 ? subheaderBytes : 0;
    std::vector<char> buffer;
    while (size > 0) {
        const qint64 sector = offset / dataPerSector;
        qint64 within = offset % dataPerSector;
        const qint64 count =
            std::min(d->batch, (within + size + dataPerSector - 1) / dataPerSector);
        buffer.resize(size_t(count * rawPerSector));
        d->readSectors(e.lsn + sector, count, e.form2, buffer.data());
        for (qint64 i = 0; i < count && size > 0; ++i) {
            const qint64 n = std::min(size, dataPerSector - within);
            std::copy_n(buffer.data() + i * rawPerSector + skip + within, n, out);
            out += n;
            offset += n;
            size -= n;
            within = 0;
        }
    }
}
