/*
 * Next Track, Previous Track and the number keys go to the disc's menus while those are active,
 * and to the track list otherwise. A digit either waits on the single-shot timer for a second
 * digit or is chosen at once. If the timer runs out, the lone first digit is chosen. refresh
 * enables the two menu items to match whichever of the two leads.
 */
#include "TrackCommands.h"

#include "core/MainMenu.h"
#include "discmenu/DiscMenuPlayer.h"
#include "engine/MediaEngine.h"
#include "platform/Steps.h"
#include "tracks/TrackSteps.h"

#include <QAction>
#include <QWidget>

TrackCommands::TrackCommands(QWidget* window, MainMenu& menu, MediaEngine& engine,
                             DiscMenuPlayer& discMenu, TrackSteps& tracks)
    : QObject(window), menu_(menu), engine_(engine), discMenu_(discMenu), tracks_(tracks) {
    digitTimer_.setSingleShot(true);
    digitTimer_.setInterval(kDigitMilliseconds);
    // No second digit came in time, so the first digit alone is the number, e.g. 3 then nothing
    // plays 3.
    connect(&digitTimer_, &QTimer::timeout, this, [this] {
        const int number = pending_;
        pending_ = 0;
        choose(number);
    });
}

void TrackCommands::NextTrack() {
    if (discMenu_.active())
        discMenu_.Next();
    else
        tryStep([&] { tracks_.playBeside(1); });
}

void TrackCommands::PreviousTrack() {
    if (discMenu_.active())
        discMenu_.Previous();
    else
        tryStep([&] { tracks_.playBeside(-1); });
}

void TrackCommands::digit(int d) {
    if (pending_ > 0) {
        // The second digit of a number.
        const int number = pending_ * 10 + d;
        pending_ = 0;
        digitTimer_.stop();
        choose(number);
        return;
    }
    if (d == 0) return;
    // Wait for a second digit only where one could make a number that exists.
    if (d * 10 <= highestNumber()) {
        pending_ = d;
        digitTimer_.start();
        return;
    }
    choose(d);
}

void TrackCommands::choose(int number) {
    // Two digits may overshoot, e.g. 4 then 7 with 45 tracks gives 47, which is dropped.
    if (number > highestNumber()) return;
    if (discMenu_.active())
        discMenu_.choose(number);
    else
        tryStep([&] { tracks_.playNumber(number); });
}

int TrackCommands::highestNumber() const {
    return discMenu_.active() ? discMenu_.highestChoice() : tracks_.trackCount();
}

void TrackCommands::refresh() {
    bool next = false;
    bool previous = false;
    if (discMenu_.active()) {
        next = discMenu_.canGoNext();
        previous = discMenu_.canGoPrevious();
    } else if (!Steps().value([&] { return engine_.fileName(); }, QString()).isEmpty()) {
        next = !tracks_.trackBeside(1).isEmpty();
        previous = !tracks_.trackBeside(-1).isEmpty();
    }
    menu_.mnuNextTrack->setEnabled(next);
    menu_.mnuPrevTrack->setEnabled(previous);
}
