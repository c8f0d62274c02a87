#include "DiscMenuPlayer.h"

#include "core/MainMenu.h"
#include "core/PlayerState.h"
#include "disc/DiscPaths.h"
#include "disc/EntryPoints.h"
#include "engine/MediaEngine.h"
#include "platform/Failure.h"
#include "platform/MessageBox.h"
#include "platform/Steps.h"

#include <QAction>
#include <QWidget>
#include <algorithm>

namespace {

// How far before an entry point the picture that begins it may lie.
constexpr double kEntrySlackSeconds = 0.25;

bool sameFile(const QString& a, const QString& b) {
    return !a.isEmpty() && a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

DiscMenuPlayer::DiscMenuPlayer(QWidget* window, PlayerState& state, MediaEngine& engine,
                               const MainMenu& menu, PlayerOperations& ops)
    : QObject(window), window_(window), state_(state), engine_(engine), ops_(ops),
      discMenu_(menu.mnuDiscMenu), back_(menu.mnuReturn), default_(menu.mnuDefaultChoice) {
    waitTimer_.setSingleShot(true);
    connect(&waitTimer_, &QTimer::timeout, this, [this] {
        if (navigator_) run(navigator_->waitOver());
    });
    connect(&engine_, &MediaEngine::endOfStream, this, [this](int) {
        if (navigator_ && sameFile(engine_.fileName(), playing_)) itemEnded();
    });
    connect(&engine_, &MediaEngine::readyStateChanged, this,
            [this](int r) { onReadyStateChanged(r); });
    connect(&engine_, &MediaEngine::followed, this,
            [this](const QString& path) { onFollowed(path); });
    // The engine's own message tells what went wrong; the walk cannot go on without the item.
    connect(&engine_, &MediaEngine::error, this, [this] { leave(); });
}

void DiscMenuPlayer::refresh() {
    const QString root = ops_.ChosenDriveRoot();
    discMenu_->setEnabled(pbc::PlaybackControl::present(root));
}

void DiscMenuPlayer::leave() {
    const bool wasActive = active();
    navigator_.reset();
    waitTimer_.stop();
    playing_.clear();
    ended_ = true;
    ++item_;
    state_.DiscMenu = false;
    if (wasActive && stop_) {
        const int playState = Steps().value([&] { return engine_.playState(); }, -1);
        stop_->setEnabled(playState == MediaEngine::Playing || playState == MediaEngine::Paused);
    }
    updateActions();
}

void DiscMenuPlayer::offerStop(QAction* stop) {
    stop_ = stop;
    connect(stop, &QAction::enabledChanged, this, [this](bool on) {
        if (!on && active()) stop_->setEnabled(true);
    });
}

void DiscMenuPlayer::stopped() {
    // Stop handled while the engine was being handed an item (it yields there) would let
    // that item play on after the menus had ended.
    if (starting_) stopWhenStarted_ = true;
    leave();
}

void DiscMenuPlayer::DiscMenu() {
    const QString root = ops_.ChosenDriveRoot();
    try {
        navigator_ = std::make_unique<PbcNavigator>(pbc::PlaybackControl::load(root));
    } catch (const Failure& f) {
        leave();
        msgbox::show(window_, tr("Error : ") + f.description());
        return;
    }
    root_ = root;
    state_.DiscMenu = true;
    run(navigator_->start());
}

void DiscMenuPlayer::choose(int number) {
    if (navigator_) follow(navigator_->choose(number));
}

void DiscMenuPlayer::Next() {
    if (navigator_) follow(navigator_->next());
}

void DiscMenuPlayer::Previous() {
    if (navigator_) follow(navigator_->previous());
}

void DiscMenuPlayer::Return() {
    if (navigator_) follow(navigator_->back());
}

void DiscMenuPlayer::DefaultChoice() {
    if (navigator_) follow(navigator_->takeDefault(entryPlaying()));
}

// The entry point of the track on screen, 1 for its start: its entry points are the file's
// chapters. A seek to one may land a little before it, on the picture that begins it.
int DiscMenuPlayer::entryPlaying() const {
    const double at = engine_.position() + kEntrySlackSeconds;
    const QList<double> starts = engine_.chapters();
    const auto passed =
        std::count_if(starts.begin(), starts.end(), [at](double start) { return start <= at; });
    return std::max(1, int(passed));
}

// The user's way out of what plays: what plays now is left, its end no longer leads anywhere.
void DiscMenuPlayer::follow(const std::optional<PbcNavigator::Step>& step) {
    if (!step) return;
    waitTimer_.stop();
    ended_ = true;
    run(*step);
}

void DiscMenuPlayer::run(PbcNavigator::Step step) {
    switch (step.kind) {
    case PbcNavigator::Step::Play: {
        QString path;
        double start = 0;
        try {
            path = pathFor(step.item, &start);
        } catch (const Failure& f) {
            fail(f.description());
            return;
        }
        beginItem(path, step.still);
        const bool nested = starting_;
        starting_ = true;
        // An entry point's track is opened there, so nothing before it is shown first.
        engine_.startNextOpenAt(start);
        ops_.ContinueWith(path);
        engine_.startNextOpenAt(0); // in case playing ended before the engine opened it
        starting_ = nested;
        if (!nested && stopWhenStarted_) {
            stopWhenStarted_ = false;
            ops_.StopCommand();
        }
        return;
    }
    case PbcNavigator::Step::Wait:
        if (step.milliseconds >= 0) waitTimer_.start(step.milliseconds);
        updateActions();
        return;
    case PbcNavigator::Step::Stop:
        leave();
        ops_.StopCommand();
        return;
    case PbcNavigator::Step::Fail:
        fail(step.message);
        return;
    }
}

void DiscMenuPlayer::fail(const QString& message) {
    leave();
    ops_.StopCommand();
    msgbox::show(window_, tr("Error : ") + message);
}

void DiscMenuPlayer::itemEnded() {
    if (!navigator_ || ended_) return;
    ended_ = true;
    run(navigator_->itemEnded());
}

QString DiscMenuPlayer::followingPath() const {
    if (!navigator_ || ended_ || still_ || !sameFile(engine_.fileName(), playing_)) return {};
    // The walk as it would go at the end, tried on a copy.
    PbcNavigator walk = *navigator_;
    const PbcNavigator::Step step = walk.itemEnded();
    if (step.kind != PbcNavigator::Step::Play) return {};
    try {
        double start = 0;
        const QString path = pathFor(step.item, &start);
        return start > 0 ? QString() : path;
    } catch (const Failure&) {
        return {}; // told when the walk gets there
    }
}

// The engine went on by itself to the item that follows: the walk goes on with it as if it
// had been played the usual way.
void DiscMenuPlayer::onFollowed(const QString& path) {
    if (!navigator_ || ended_) return;
    ended_ = true;
    const PbcNavigator::Step step = navigator_->itemEnded();
    double start = 0;
    QString expected;
    if (step.kind == PbcNavigator::Step::Play) {
        try {
            expected = pathFor(step.item, &start);
        } catch (const Failure&) {
        }
    }
    if (!sameFile(expected, path) || start > 0) {
        leave(); // not the walk's: what plays goes on as a plain track
        return;
    }
    beginItem(path, step.still);
}

// The walk's item now is the file at `path`: its end leads on, and Stop stays offered.
void DiscMenuPlayer::beginItem(const QString& path, bool still) {
    playing_ = path;
    still_ = still;
    ended_ = false;
    ++item_;
    if (stop_) stop_->setEnabled(true);
    updateActions();
}

void DiscMenuPlayer::onReadyStateChanged(int readyState) {
    if (!navigator_ || readyState != MediaEngine::ReadyComplete) return;
    if (!sameFile(engine_.fileName(), playing_)) {
        // The user played something else: the menus no longer lead.
        leave();
        return;
    }
    // One picture ends as soon as it shows: its wait starts now. After the other handlers of
    // this change, which may still be sizing the window for it.
    if (still_)
        QMetaObject::invokeMethod(
            this,
            [this, item = item_] {
                if (item == item_) itemEnded();
            },
            Qt::QueuedConnection);
}

bool DiscMenuPlayer::canGoNext() const {
    return navigator_ && navigator_->list().next;
}

bool DiscMenuPlayer::canGoPrevious() const {
    return navigator_ && navigator_->list().previous;
}

int DiscMenuPlayer::highestChoice() const {
    if (!navigator_ || navigator_->list().kind != pbc::List::Selection) return 0;
    const pbc::List& list = navigator_->list();
    return list.choices.isEmpty() ? 0 : list.firstNumber + int(list.choices.size()) - 1;
}

void DiscMenuPlayer::updateActions() {
    const pbc::List* list = navigator_ ? &navigator_->list() : nullptr;
    back_->setEnabled(list && list->back);
    default_->setEnabled(navigator_ && navigator_->offersDefault());
    Q_EMIT navigationChanged();
}

QString DiscMenuPlayer::pathFor(const pbc::PlayItem& item, double* startSeconds) const {
    *startSeconds = 0;
    struct Place {
        const char* folder;
        QString file;
    };
    QList<Place> places;
    int track = item.number;
    std::optional<qint64> entrySector;
    if (item.kind == pbc::PlayItem::Entry) {
        const pbc::Entry entry = navigator_->control().entry(item.number);
        track = entry.track;
        entrySector = entry.sector;
    }
    if (item.kind == pbc::PlayItem::Track || item.kind == pbc::PlayItem::Entry) {
        const QString number = QStringLiteral("%1").arg(track - 1, 2, 10, QLatin1Char('0'));
        places << Place{"MPEGAV", QStringLiteral("AVSEQ%1.DAT").arg(number)}
               << Place{"MPEG2", QStringLiteral("AVSEQ%1.MPG").arg(number)};
    } else if (item.kind == pbc::PlayItem::Segment) {
        const QString number = QStringLiteral("%1").arg(item.number, 4, 10, QLatin1Char('0'));
        places << Place{"SEGMENT", QStringLiteral("ITEM%1.DAT").arg(number)}
               << Place{"SEGMENT", QStringLiteral("ITEM%1.MPG").arg(number)};
    }
    for (const Place& p : places) {
        const QString folder = DiscPaths::findName(root_, QString::fromLatin1(p.folder));
        if (folder.isEmpty()) continue;
        const QString folderPath = root_ + QLatin1Char('/') + folder;
        const QString name = DiscPaths::findName(folderPath, p.file);
        if (name.isEmpty()) continue;
        const QString path = folderPath + QLatin1Char('/') + name;
        if (entrySector) {
            // The time its picture carries.
            try {
                const QString inside = folder + QLatin1Char('/') + name;
                *startSeconds = entry_points::entryTime(root_, inside, *entrySector).value_or(0);
            } catch (const Failure&) {
                // A track whose stream cannot be read there plays from its start.
            }
        }
        return path;
    }
    throw Failure(tr("The disc has no %1 for its menus.").arg(item.describe()));
}
