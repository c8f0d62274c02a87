#pragma once

#include "core/MainMenu.h"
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
    // `refreshTrackList` refreshes the strip quietly after a problem.
    ErrorReporter(QWidget* window, PlayerState& state, MediaEngine& engine, MainMenu& menu,
                  QTimer& Timer1, std::function<void()> refreshTrackList)
        : window_(window), state_(state), engine_(engine), menu_(menu), timer_(Timer1),
          refreshTrackList_(std::move(refreshTrackList)) {}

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
    std::function<void()> refreshTrackList_;
    QPointer<frmCodecList> codecList_;
    bool showing_ = false; // an error's message or codec list is up
};
