/*
 * Steps through the loaded media's chapters, falling back to the track commands whenever a chapter
 * step would leave the media.
 */
#include "ChapterCommands.h"

#include "engine/Chapters.h"
#include "platform/Steps.h"

void ChapterCommands::NextChapter() {
    stepChapter(1, menu_.mnuNextTrack);
}

void ChapterCommands::PreviousChapter() {
    stepChapter(-1, menu_.mnuPrevTrack);
}

void ChapterCommands::stepChapter(int step, QAction* trackCommand) {
    // The fallback applies only when the track command is enabled; otherwise the engine's own
    // chapter step is tried.
    if (!staysInMedia(step) && trackCommand->isEnabled()) {
        trackCommand->trigger();
        return;
    }
    tryStep([&] { engine_.stepChapter(step); });
}

bool ChapterCommands::staysInMedia(int step) const {
    Steps steps;
    // An engine call that fails counts as no chapters and position zero.
    const QList<double> starts = steps.value([&] { return engine_.chapters(); }, QList<double>());
    const double position = steps.value([&] { return engine_.position(); }, 0.0);
    // No chapter for this step means it leaves the media.
    if (!chapters::stepTarget(starts, position, step)) return false;
    if (step > 0) return true;
    // Back from early in the first chapter (or before it) leaves the media; later in it, the
    // step goes back to its start.
    const bool inFirst = starts.size() < 2 || starts.at(1) > position + chapters::kLandingSlack;
    return !inFirst || position - starts.first() > chapters::kRestartSeconds;
}

void ChapterCommands::refresh() {
    // With at most one chapter the commands stay enabled only for their track fallback.
    const bool some = Steps().value([&] { return engine_.chapters().size() > 1; }, false);
    menu_.mnuNextChapter->setEnabled(some || menu_.mnuNextTrack->isEnabled());
    menu_.mnuPrevChapter->setEnabled(some || menu_.mnuPrevTrack->isEnabled());
}
