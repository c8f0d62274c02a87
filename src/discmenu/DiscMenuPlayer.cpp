#include "DiscMenuPlayer.h"

#include "core/PlayerState.h"
#include "platform/Failure.h"
#include "platform/MediaEngine.h"
#include "platform/MessageBox.h"
#include "platform/disc/DiscPaths.h"
#include "platform/disc/EntryPoints.h"

#include <QAction>
#include <QMenu>
#include <QWidget>
#include <algorithm>

namespace {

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
        updateActions();
        // An entry point's track is opened there, so nothing before it is shown first.
        engine_.startNextOpenAt(start);
        hooks_.playFile(path);
        engine_.startNextOpenAt(0); // in case playing ended before the engine opened it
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
