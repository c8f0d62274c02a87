#include "ErrorReporter.h"

#include "core/PlayerState.h"
#include "engine/MediaEngine.h"
#include "frmCodecList.h"
#include "platform/MessageBox.h"
#include "platform/Steps.h"

#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QTimer>

void ErrorReporter::leaveFullScreenAndPause(Steps& steps) {
    if (steps.value([&] { return engine_.displaySize(); }, -1) == MediaEngine::SizeFullScreen)
        steps.run([&] { engine_.setDisplaySize(MediaEngine::SizeDefault); });
    if (steps.value([&] { return engine_.playState(); }, -1) == MediaEngine::Playing)
        steps.run([&] { engine_.pause(); });
}

void ErrorReporter::onError() {
    Steps steps;
    leaveFullScreenAndPause(steps);
    if (state_.SuppressError) {
        state_.SuppressError = false;
        return;
    }
    menu_.mnuOpen->setEnabled(true);
    menu_.mnuPlayVCD->setEnabled(true);
    steps.run([&] { ops_.RefreshTrackList(); });
    menu_.mnuClose->setEnabled(false);
    // One message at a time: an error that comes while one is shown (files opened one after
    // another from outside) has left the player as the first did, and its box would pile up
    // on the first.
    if (showing_) {
        timer_.start();
        return;
    }
    const QScopedValueRollback<bool> showing(showing_, true);

    const auto errorMessage = [&] {
        Steps texts;
        const QString code = texts.value([&] { return engine_.errorCode(); }, QString());
        const QString description =
            texts.value([&] { return engine_.errorDescription(); }, QString());
        const QString details = texts.value([&] { return engine_.errorDetails(); }, QString());
        msgbox::show(window_, tr("Error : ") + code + QStringLiteral("\r\n") + description,
                     msgbox::Icon::Critical, msgbox::Buttons::Ok, details);
    };

    const int count = steps.value([&] { return engine_.codecCount(); }, -1);
    if (steps.lastFailed() || count <= 0) {
        errorMessage();
    } else {
        QString entries;
        for (int i = 0; i < count; ++i) {
            steps.run([&] {
                entries += engine_.codecDescription(i) + tr(" :: Download URL = ") +
                           engine_.codecUrl(i) + QStringLiteral("\r\n\r\n");
            });
        }
        // A list with a missing entry is never shown: any failure so far means the message.
        if (steps.anyFailed()) {
            errorMessage();
        } else {
            codecList_ = new frmCodecList(window_);
            codecList_->setList(frmCodecList::listText(entries));
            codecList_->exec();
        }
    }
    timer_.start();
}

void ErrorReporter::onWarning(const QString& description) {
    Steps steps;
    leaveFullScreenAndPause(steps);
    msgbox::show(window_, tr("Warning : ") + description);
    steps.run([&] { ops_.RefreshTrackList(); });
    menu_.mnuOpen->setEnabled(true);
    menu_.mnuPlayVCD->setEnabled(true);
}
