#pragma once

#include <QList>
#include <optional>

// Stepping through chapters, the same for every engine.
namespace chapters {

// How far into a chapter "previous" goes back to its own start rather than to the chapter
// before: as far as desktop players go.
constexpr double kRestartSeconds = 5;
// A position this close before a chapter's start counts as in it: a seek may land a little
// short of where it was sent.
constexpr double kLandingSlack = 0.5;

// Where a step from `position` goes among chapters starting at `starts` (seconds, in order):
// for 1 the start of the next chapter, for -1 the start of the chapter playing once more
// than kRestartSeconds of it have played, else the start of the one before (the first
// chapter's own start at most). Nothing past the last chapter, nor with fewer than two.
std::optional<double> stepTarget(const QList<double>& starts, double position, int step);

} // namespace chapters
