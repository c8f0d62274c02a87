#include "PlayerKeys.h"

#include "core/MainMenu.h"
#include "engine/MediaEngine.h"

#include <QShortcut>
#include <QWidget>

namespace {

// Triggers a menu command the way its own shortcut would: only while it is enabled.
void run(QAction* command) {
    if (command->isEnabled()) command->trigger();
}

} // namespace

PlayerKeys::PlayerKeys(QWidget* window, MediaEngine& engine, MainMenu& menu)
    : QObject(window), engine_(engine), menu_(menu) {
    const auto on = [window](const QKeySequence& key, auto handler) {
        auto* shortcut = new QShortcut(key, window);
        // The full-screen picture is a window of its own: the keys work there too.
        shortcut->setContext(Qt::ApplicationShortcut);
        shortcut->setAutoRepeat(true);
        connect(shortcut, &QShortcut::activated, window, handler);
    };
    on(QKeySequence(Qt::Key_Space), [this] { playOrPause(); });
    on(QKeySequence(Qt::Key_Left), [this] { engine_.seekBy(-MediaEngine::kSeekStepSeconds); });
    on(QKeySequence(Qt::Key_Right), [this] { engine_.seekBy(MediaEngine::kSeekStepSeconds); });
    on(QKeySequence(Qt::Key_Up),
       [this] { engine_.setVolume(engine_.volume() + MediaEngine::kVolumeStep); });
    on(QKeySequence(Qt::Key_Down),
       [this] { engine_.setVolume(engine_.volume() - MediaEngine::kVolumeStep); });
    on(QKeySequence(Qt::Key_M), [this] { engine_.setMuted(!engine_.muted()); });
    // Size > Full Screen goes in, or out when the picture is full screen already.
    on(QKeySequence(Qt::Key_F), [this] { run(menu_.mnuFullScreen); });
}

void PlayerKeys::playOrPause() {
    run(engine_.playState() == MediaEngine::Playing ? menu_.mnuPause : menu_.mnuRun);
}
