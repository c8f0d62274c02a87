#include "PlaybackControl.h"

#include "DiscFile.h"
#include "DiscPaths.h"
#include "DiscReader.h"
#include "RegularFile.h"
#include "platform/Failure.h"

#include <QCoreApplication>
#include <algorithm>
#include <mutex>

namespace pbc {
namespace {

// INFO.VCD or INFO.SVD (one sector).
constexpr int kInfoSize = 2048;
constexpr int kInfoOffsetMultiplier = 51;
constexpr int kInfoListIds = 52;
constexpr int kInfoSegments = 54;
constexpr int kInfoSegmentTable = 56;
constexpr int kMaxSegments = 1980;
// LOT.VCD: two reserved bytes, then one 16-bit offset for each list id.
constexpr int kMaxListIds = 32767;
// PSD.VCD's descriptor types and their fixed parts.
constexpr quint8 kPlayList = 0x10;
constexpr quint8 kSelectionList = 0x18;
constexpr quint8 kExtendedSelectionList = 0x1a;
constexpr quint8 kEndList = 0x1f;
constexpr int kPlayListHeader = 14;
constexpr int kSelectionHeader = 20;
constexpr int kEndListSize = 8;
// Offsets that lead nowhere: disabled, and the two multi-default forms of a default (the
// second with the number keys off).
constexpr quint16 kFirstSpecialOffset = 0xfffd;
constexpr quint16 kMultiDefaultNoNumbers = 0xfffd;
constexpr quint16 kMultiDefault = 0xfffe;
// Files larger than these are no playback control files; nothing larger is read.
constexpr qint64 kMaxLotBytes = 2 + 2 * qint64(kMaxListIds) + 2048;
constexpr qint64 kMaxPsdBytes = 256 * 2048;

quint16 be16(const QByteArray& b, int at) {
    return quint16((quint8(b.at(at)) << 8) | quint8(b.at(at + 1)));
}

QByteArray readWhole(const QString& root, const QString& inside, qint64 limit, bool optional) {
    const QString path = root + QLatin1Char('/') + inside;
    const auto missing = [&] {
        return Failure(
            QCoreApplication::translate("PlaybackControl", "The disc has no %1.").arg(inside));
    };
    QByteArray bytes;
    if (DiscPaths::splitDiscPath(root)) {
        if (!DiscPaths::isFile(path)) {
            if (optional) return {};
            throw missing();
        }
        DiscFile file(root, inside);
        const qint64 size = std::min(file.size(), limit);
        bytes.resize(size);
        const qint64 got = file.read(0, bytes.data(), size);
        bytes.truncate(got);
        return bytes;
    }
    // A disc copied to a folder keeps its letter case, whatever it is.
    const QString folder = DiscPaths::findName(root, inside.section(QLatin1Char('/'), 0, 0));
    const QString name = folder.isEmpty()
                             ? QString()
                             : DiscPaths::findName(root + QLatin1Char('/') + folder,
                                                   inside.section(QLatin1Char('/'), 1));
    if (name.isEmpty()) {
        if (optional) return {};
        throw missing();
    }
    // Anything but a regular file (a FIFO would wait for a writer for ever) is refused.
    try {
        const RegularFile file(root + QLatin1Char('/') + folder + QLatin1Char('/') + name);
        return file.readAt(0, std::min(file.size(), limit));
    } catch (const Failure&) {
        if (optional) return {};
        throw;
    }
}

// What load() gave for each disc seen, while the disc stays the same: the walk asks at every
// change of what plays (a still each time it shows), and reading an image afresh opens it.
struct Loaded {
    QByteArray stamp;
    std::optional<PlaybackControl> control;
    QString failure;
};
constexpr qsizetype kMaxLoaded = 8;
std::mutex loadedMutex;
QHash<QString, Loaded> loaded; // by disc root

PlaybackControl loadFromDisc(const QString& root) {
    // A Video CD's set when the disc has one, else a Super Video CD's.
    FileSet files = FileSet::VideoCd;
    const auto path = [&](const char* stem) {
        return files == FileSet::SuperVideoCd
                   ? QStringLiteral("SVCD/%1.SVD").arg(QLatin1String(stem))
                   : QStringLiteral("VCD/%1.VCD").arg(QLatin1String(stem));
    };
    QByteArray info = readWhole(root, path("INFO"), kInfoSize, true);
    if (info.isEmpty()) {
        files = FileSet::SuperVideoCd;
        info = readWhole(root, path("INFO"), kInfoSize, true);
        if (info.isEmpty()) {
            // Neither: the message names the Video CD's.
            files = FileSet::VideoCd;
            info = readWhole(root, path("INFO"), kInfoSize, false);
        }
    }
    const QByteArray lot = readWhole(root, path("LOT"), kMaxLotBytes, false);
    const QByteArray psd = readWhole(root, path("PSD"), kMaxPsdBytes, false);
    const QByteArray entries = readWhole(root, path("ENTRIES"), 2048, true);
    PlaybackControl control(info, lot, psd, entries, files);
    control.listOfId(1); // a disc whose first list is unreadable offers no menu
    return control;
}

} // namespace

PlayItem PlayItem::fromRaw(int raw) {
    PlayItem item;
    item.raw = raw;
    if (raw >= 2 && raw <= 99) {
        item.kind = Track;
        item.number = raw;
    } else if (raw >= 100 && raw <= 599) {
        item.kind = Entry;
        item.number = raw - 99;
    } else if (raw >= 1000 && raw <= 2979) {
        item.kind = Segment;
        item.number = raw - 999;
    }
    return item;
}

QString PlayItem::describe() const {
    switch (kind) {
    case Track:
        return QCoreApplication::translate("PlaybackControl", "track %1").arg(number);
    case Entry:
        return QCoreApplication::translate("PlaybackControl", "entry point %1").arg(number);
    case Segment:
        return QCoreApplication::translate("PlaybackControl", "segment item %1").arg(number);
    case Nothing:
        break;
    }
    return QCoreApplication::translate("PlaybackControl", "nothing");
}

int waitMilliseconds(int raw) {
    if (raw <= 0) return 0;
    if (raw <= 60) return raw * 1000;
    if (raw <= 254) return ((raw - 60) * 10 + 60) * 1000;
    return -1;
}

QString PlaybackControl::fileName(const char* stem) const {
    return QLatin1String(stem) + QLatin1String(files_ == FileSet::SuperVideoCd ? ".SVD" : ".VCD");
}

// INFO.SVD, LOT.SVD and PSD.SVD are laid out as their Video CD namesakes (vcdimager writes
// the same offset multiplier, 8, at the same byte); a segment's content byte adds subtitle
// streams in its top two bits, which leave its picture kind as it is, and a selection list
// goes on after its choices with the screen areas of a pointer's picks, which we leave.
PlaybackControl::PlaybackControl(const QByteArray& info, const QByteArray& lot,
                                 const QByteArray& psd, const QByteArray& entries, FileSet files)
    : files_(files) {
    if (info.size() < kInfoSegmentTable)
        throw Failure(
            QCoreApplication::translate("PlaybackControl", "The disc's %1 is cut short (%2 bytes).")
                .arg(fileName("INFO"))
                .arg(info.size()));
    const QByteArray id = info.left(8);
    super_ = id == "SUPERVCD" || id == "HQ-VCD  ";
    if (id != "VIDEO_CD" && !super_)
        throw Failure(
            QCoreApplication::translate("PlaybackControl", "The disc's %1 is not a Video CD's.")
                .arg(fileName("INFO")));
    multiplier_ = quint8(info.at(kInfoOffsetMultiplier));
    if (multiplier_ == 0)
        throw Failure(QCoreApplication::translate("PlaybackControl",
                                                  "The disc's %1 gives no offset multiplier.")
                          .arg(fileName("INFO")));

    const int segmentCount = std::min<int>(be16(info, kInfoSegments), kMaxSegments);
    const int tableEnd = std::min<int>(int(info.size()), kInfoSize);
    for (int i = 0; i < segmentCount && kInfoSegmentTable + i < tableEnd; ++i) {
        const int video = (quint8(info.at(kInfoSegmentTable + i)) >> 2) & 0x7;
        const bool still = video == 1 || video == 2 || video == 5 || video == 6;
        const bool motion = video == 3 || video == 7;
        segments_ << (still    ? SegmentPicture::Still
                      : motion ? SegmentPicture::Motion
                               : SegmentPicture::None);
    }

    if (lot.size() < 4)
        throw Failure(
            QCoreApplication::translate("PlaybackControl", "The disc's %1 is cut short (%2 bytes).")
                .arg(fileName("LOT"))
                .arg(lot.size()));
    const int listIds = std::min<int>(be16(info, kInfoListIds), kMaxListIds);
    const int inLot = int((std::min<qint64>(lot.size(), kMaxLotBytes) - 2) / 2);
    for (int i = 0; i < std::min(listIds, inLot); ++i) {
        const quint16 raw = be16(lot, 2 + 2 * i);
        lotOffsets_ << (raw >= kFirstSpecialOffset ? -1 : int(raw) * multiplier_);
    }

    psd_ = psd.left(kMaxPsdBytes);
    if (psd_.isEmpty())
        throw Failure(QCoreApplication::translate("PlaybackControl", "The disc's %1 is empty.")
                          .arg(fileName("PSD")));
    if (lotOffsets_.isEmpty() || lotOffsets_.first() < 0)
        throw Failure(
            QCoreApplication::translate("PlaybackControl", "The disc's %1 names no first list.")
                .arg(fileName("LOT")));

    // Damaged entry points leave only the items that name them unplayable.
    if (!entries.isEmpty()) {
        try {
            entries_ = entry_points::parse(entries);
        } catch (const Failure&) {
        }
    }
}

std::optional<int> PlaybackControl::reference(quint16 raw) const {
    if (raw >= kFirstSpecialOffset) return std::nullopt;
    return int(raw) * multiplier_;
}

List PlaybackControl::listAt(int offset) const {
    const auto damaged = [&](const QString& why) {
        return Failure(QCoreApplication::translate("PlaybackControl",
                                                   "The disc's menu list at byte %1 of %2 %3.")
                           .arg(offset)
                           .arg(fileName("PSD"), why));
    };
    if (offset < 0 || offset >= psd_.size())
        throw damaged(QCoreApplication::translate("PlaybackControl",
                                                  "lies past the end of the file (%1 bytes)")
                          .arg(psd_.size()));
    const auto need = [&](qint64 bytes) {
        if (offset + bytes > psd_.size())
            throw damaged(
                QCoreApplication::translate(
                    "PlaybackControl", "is cut short: it needs %1 bytes, the file ends after %2")
                    .arg(bytes)
                    .arg(psd_.size() - offset));
    };
    const auto at16 = [&](int k) { return be16(psd_, offset + k); };
    const auto at8 = [&](int k) { return quint8(psd_.at(offset + k)); };

    List list;
    list.offset = offset;
    const quint8 type = at8(0);
    if (type == kEndList) {
        // Its other bytes (the next disc, a picture to show) do not change what we do.
        list.kind = List::End;
        return list;
    }
    if (type == kPlayList) {
        need(kPlayListHeader);
        list.kind = List::Play;
        const int count = at8(1);
        need(kPlayListHeader + 2 * qint64(count));
        list.lid = at16(2) & 0x7fff;
        list.previous = reference(at16(4));
        list.next = reference(at16(6));
        list.back = reference(at16(8));
        list.wait = at8(12);
        list.autoWait = at8(13);
        for (int i = 0; i < count; ++i)
            list.items << PlayItem::fromRaw(at16(kPlayListHeader + 2 * i));
        return list;
    }
    if (type == kSelectionList || type == kExtendedSelectionList) {
        need(kSelectionHeader);
        list.kind = List::Selection;
        const int count = at8(2);
        need(kSelectionHeader + 2 * qint64(count));
        list.firstNumber = at8(3);
        list.lid = at16(4) & 0x7fff;
        list.previous = reference(at16(6));
        list.next = reference(at16(8));
        list.back = reference(at16(10));
        list.defaultList = reference(at16(12));
        list.defaultByEntry = at16(12) == kMultiDefault || at16(12) == kMultiDefaultNoNumbers;
        list.numbersChoose = at16(12) != kMultiDefaultNoNumbers;
        list.timeoutList = reference(at16(14));
        list.timeoutWait = at8(16);
        list.loopCount = at8(17) & 0x7f;
        list.jumpAfterItem = (at8(17) & 0x80) != 0;
        list.item = PlayItem::fromRaw(at16(18));
        for (int i = 0; i < count; ++i)
            list.choices << reference(at16(kSelectionHeader + 2 * i));
        return list;
    }
    throw damaged(
        QCoreApplication::translate("PlaybackControl", "is of no known kind (type %1)").arg(type));
}

List PlaybackControl::listOfId(int lid) const {
    if (lid < 1 || lid > lotOffsets_.size() || lotOffsets_.at(lid - 1) < 0)
        throw Failure(
            QCoreApplication::translate("PlaybackControl", "The disc's %1 has no list %2.")
                .arg(fileName("LOT"))
                .arg(lid));
    return listAt(lotOffsets_.at(lid - 1));
}

SegmentPicture PlaybackControl::segmentPicture(int segment) const {
    if (segment < 1 || segment > segments_.size()) return SegmentPicture::None;
    return segments_.at(segment - 1);
}

Entry PlaybackControl::entry(int number) const {
    if (number < 1 || number > entries_.size())
        throw Failure(
            QCoreApplication::translate("PlaybackControl", "The disc's %1 has no entry point %2.")
                .arg(fileName("ENTRIES"))
                .arg(number));
    return entries_.at(number - 1);
}

PlaybackControl PlaybackControl::load(const QString& root) {
    // An image or a device is kept by its stamp; a copied disc's files are read each time,
    // which opens no image.
    const QByteArray stamp =
        DiscPaths::splitDiscPath(root) ? DiscPaths::discStamp(root) : QByteArray();
    if (!stamp.isEmpty()) {
        const std::lock_guard lock(loadedMutex);
        const auto kept = loaded.constFind(root);
        if (kept != loaded.cend() && kept->stamp == stamp) {
            if (kept->control) return *kept->control;
            throw Failure(kept->failure);
        }
    }
    Loaded result{stamp, std::nullopt, QString()};
    try {
        result.control = loadFromDisc(root);
    } catch (const Failure& f) {
        result.failure = f.description();
    }
    // A device's read errors may pass; an image's bytes say the same each time.
    if (!stamp.isEmpty() && (result.control || DiscReader::isImageName(root))) {
        const std::lock_guard lock(loadedMutex);
        if (loaded.size() >= kMaxLoaded) loaded.clear();
        loaded.insert(root, result);
    }
    if (!result.control) throw Failure(result.failure);
    return *result.control;
}

bool PlaybackControl::present(const QString& root) {
    if (root.isEmpty()) return false;
    try {
        load(root);
        return true;
    } catch (const Failure&) {
        return false;
    }
}

} // namespace pbc
