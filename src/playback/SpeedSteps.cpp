#include "SpeedSteps.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array kSteps{0.25, 0.5, 0.75, 1.0, 1.25, 1.5, 2.0, 3.0, 4.0};
// A speed this near a step counts as at it: the remote's Rate arrives as any double.
constexpr double kNear = 1e-6;

} // namespace

double speed_steps::faster(double speed) {
    const auto next = std::find_if(kSteps.begin(), kSteps.end(),
                                   [&](double step) { return step > speed + kNear; });
    return next == kSteps.end() ? kSteps.back() : *next;
}

double speed_steps::slower(double speed) {
    const auto next = std::find_if(kSteps.rbegin(), kSteps.rend(),
                                   [&](double step) { return step < speed - kNear; });
    return next == kSteps.rend() ? kSteps.front() : *next;
}
