#pragma once

// What the tests of the libmpv engine share: the test media, the engine's design size, a
// failing step's text, and the full-screen picture's window.
#include "platform/Failure.h"
#include "platform/Twips.h"

#include <QApplication>
#include <QSize>
#include <QString>
#include <QWidget>
#include <functional>

namespace engine_test {

inline constexpr int kWait = 10000; // ms; generous, these are waits for playback, not measurements

inline QString media(const char* name) {
    return QStringLiteral(ORVANE_MEDIA_DIR "/") + name;
}

inline QSize designSize() {
    return twips::size(4275, 3810);
}

// The description a step fails with; "" when it does not fail.
inline QString failureOf(const std::function<void()>& step) {
    try {
        step();
    } catch (const Failure& f) {
        return f.description().isEmpty() ? QStringLiteral("(empty)") : f.description();
    }
    return {};
}

} // namespace engine_test

// The full-screen picture's window, the one shown full screen besides `besides`; null when
// there is none.
inline QWidget* fullScreenWindow(const QWidget* besides) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != besides && w->isVisible() && w->isFullScreen()) return w;
    return nullptr;
}
