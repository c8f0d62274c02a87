/*
 * Turns engine signals and the player's own calls into short text notes drawn over the picture
 * through the engine's showOnPicture. The constructor routes the engine's volume, seek, speed and
 * screenshot signals to private handlers, and commands call the public methods directly. Engine
 * reads go through Steps with a fallback, so a failed read gives a default value instead of
 * stopping the note. The one shared state, chapterStep_, is set by expectChapter, used up by the
 * next seek note, and cleared whenever the ready state changes.
 */
#include "OnScreenNotes.h"

#include "engine/MediaEngine.h"
#include "platform/Paths.h"
#include "platform/Steps.h"
#include "platform/Text.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

OnScreenNotes::OnScreenNotes(MediaEngine& engine, QObject* parent)
    : QObject(parent), engine_(engine) {
    connect(&engine, &MediaEngine::volumeChanged, this, &OnScreenNotes::onVolume);
    connect(&engine, &MediaEngine::seeked, this, &OnScreenNotes::onSeeked);
    connect(&engine, &MediaEngine::speedChanged, this, &OnScreenNotes::onSpeed);
    connect(&engine, &MediaEngine::screenshotTaken, this, &OnScreenNotes::onScreenshot);
    // A ready-state change means other media are loading, so a chapter step still pending is not
    // carried into the new media's first seek.
    connect(&engine, &MediaEngine::readyStateChanged, this, [this] { chapterStep_ = false; });
}

void OnScreenNotes::show(const QString& text) {
    tryStep([&] { engine_.showOnPicture(text); });
}

void OnScreenNotes::onVolume(int percent, bool muted) {
    show(muted ? tr("Mute") : tr("Volume %1 %").arg(percent));
}

void OnScreenNotes::showVolume() {
    Steps steps;
    // If either read fails, the note falls back to volume 0, not muted.
    onVolume(steps.value([&] { return engine_.volume(); }, 0),
             steps.value([&] { return engine_.muted(); }, false));
}

void OnScreenNotes::onSeeked(double seconds) {
    // Stop's rewind to the start is no seek of the user's.
    const int state = Steps().value([&] { return engine_.playState(); }, -1);
    if (state != MediaEngine::Playing && state != MediaEngine::Paused) return;
    const double length = Steps().value([&] { return engine_.duration(); }, 0.0);
    // When the duration reads 0 or fails, the note shows only the position.
    QString text = length > 0 ? tr("%1 / %2").arg(text::clock(seconds), text::clock(length))
                              : text::clock(seconds);
    // std::exchange reads and clears the flag in one step, so only the first seek after
    // expectChapter names the chapter.
    if (std::exchange(chapterStep_, false)) {
        const QList<double> starts =
            Steps().value([&] { return engine_.chapters(); }, QList<double>());
        // The chapter it landed in: the last that starts at or before it.
        const auto past = std::upper_bound(starts.begin(), starts.end(), seconds + 0.01);
        // A landing before the first start, or media without chapters, leaves past at begin, so
        // the note gets no chapter line.
        if (past != starts.begin())
            text = tr("Chapter %1 / %2").arg(past - starts.begin()).arg(starts.size()) +
                   QStringLiteral("\n") + text;
    }
    show(text);
}

void OnScreenNotes::track(int number, int count) {
    show(tr("Track %1 / %2").arg(number).arg(count));
}

void OnScreenNotes::channel(int channel) {
    switch (channel) {
    case MediaEngine::ChannelLeft:
        show(tr("Left channel"));
        break;
    case MediaEngine::ChannelRight:
        show(tr("Right channel"));
        break;
    default:
        show(tr("Stereo"));
    }
}

void OnScreenNotes::onSpeed(double factor) {
    // QLocale writes the factor with the user's decimal separator.
    show(tr("Speed %1x").arg(QLocale().toString(factor)));
}

QString OnScreenNotes::loopText(double a, double b) {
    // A negative point means it is unset, so an unset A reads as off whatever B holds.
    if (a < 0) return tr("A-B loop off");
    if (b < 0) return tr("Loop from A %1").arg(text::clock(a));
    return tr("Loop A %1 to B %2").arg(text::clock(a), text::clock(b));
}

void OnScreenNotes::stepLoop() {
    Steps steps;
    MediaEngine::LoopPoints loop = engine_.loopPoints();
    const double at = steps.value([&] { return engine_.position(); }, 0.0);
    if (loop.a < 0) {
        loop.a = at;
    } else if (loop.b < 0) {
        // B before A: the two change places, so the loop is the stretch between them.
        loop.b = at;
        // A set at 40 and B pressed at 25 become A 25 and B 40.
        if (loop.b < loop.a) std::swap(loop.a, loop.b);
        // Too short a stretch would never play: it is taken as a second press on A.
        if (loop.b - loop.a < 0.1) loop = {};
    } else {
        loop = {};
    }
    // If the engine refuses the points, its error is shown in place of the loop note.
    if (!steps.run([&] { engine_.setLoopPoints(loop); })) {
        show(steps.lastError());
        return;
    }
    show(loopText(loop.a, loop.b));
}

void OnScreenNotes::audioDelayBy(double seconds) {
    Steps steps;
    // The step is relative to the current delay; on failure the error is shown instead of the
    // delay.
    if (!steps.run([&] { engine_.setAudioDelay(engine_.audioDelay() + seconds); }))
        show(steps.lastError());
    else
        showDelay();
}

void OnScreenNotes::resetAudioDelay() {
    tryStep([&] { engine_.setAudioDelay(0); });
    // The delay is shown even if the reset failed, since showDelay reads the engine's current
    // value.
    showDelay();
}

void OnScreenNotes::showDelay() {
    // Seconds round to whole milliseconds: 0.0456 becomes 46 and shows as "+46 ms"; a negative
    // value keeps its own minus sign and zero shows as "0".
    const int ms = int(std::lround(engine_.audioDelay() * 1000));
    show(tr("Audio delay %1 ms").arg(ms > 0 ? QStringLiteral("+%1").arg(ms) : QString::number(ms)));
}

void OnScreenNotes::deinterlacing(bool on) {
    show(on ? tr("Deinterlacing on") : tr("Deinterlacing off"));
}

void OnScreenNotes::onScreenshot(const QString& path, bool saved) {
    // A saved shot shows only its file name, a failed one the full target path.
    show(saved ? tr("Screenshot saved: %1").arg(paths::shownForm(paths::nameOf(path)))
               : tr("The screenshot could not be saved to %1.").arg(paths::shownForm(path)));
}
