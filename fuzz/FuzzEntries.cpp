#include "FuzzEntries.h"

#include "disc/DiscFile.h"
#include "disc/DiscReader.h"
#include "disc/FileList.h"
#include "disc/ImageSheets.h"
#include "disc/NeroImage.h"
#include "disc/PlaybackControl.h"
#include "disc/ProgramStream.h"
#include "discmenu/PbcNavigator.h"
#include "platform/Failure.h"
#include "registry/HiveTree.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <optional>
#include <vector>

namespace fuzzentry {

namespace {

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// One folder for the whole process; the files in it are replaced for every input.
const QTemporaryDir& workFolder() {
    static const QTemporaryDir dir;
    return dir;
}

// --- hive ---

const QByteArray kRoot = QByteArrayLiteral("HKEY_CURRENT_USER");

// --- disc ---

enum class ImageKind { Iso, Bin, Cue, Toc, Nrg };

constexpr qint64 kRawSector = 2352;
// The BIN file a fuzzed cue sheet or TOC file names: blank sectors, enough for a few
// tracks and the sector numbers that sheets use.
constexpr qint64 kCompanionSectors = 64;
// Bounds on the work done for one input, so that a tree that loops (a folder entry
// pointing back at its parent) or a huge file only costs a little.
constexpr int kMaxDepth = 3;
constexpr int kMaxListings = 16;
constexpr int kMaxFileReads = 8;
constexpr qint64 kHeadBytes = 64 * 1024;
constexpr qint64 kTailBytes = 4096;

const QByteArray kFixedCue = QByteArrayLiteral("FILE \"disc.bin\" BINARY\n"
                                               "  TRACK 01 MODE2/2352\n"
                                               "    INDEX 01 00:00:00\n");

QString describe(const QString& what, const QString& path) {
    return QStringLiteral("%1: %2").arg(path.isEmpty() ? QStringLiteral("(root)") : path, what);
}

class DiscExplorer {
public:
    DiscExplorer(QString source, DiscReader& reader)
        : source_(std::move(source)), reader_(reader) {}

    // Lists the folder and checks every entry in it; returns what went wrong or "".
    QString folder(const QString& path, int depth) {
        if (listings_++ >= kMaxListings || depth > kMaxDepth) return {};
        const QList<DiscEntry> entries = reader_.list(path);
        for (const DiscEntry& e : entries) {
            // A damaged tree may hold names that no path can spell, or one name twice in
            // two letter cases; a look-up cannot tell which of those it should find.
            if (e.name.isEmpty() || e.name.contains(QLatin1Char('/'))) continue;
            const auto sameName = [&](const DiscEntry& o) {
                return o.name.compare(e.name, Qt::CaseInsensitive) == 0;
            };
            if (std::count_if(entries.begin(), entries.end(), sameName) > 1) continue;

            const QString p = path.isEmpty() ? e.name : path + QLatin1Char('/') + e.name;
            const std::optional<DiscEntry> found = reader_.find(p);
            if (!found) return describe(QStringLiteral("listed but not found"), p);
            if (found->folder != e.folder || found->size != e.size)
                return describe(QStringLiteral("the look-up differs from the listing"), p);
            const QString problem = e.folder ? folder(p, depth + 1) : file(p, e.size);
            if (!problem.isEmpty()) return problem;
        }
        return {};
    }

private:
    QString file(const QString& path, qint64 size) {
        if (reads_++ >= kMaxFileReads) return {};
        try {
            DiscFile f(source_, path);
            if (f.size() != size)
                return describe(
                    QStringLiteral("opened with size %1, listed with %2").arg(f.size()).arg(size),
                    path);
            std::vector<char> buf(static_cast<size_t>(kHeadBytes));
            const qint64 head = std::min(size, kHeadBytes);
            if (f.read(0, buf.data(), kHeadBytes) != head)
                return describe(QStringLiteral("the first read is short"), path);
            const qint64 tailAt = std::max<qint64>(0, size - kTailBytes);
            if (f.read(tailAt, buf.data(), kTailBytes) != size - tailAt)
                return describe(QStringLiteral("the last read is short"), path);
            if (f.read(size, buf.data(), 1) != 0)
                return describe(QStringLiteral("a read at the end gives data"), path);
        } catch (const Failure&) {
            // Sectors past the end of a damaged image: reported, not read.
        }
        return {};
    }

    QString source_;
    DiscReader& reader_;
    int listings_ = 0;
    int reads_ = 0;
};

QString openAndExplore(const QString& source) {
    try {
        DiscReader reader(source);
        DiscExplorer explorer(source, reader);
        return explorer.folder(QString(), 0);
    } catch (const Failure&) {
        return {}; // a damaged image that says so is what we want
    }
}

// --- wildcard ---

constexpr int kMaxNames = 8;
constexpr int kMaxNameBytes = 200;

bool isAscii(const QString& s) {
    return std::all_of(s.begin(), s.end(), [](QChar c) { return c.unicode() < 128; });
}

// "*" matches any run of characters, "?" exactly one, anything else itself without regard
// to letter case (ASCII only: the caller checks that both sides are ASCII). Worked out by a
// table over prefixes, not by the file list's scan, so the two cannot share a mistake:
// after pattern character i, matched[j] says whether the pattern so far matches the
// first j characters of the name.
bool wildMatch(const QString& pattern, const QString& name) {
    const QString p = pattern.toLower();
    const QString n = name.toLower();
    std::vector<char> matched(static_cast<size_t>(n.size()) + 1, 0);
    matched[0] = 1;
    for (const QChar c : p) {
        std::vector<char> next(matched.size(), 0);
        if (c == QLatin1Char('*')) next[0] = matched[0];
        for (size_t j = 1; j < matched.size(); ++j) {
            if (c == QLatin1Char('*'))
                next[j] = matched[j] || next[j - 1];
            else
                next[j] = matched[j - 1] && (c == QLatin1Char('?') || c == n[qsizetype(j) - 1]);
        }
        matched.swap(next);
    }
    return matched.back();
}

// The file list's pattern as a user of a Windows file list box knows it.
bool patternMatches(const QString& pattern, const QString& name) {
    for (const QString& part : pattern.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        QString w = part.trimmed();
        if (w.isEmpty()) continue;
        if (w == QLatin1String("*.*")) w = QStringLiteral("*");
        if (wildMatch(w, name)) return true;
    }
    return false;
}

// The order of the file list: by name without regard to letter case, then exactly.
bool listedBefore(const QString& a, const QString& b) {
    const int c = a.compare(b, Qt::CaseInsensitive);
    return c != 0 ? c < 0 : a < b;
}

} // namespace

QString hive(const QByteArray& input) {
    const std::optional<winreg::hive::Key> tree = winreg::hive::parse(input, kRoot);
    if (!tree) return {};
    const QByteArray text = winreg::hive::write(*tree, kRoot);
    const std::optional<winreg::hive::Key> again = winreg::hive::parse(text, kRoot);
    if (!again)
        return QStringLiteral("the written hive does not parse:\n") + QString::fromUtf8(text);
    if (!(*again == *tree))
        return QStringLiteral("the written hive reads back different:\n") + QString::fromUtf8(text);
    if (winreg::hive::write(*again, kRoot) != text)
        return QStringLiteral("writing the hive again gives another text");
    return {};
}

QString writeDiscImage(const QByteArray& input) {
    const QTemporaryDir& dir = workFolder();
    if (input.isEmpty() || !dir.isValid()) return {};
    const auto at = [&](const char* name) { return dir.filePath(QString::fromLatin1(name)); };
    for (const char* name : {"disc.iso", "disc.bin", "disc.cue", "disc.toc", "disc.nrg"})
        QFile::remove(at(name));

    const QByteArray body = input.mid(1);
    const QByteArray companion(int(kCompanionSectors * kRawSector), '\0');
    switch (ImageKind(quint8(input[0]) % 5)) {
    case ImageKind::Iso:
        return writeFile(at("disc.iso"), body) ? at("disc.iso") : QString();
    case ImageKind::Bin:
        // Opened by its BIN name: the reader finds the sheet beside it.
        return writeFile(at("disc.bin"), body) && writeFile(at("disc.cue"), kFixedCue)
                   ? at("disc.bin")
                   : QString();
    case ImageKind::Cue:
        return writeFile(at("disc.bin"), companion) && writeFile(at("disc.cue"), body)
                   ? at("disc.cue")
                   : QString();
    case ImageKind::Toc:
        return writeFile(at("disc.bin"), companion) && writeFile(at("disc.toc"), body)
                   ? at("disc.toc")
                   : QString();
    case ImageKind::Nrg:
        return writeFile(at("disc.nrg"), body) ? at("disc.nrg") : QString();
    }
    return {};
}

QString disc(const QByteArray& input) {
    if (input.isEmpty()) return {};
    const QString source = writeDiscImage(input);
    if (source.isEmpty()) return QStringLiteral("cannot write the image");
    // The sheet checks on their own as well as through the reader.
    try {
        if (source.endsWith(QLatin1String(".cue")))
            imagesheets::checkCueSheet(source);
        else if (source.endsWith(QLatin1String(".toc")))
            imagesheets::checkTocFile(source);
        else if (source.endsWith(QLatin1String(".nrg")))
            neroimage::check(source);
    } catch (const Failure&) {
    }
    return openAndExplore(source);
}

QString wildcard(const QByteArray& input) {
    const QTemporaryDir& base = workFolder();
    if (!base.isValid()) return QStringLiteral("no temporary folder");
    const QString folder = base.filePath(QStringLiteral("list"));
    QDir(folder).removeRecursively();
    if (!QDir().mkpath(folder)) return QStringLiteral("cannot make %1").arg(folder);

    const QList<QByteArray> lines = input.split('\n');
    const QString pattern = QString::fromUtf8(lines.first());
    QStringList names;
    for (qsizetype i = 1; i < lines.size() && names.size() < kMaxNames; ++i) {
        const QString name = QString::fromUtf8(lines[i]);
        const QByteArray native = QFile::encodeName(name);
        if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") ||
            name.contains(QLatin1Char('/')) || name.contains(QChar(0)) ||
            native.size() > kMaxNameBytes || names.contains(name))
            continue;
        if (writeFile(folder + QLatin1Char('/') + name, {})) names << name;
    }

    FileList list;
    try {
        list.setFolder(folder);
        list.setPattern(pattern);
    } catch (const Failure& f) {
        return QStringLiteral("the folder cannot be listed: ") + f.description();
    }
    const QStringList& entries = list.entries();
    if (!std::is_sorted(entries.begin(), entries.end(), listedBefore))
        return QStringLiteral("the entries are not in order: ") +
               entries.join(QLatin1String(" | "));
    for (const QString& e : entries)
        if (!names.contains(e) || e.startsWith(QLatin1Char('.')))
            return QStringLiteral("\"%1\" is listed but is no visible file").arg(e);
    if (!isAscii(pattern)) return {};
    for (const QString& name : names) {
        if (!isAscii(name) || name.startsWith(QLatin1Char('.'))) continue;
        const bool expected = patternMatches(pattern, name);
        if (entries.contains(name) != expected)
            return QStringLiteral("pattern \"%1\" %2 \"%3\"")
                .arg(pattern, expected ? QStringLiteral("leaves out") : QStringLiteral("takes"),
                     name);
    }
    return {};
}

QString pbc(const QByteArray& input) {
    if (input.size() < 4) return {};
    const auto length = [&](int at) {
        return (int(quint8(input.at(at))) << 8) | int(quint8(input.at(at + 1)));
    };
    const QByteArray rest = input.mid(4);
    const int infoLength = std::min<int>(length(0), int(rest.size()));
    const int lotLength = std::min<int>(length(2), int(rest.size()) - infoLength);
    // Copies of their own, so that a read past one file's end is not a read of the next.
    const QByteArray info(rest.constData(), infoLength);
    const QByteArray lot(rest.constData() + infoLength, lotLength);
    const QByteArray psd(rest.constData() + infoLength + lotLength,
                         rest.size() - infoLength - lotLength);
    std::optional<pbc::PlaybackControl> control;
    try {
        control.emplace(info, lot, psd);
    } catch (const Failure& f) {
        return f.description().isEmpty() ? QStringLiteral("a refusal without a reason") : QString();
    }
    for (int lid = 1; lid <= std::min(control->listCount(), 256); ++lid) {
        try {
            const pbc::List list = control->listOfId(lid);
            if (list.offset < 0) return QStringLiteral("list %1 at a negative offset").arg(lid);
        } catch (const Failure& f) {
            if (f.description().isEmpty())
                return QStringLiteral("list %1 failed silently").arg(lid);
        }
    }
    PbcNavigator walk(*control);
    PbcNavigator::Step step = walk.start();
    // Stills shown one after another with no wait between them (nor a moving item, nor a
    // key) pass no time: a list they have left must never come round again, nor one list
    // show more of them than a list holds items.
    QSet<int> leftLists;
    int stillList = -1;
    int stillsThere = 0;
    for (int i = 0; i < 512; ++i) {
        const int key = quint8(input.at(i % input.size()));
        if (step.kind == PbcNavigator::Step::Play && step.still) {
            const int offset = walk.list().offset;
            if (offset != stillList) {
                if (leftLists.contains(offset))
                    return QStringLiteral("stills without a wait come round to the list at %1")
                        .arg(offset);
                if (stillList >= 0) leftLists.insert(stillList);
                stillList = offset;
                stillsThere = 0;
            }
            if (++stillsThere > 255)
                return QStringLiteral("the list at %1 shows stills without end").arg(offset);
        } else {
            leftLists.clear();
            stillList = -1;
            stillsThere = 0;
        }
        switch (step.kind) {
        case PbcNavigator::Step::Play:
            if (step.item.kind == pbc::PlayItem::Nothing) return QStringLiteral("plays nothing");
            step = walk.itemEnded();
            break;
        case PbcNavigator::Step::Wait: {
            if (step.milliseconds < -1) return QStringLiteral("a negative wait");
            std::optional<PbcNavigator::Step> next;
            switch (key % 6) {
            case 0:
                next = walk.next();
                break;
            case 1:
                next = walk.previous();
                break;
            case 2:
                next = walk.back();
                break;
            case 3:
                next = walk.takeDefault(key / 6 % 4);
                break;
            default:
                next = walk.choose(key % 10);
                break;
            }
            step = next ? *next : walk.waitOver();
            break;
        }
        case PbcNavigator::Step::Stop:
            return {};
        case PbcNavigator::Step::Fail:
            return step.message.isEmpty() ? QStringLiteral("a failure without a reason")
                                          : QString();
        }
    }
    return {};
}

QString stream(const QByteArray& input) {
    const program_stream::Start start = program_stream::scanStart(input);
    if (start.ticks && (*start.ticks < 0 || *start.ticks >= qint64(1) << 33))
        return QStringLiteral("a start time stamp outside 33 bits");
    if (start.ticks.has_value() != (start.video || start.audio))
        return QStringLiteral("a start time stamp without a stream, or a stream without one");
    const std::optional<qint64> picture = program_stream::firstIntraPicture(input);
    if (picture && (*picture < 0 || *picture >= qint64(1) << 33))
        return QStringLiteral("a picture's time stamp outside 33 bits");
    return {};
}

} // namespace fuzzentry
