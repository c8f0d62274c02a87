/*
 * Delivers posted events, then processes every other pending event once.
 */
#include "EventLoop.h"

#include <QCoreApplication>

void yieldToEventLoop() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}
