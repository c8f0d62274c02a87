/*
 * A QPointer taken before the yield notices the window being deleted during it, so state is then
 * never read.
 */
#include "EventYield.h"

#include "platform/EventLoop.h"

#include <QPointer>
#include <QWidget>

bool unloadingAfterYield(const QWidget* window, const PlayerState& state) {
    const QPointer<const QWidget> alive(window);
    yieldToEventLoop();
    if (window && !alive) return true;
    return state.Unloading;
}
