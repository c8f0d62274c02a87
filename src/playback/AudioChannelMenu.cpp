#include "AudioChannelMenu.h"

#include "platform/MessageBox.h"
#include "platform/Steps.h"

#include <QActionGroup>
#include <QWidget>

AudioChannelMenu::AudioChannelMenu(QWidget* window, MediaEngine& engine, MainMenu& menu)
    : window_(window), engine_(engine), menu_(menu) {}

void AudioChannelMenu::choose(int channel) {
    Steps steps;
    if (!steps.run([&] { engine_.setAudioChannel(channel); }))
        msgbox::show(window_, steps.lastError());
    // The check mark follows the engine, whichever way the choice went.
    refresh();
}

void AudioChannelMenu::refresh() {
    // The items are made after this; they are grouped, as one choice, when first shown.
    if (!group_) {
        group_ = new QActionGroup(window_);
        for (QAction* a : {menu_.mnuStereo, menu_.mnuLeft, menu_.mnuRight})
            group_->addAction(a);
    }
    const int channel =
        Steps().value([&] { return engine_.audioChannel(); }, int(MediaEngine::ChannelStereo));
    menu_.mnuStereo->setChecked(channel == MediaEngine::ChannelStereo);
    menu_.mnuLeft->setChecked(channel == MediaEngine::ChannelLeft);
    menu_.mnuRight->setChecked(channel == MediaEngine::ChannelRight);
}
