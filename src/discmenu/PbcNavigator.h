#pragma once

#include "disc/PlaybackControl.h"

#include <QSet>
#include <QString>
#include <optional>

// The way a hardware player walks a Video CD's play lists and selection lists, without
// playing anything itself: each call says what to do next (play an item, wait, stop), and
// the caller reports back when the item has ended or the wait is over.
class PbcNavigator {
public:
    struct Step {
        enum Kind { Play, Wait, Stop, Fail };
        Kind kind = Stop;
        pbc::PlayItem item;   // Play
        bool still = false;   // Play: one picture, which ends as soon as it shows
        int milliseconds = 0; // Wait: -1 for ever (until the user chooses)
        QString message;      // Fail

        static Step stop() { return make(Stop); }
        static Step waiting(int ms) {
            Step s = make(Wait);
            s.milliseconds = ms;
            return s;
        }
        static Step failed(const QString& why) {
            Step s = make(Fail);
            s.message = why;
            return s;
        }

    private:
        static Step make(Kind k) {
            Step s;
            s.kind = k;
            return s;
        }
    };

    // Lists passed through without playing or waiting before the walk counts as a loop. A
    // list entered twice in that time is one at once; a still with no wait after it passes no
    // time.
    static constexpr int kMaxEmptyHops = 64;

    explicit PbcNavigator(pbc::PlaybackControl control) : control_(std::move(control)) {}

    const pbc::PlaybackControl& control() const { return control_; }
    // The list being played; an end list before start().
    const pbc::List& list() const { return list_; }

    // Starts at the first list (list id 1).
    Step start();
    // The item of the last Play step has ended.
    Step itemEnded();
    // The wait of the last Wait step is over.
    Step waitOver();

    // The user's keys; nothing when the list offers no such way (or a choice waits for the
    // item to end first).
    std::optional<Step> choose(int number);
    // The selection's default choice (Enter). With the multi-default, the choice of the
    // entry point now playing in the selection's item: `entry` counts the entry points of
    // the item's track, 1 for the one at its start.
    std::optional<Step> takeDefault(int entry);
    // Whether the list has a default choice to take.
    bool offersDefault() const;
    std::optional<Step> next();
    std::optional<Step> previous();
    std::optional<Step> back();

private:
    enum class Phase { Playing, AutoWait, AfterLast, Timeout };

    Step enter(std::optional<int> offset);
    Step playFrom(int index);
    Step afterSelectionItem();
    Step play(const pbc::PlayItem& item);
    Step wait(int milliseconds);
    std::optional<Step> userGoes(std::optional<int> offset);
    std::optional<Step> select(std::optional<int> offset);
    // Something took time (a motion item, a wait, a key): the walk's loop count starts again.
    void timePassed();

    pbc::PlaybackControl control_;
    pbc::List list_;
    Phase phase_ = Phase::Playing;
    int index_ = 0;
    int loopsPlayed_ = 0;
    std::optional<int> pendingChoice_;
    int hops_ = 0;
    QSet<int> entered_; // lists entered since time last passed, by offset
};
