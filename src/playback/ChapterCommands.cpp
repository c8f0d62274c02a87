#include "ChapterCommands.h"

#include "platform/Steps.h"

void ChapterCommands::NextChapter() {
    tryStep([&] { engine_.stepChapter(1); });
}

void ChapterCommands::PreviousChapter() {
    tryStep([&] { engine_.stepChapter(-1); });
}

void ChapterCommands::refresh() {
    const bool some = Steps().value([&] { return engine_.chapters().size() > 1; }, false);
    menu_.mnuNextChapter->setEnabled(some);
    menu_.mnuPrevChapter->setEnabled(some);
}
