#include "DiscMenuPlayer.h"

#include "core/PlayerState.h"
#include "platform/Failure.h"
#include "platform/MediaEngine.h"
#include "platform/MessageBox.h"
#include "platform/disc/DiscPaths.h"

#include <QAction>
#include <QMenu>
#include <QWidget>
#include <algorithm>

namespace {

// Bytes of MPEG data in one sector of a Video CD track.
constexpr double kTrackSectorBytes = 2324;

QAction* command(QWidget* window, const QString& caption, const QKeySequence& key) {
    auto* a = new QAction(caption, window);
    a->setShortcut(key);
    // The full-screen picture is a window of its own: the keys work there too.
    a->setShortcutContext(Qt::ApplicationShortcut);
    a->setEnabled(false);
    return a;
}

bool sameFile(const QString& a, const QString& b) {
    return !a.isEmpty() && a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

DiscMenuPlayer::DiscMenuPlayer(QWidget* window, PlayerState& state, MediaEngine& engine,
                               QMenu* actionMenu, QAction* before, Hooks hooks)
    : QObject(window), window_(window), state_(state), engine_(engine), hooks_(std::move(hooks)),
      discMenu_(command(window, tr("&Disc Menu"), QKeySequence(Qt::CTRL | Qt::Key_D))),
      next_(command(window, tr("Ne&xt"), QKeySequence(Qt::Key_N))),
      previous_(command(window, tr("P&revious"), QKeySequence(Qt::Key_P))),
      back_(command(window, tr("R&eturn"), QKeySequence(Qt::Key_Backspace))) {
    actionMenu->insertSeparator(before);
    actionMenu->insertActions(before, {discMenu_, next_, previous_, back_});
    connect(discMenu_, &QAction::triggered, this, [this] { DiscMenu(); });
    connect(next_, &QAction::triggered, this, [this] { Next(); });
    connect(previous_, &QAction::triggered, this, [this] { Previous(); });
    connect(back_, &QAction::triggered, this, [this] { Return(); });
    // The number keys of the keyboard and of its keypad choose from a menu.
    for (int n = 1; n <= 9; ++n) {
        QAction* a = command(window, QString::number(n), QKeySequence(Qt::Key_0 + n));
        a->setShortcuts(
            {QKeySequence(Qt::Key_0 + n), QKeySequence(Qt::KeypadModifier | (Qt::Key_0 + n))});
        window->addAction(a);
        connect(a, &QAction::triggered, this, [this, n] { choose(n); });
        numbers_ << a;
    }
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
    const QString root = hooks_.discRoot();
    discMenu_->setEnabled(pbc::PlaybackControl::present(root));
}

void DiscMenuPlayer::leave() {
    navigator_.reset();
    waitTimer_.stop();
    playing_.clear();
    ended_ = true;
    state_.DiscMenu = false;
    updateActions();
}

void DiscMenuPlayer::DiscMenu() {
    const QString root = hooks_.discRoot();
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
        playing_ = path;
        still_ = step.still;
        ended_ = false;
        startAt_ = start;
        updateActions();
        hooks_.playFile(path);
        return;
    }
    case PbcNavigator::Step::Wait:
        if (step.milliseconds >= 0) waitTimer_.start(step.milliseconds);
        updateActions();
        return;
    case PbcNavigator::Step::Stop:
        leave();
        hooks_.stop();
        return;
    case PbcNavigator::Step::Fail:
        fail(step.message);
        return;
    }
}

void DiscMenuPlayer::fail(const QString& message) {
    leave();
    hooks_.stop();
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
    playing_ = path;
    still_ = step.still;
    ended_ = false;
    startAt_ = 0;
    updateActions();
}

void DiscMenuPlayer::onReadyStateChanged(int readyState) {
    if (!navigator_ || readyState != MediaEngine::ReadyComplete) return;
    if (!sameFile(engine_.fileName(), playing_)) {
        // The user played something else: the menus no longer lead.
        leave();
        return;
    }
    if (startAt_ > 0) {
        const double at = startAt_ * engine_.duration();
        startAt_ = 0;
        try {
            engine_.seekTo(at);
        } catch (const Failure&) {
            // The entry point's track plays from its start instead.
        }
    }
    // One picture ends as soon as it shows: its wait starts now. After the other handlers of
    // this change, which may still be sizing the window for it.
    if (still_)
        QMetaObject::invokeMethod(
            this, [this] { itemEnded(); }, Qt::QueuedConnection);
}

void DiscMenuPlayer::updateActions() {
    const pbc::List* list = navigator_ ? &navigator_->list() : nullptr;
    next_->setEnabled(list && list->next);
    previous_->setEnabled(list && list->previous);
    back_->setEnabled(list && list->back);
    for (QAction* a : numbers_)
        a->setEnabled(list && list->kind == pbc::List::Selection);
}

QString DiscMenuPlayer::pathFor(const pbc::PlayItem& item, double* startFraction) const {
    *startFraction = 0;
    struct Place {
        const char* folder;
        QString file;
    };
    QList<Place> places;
    int track = item.number;
    const pbc::PlaybackControl& control = navigator_->control();
    if (item.kind == pbc::PlayItem::Entry) {
        const pbc::Entry entry = control.entry(item.number);
        track = entry.track;
        qint64 first = entry.sector;
        for (int i = 1; i <= control.entryCount(); ++i)
            if (control.entry(i).track == track) first = std::min(first, control.entry(i).sector);
        if (entry.sector > first)
            *startFraction = double(entry.sector - first); // sectors, scaled below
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
        if (*startFraction > 0) {
            const double sectors = double(DiscPaths::fileSize(path)) / kTrackSectorBytes;
            *startFraction = sectors > 0 ? std::min(*startFraction / sectors, 0.99) : 0;
        }
        return path;
    }
    throw Failure(tr("The disc has no %1 for its menus.").arg(item.describe()));
}
