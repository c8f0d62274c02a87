#include "Chapters.h"

namespace chapters {

std::optional<double> stepTarget(const QList<double>& starts, double position, int step) {
    if (starts.size() < 2 || step == 0) return std::nullopt;
    // The chapter playing: the last one begun, -1 before the first.
    qsizetype current = -1;
    for (qsizetype i = 0; i < starts.size(); ++i)
        if (starts.at(i) <= position + kLandingSlack) current = i;
    qsizetype target = current + step;
    if (step < 0 && current >= 0 && position - starts.at(current) > kRestartSeconds) ++target;
    if (target >= starts.size()) return std::nullopt;
    return starts.at(target < 0 ? 0 : target);
}

} // namespace chapters
