#pragma once

#include "core/PlayerContext.h"

#include <QPointer>

#include "playback/frmCodecList.h"

// Shows the engine's errors and warnings and brings the player back to a state from which
// the user can open something else.
class ErrorReporter {
public:
    explicit ErrorReporter(PlayerContext& context) : c_(context) {}

    void onError();
    void onWarning(const QString& description);

    // The codec dialog while it is shown; null otherwise.
    frmCodecList* codecDialog() const { return codecList_; }

private:
    void leaveFullScreenAndPause(class Steps& steps);

    PlayerContext& c_;
    QPointer<frmCodecList> codecList_;
};
