#pragma once

#include "core/MainMenu.h"
#include "core/Operations.h"
#include "core/PlayerParts.h"
#include "playback/frmCodecList.h"

#include <QCoreApplication>
#include <QPointer>
#include <functional>

class MediaEngine;
class QTimer;
class QWidget;
struct PlayerState;

// Shows the engine's errors and warnings and brings the player back to a state from which
// the user can open something else.
class ErrorReporter {
    Q_DECLARE_TR_FUNCTIONS(ErrorReporter)

public:
    // After a problem the strip is refreshed quietly (RefreshTrackList).
    explicit ErrorReporter(const PlayerParts& parts)
        : window_(parts.window), state_(parts.state), engine_(parts.engine), menu_(parts.menu),
          timer_(parts.timer), ops_(parts.ops) {}

    void onError();
    void onWarning(const QString& description);

    // The codec dialog while it is shown; null otherwise.
    frmCodecList* codecDialog() const { return codecList_; }

private:
    void leaveFullScreenAndPause(class Steps& steps);

    QWidget* window_;
    PlayerState& state_;
    MediaEngine& engine_;
    MainMenu& menu_;
    QTimer& timer_;
    PlayerOperations& ops_;
    QPointer<frmCodecList> codecList_;
    bool showing_ = false; // an error's message or codec list is up
};
