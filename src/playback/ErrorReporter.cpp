#include "ErrorReporter.h"

#include "frmCodecList.h"
#include "platform/MediaEngine.h"
#include "platform/MessageBox.h"
#include "platform/Steps.h"

#include <QPlainTextEdit>
#include <QTimer>

void ErrorReporter::leaveFullScreenAndPause(Steps& steps) {
    if (steps.value([&] { return c_.WMP1.displaySize(); }, -1) == MediaEngine::SizeFullScreen)
        steps.run([&] { c_.WMP1.setDisplaySize(MediaEngine::SizeDefault); });
    if (steps.value([&] { return c_.WMP1.playState(); }, -1) == MediaEngine::Playing)
        steps.run([&] { c_.WMP1.pause(); });
}

void ErrorReporter::onError() {
    Steps steps;
    leaveFullScreenAndPause(steps);
    if (c_.state.SuppressError) {
        c_.state.SuppressError = false;
        return;
    }
    c_.menu.mnuOpen->setEnabled(true);
    c_.menu.mnuPlayVCD->setEnabled(true);
    steps.run([&] { c_.ops.RefreshTrackList(); });
    c_.menu.mnuClose->setEnabled(false);

    const auto errorMessage = [&] {
        Steps texts;
        const QString code = texts.value([&] { return c_.WMP1.errorCode(); }, QString());
        const QString description =
            texts.value([&] { return c_.WMP1.errorDescription(); }, QString());
        msgbox::show(c_.window,
                     QStringLiteral("Error : ") + code + QStringLiteral("\r\n") + description);
    };

    const int count = steps.value([&] { return c_.WMP1.codecCount(); }, -1);
    if (steps.lastFailed() || count <= 0) {
        errorMessage();
    } else {
        QString entries;
        for (int i = 0; i < count; ++i) {
            steps.run([&] {
                entries += c_.WMP1.codecDescription(i) + QStringLiteral(" :: Download URL = ") +
                           c_.WMP1.codecUrl(i) + QStringLiteral("\r\n\r\n");
            });
        }
        // A list with a missing entry is never shown: any failure so far means the message.
        if (steps.anyFailed()) {
            errorMessage();
        } else {
            codecList_ = new frmCodecList(c_.window);
            codecList_->setList(frmCodecList::listText(entries));
            codecList_->exec();
        }
    }
    c_.Timer1.start();
}

void ErrorReporter::onWarning(const QString& description) {
    Steps steps;
    leaveFullScreenAndPause(steps);
    msgbox::show(c_.window, QStringLiteral("Warning : ") + description);
    steps.run([&] { c_.ops.RefreshTrackList(); });
    c_.menu.mnuOpen->setEnabled(true);
    c_.menu.mnuPlayVCD->setEnabled(true);
}
