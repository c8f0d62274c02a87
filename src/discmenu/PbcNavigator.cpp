#include "PbcNavigator.h"

#include "platform/Failure.h"

#include <QCoreApplication>

using pbc::List;
using pbc::PlayItem;

PbcNavigator::Step PbcNavigator::start() {
    timePassed();
    try {
        const List first = control_.listOfId(1);
        return enter(first.offset);
    } catch (const Failure& f) {
        return Step::failed(f.description());
    }
}

// Goes to the list at `offset` and says what it does first. A way that is disabled ends
// playback, as at the end of a disc.
PbcNavigator::Step PbcNavigator::enter(std::optional<int> offset) {
    if (!offset) return Step::stop();
    // A list entered again before anything took time comes round again the same way: the
    // walk would go on for ever.
    const bool again = entered_.contains(*offset);
    entered_.insert(*offset);
    if (again || ++hops_ > kMaxEmptyHops)
        return Step::failed(
            QCoreApplication::translate("PbcNavigator",
                                        "The disc's menu lists lead round in a loop without "
                                        "playing anything or waiting (at byte %1 of %2).")
                .arg(*offset)
                .arg(control_.fileName("PSD")));
    try {
        list_ = control_.listAt(*offset);
    } catch (const Failure& f) {
        list_ = List{};
        return Step::failed(f.description());
    }
    pendingChoice_.reset();
    switch (list_.kind) {
    case List::Play:
        return playFrom(0);
    case List::Selection:
        loopsPlayed_ = 0;
        phase_ = Phase::Playing;
        if (list_.item.kind == PlayItem::Nothing) return afterSelectionItem();
        return play(list_.item);
    case List::End:
        break;
    }
    return Step::stop();
}

// Plays the play list's items from `index` on, passing over those that play nothing; after
// the last comes the list's wait, then its next list.
PbcNavigator::Step PbcNavigator::playFrom(int index) {
    for (index_ = index; index_ < list_.items.size(); ++index_)
        if (list_.items.at(index_).kind != PlayItem::Nothing) {
            phase_ = Phase::Playing;
            return play(list_.items.at(index_));
        }
    phase_ = Phase::AfterLast;
    const int ms = pbc::waitMilliseconds(list_.wait);
    if (ms == 0) return enter(list_.next);
    return wait(ms);
}

// A still ends as soon as it shows: only the wait after it, if any, takes time.
PbcNavigator::Step PbcNavigator::play(const PlayItem& item) {
    Step step;
    step.kind = Step::Play;
    step.item = item;
    step.still = item.kind == PlayItem::Segment &&
                 control_.segmentPicture(item.number) == pbc::SegmentPicture::Still;
    if (!step.still) timePassed();
    return step;
}

PbcNavigator::Step PbcNavigator::wait(int milliseconds) {
    timePassed();
    return Step::waiting(milliseconds);
}

void PbcNavigator::timePassed() {
    hops_ = 0;
    entered_.clear();
}

// The selection's picture has played as often as asked: then comes its time-out. A still
// shown "for ever" (loop count 0) waits for the user whatever its time-out says.
PbcNavigator::Step PbcNavigator::afterSelectionItem() {
    phase_ = Phase::Timeout;
    const int ms = pbc::waitMilliseconds(list_.timeoutWait);
    if (ms < 0 || !list_.timeoutList || list_.loopCount == 0) return wait(-1);
    if (ms == 0) return enter(list_.timeoutList);
    return wait(ms);
}

PbcNavigator::Step PbcNavigator::itemEnded() {
    if (list_.kind == List::Play && phase_ == Phase::Playing) {
        const bool still =
            list_.items.at(index_).kind == PlayItem::Segment &&
            control_.segmentPicture(list_.items.at(index_).number) == pbc::SegmentPicture::Still;
        const int ms = still ? pbc::waitMilliseconds(list_.autoWait) : 0;
        if (ms != 0) {
            phase_ = Phase::AutoWait;
            return wait(ms);
        }
        return playFrom(index_ + 1);
    }
    if (list_.kind == List::Selection && phase_ == Phase::Playing) {
        if (pendingChoice_) return enter(pendingChoice_);
        ++loopsPlayed_;
        // A still stays on screen by itself; playing it again would show nothing new.
        const bool still =
            control_.segmentPicture(list_.item.number) == pbc::SegmentPicture::Still &&
            list_.item.kind == PlayItem::Segment;
        if (!still && (list_.loopCount == 0 || loopsPlayed_ < list_.loopCount))
            return play(list_.item);
        return afterSelectionItem();
    }
    return Step::waiting(-1);
}

PbcNavigator::Step PbcNavigator::waitOver() {
    switch (phase_) {
    case Phase::AutoWait:
        return playFrom(index_ + 1);
    case Phase::AfterLast:
        return enter(list_.next);
    case Phase::Timeout:
        if (list_.loopCount == 0) break;
        return enter(list_.timeoutList);
    case Phase::Playing:
        break;
    }
    return Step::waiting(-1);
}

std::optional<PbcNavigator::Step> PbcNavigator::userGoes(std::optional<int> offset) {
    if (!offset || list_.kind == List::End) return std::nullopt;
    timePassed();
    return enter(offset);
}

// A selection's choice: at once, or when its item has ended if the disc says so.
std::optional<PbcNavigator::Step> PbcNavigator::select(std::optional<int> offset) {
    if (!offset) return std::nullopt;
    if (list_.jumpAfterItem && phase_ == Phase::Playing) {
        timePassed(); // the user's key, whenever it is taken
        pendingChoice_ = offset;
        return std::nullopt;
    }
    return userGoes(offset);
}

std::optional<PbcNavigator::Step> PbcNavigator::choose(int number) {
    if (list_.kind != List::Selection || !list_.numbersChoose) return std::nullopt;
    const int index = number - list_.firstNumber;
    if (index < 0 || index >= list_.choices.size()) return std::nullopt;
    return select(list_.choices.at(index));
}

bool PbcNavigator::offersDefault() const {
    return list_.kind == List::Selection && (list_.defaultList || list_.defaultByEntry);
}

std::optional<PbcNavigator::Step> PbcNavigator::takeDefault(int entry) {
    if (!offersDefault()) return std::nullopt;
    if (!list_.defaultByEntry) return select(list_.defaultList);
    // The multi-default's choices follow the entry points of the item's track, one each.
    const int index = entry - 1;
    if (index < 0 || index >= list_.choices.size()) return std::nullopt;
    return select(list_.choices.at(index));
}

std::optional<PbcNavigator::Step> PbcNavigator::next() {
    return userGoes(list_.next);
}

std::optional<PbcNavigator::Step> PbcNavigator::previous() {
    return userGoes(list_.previous);
}

std::optional<PbcNavigator::Step> PbcNavigator::back() {
    return userGoes(list_.back);
}
