/*
 * A test double of MediaEngine that records each call in `calls` and throws Failure for the member
 * names listed in `failing`. It changes play and ready states on its own only while `autoEvents`
 * is set. Opening a file reports loading at once and finishes loading either at once or through
 * the event loop when `queued` is set. playToEnd hands over to the media set by setFollowingMedia
 * through the same loading path. Its widget size follows the picture, the display size and the
 * size limit.
 */
#include "ScriptedEngine.h"

#include "engine/Chapters.h"

#include <algorithm>
#include <utility>

ScriptedEngine::ScriptedEngine(QWidget* parent) : MediaEngine(parent) {
    resize(285, 254);
}

// Most commands record before checking, so a call that is made to fail still shows in `calls`.
void ScriptedEngine::check(const char* member) const {
    if (failing.contains(QLatin1String(member))) throw Failure(failure);
}

// Emits even when the state does not change, unlike autoState.
void ScriptedEngine::raisePlayState(int newState) {
    const int old = state;
    state = newState;
    Q_EMIT playStateChanged(old, newState);
}

void ScriptedEngine::raiseReady(int readyState) {
    ready = readyState;
    Q_EMIT readyStateChanged(readyState);
}

// Skips the event when events are off or the state is already `newState`.
void ScriptedEngine::autoState(int newState) {
    if (autoEvents && newState != state) raisePlayState(newState);
}

void ScriptedEngine::autoReady(int readyState) {
    if (autoEvents) raiseReady(readyState);
}

void ScriptedEngine::finishLoading(const QString& path) {
    // A queued finish finds a changed `file` or a ready state other than loading after a later
    // open or setFileName("") and then does nothing.
    if (file != path || ready != ReadyLoading) return; // replaced or closed meanwhile
    // The replacing flag is read and cleared in one step, so it applies to one load only.
    const bool replaced = std::exchange(replacing_, false);
    if (unplayable.contains(path)) {
        // Media replaced without a stop stop first; unloaded before the error goes out, so
        // its handler finds the engine empty.
        file.clear();
        following.clear();
        resizeToPicture();
        if (replaced) autoState(Stopped);
        // An unplayable file gives Stopped (only when it replaced playing or paused media), then
        // Closed, then ReadyNone, and then the error.
        autoState(Closed);
        autoReady(ReadyNone);
        Q_EMIT error();
        return;
    }
    autoReady(ReadyComplete);
    // When still Playing, autoState would skip the unchanged state, so playStarted sends Playing
    // to Playing as a change.
    if (replaced && state == Playing)
        playStarted(Playing);
    else
        autoState(Playing);
}

// New media start in the state the old ones were in: the change goes out all the same.
void ScriptedEngine::playStarted(int newState) {
    if (!autoEvents) return;
    const int old = state;
    state = newState;
    Q_EMIT playStateChanged(old, newState);
}

void ScriptedEngine::playToEnd() {
    // With nothing to follow, Stopped and the end go out even when autoEvents is off.
    if (following.isEmpty()) {
        raisePlayState(Stopped);
        raiseEnd();
        return;
    }
    // What follows takes over as the real engine's does, with or without autoEvents.
    const QString next = std::exchange(following, QString());
    // Events are forced on around the hand-over and around its finish, then set back to the test's
    // own setting, so the following media always load with events.
    const bool automatic = std::exchange(autoEvents, true);
    file = next;
    at = 0;
    ready = ReadyLoading;
    // Marks the load as a replacement, so finishLoading keeps a Playing state and reports it
    // again.
    replacing_ = true;
    Q_EMIT followed(next);
    const auto finish = [this, next, automatic] {
        autoEvents = true;
        finishLoading(next);
        autoEvents = automatic;
    };
    autoEvents = automatic;
    if (queued)
        QMetaObject::invokeMethod(this, finish, Qt::QueuedConnection);
    else
        finish();
}

void ScriptedEngine::resizeToPicture() {
    if (file.isEmpty()) {
        resize(285, 254);
        return;
    }
    // Example: a 320x240 picture at SizeDouble gives 640 by 520 (480 plus 40); a limit then bounds
    // each side on its own.
    const double scale = display == SizeHalf ? 0.5 : display == SizeDouble ? 2.0 : 1.0;
    QSize size(int(picture.width() * scale), int(picture.height() * scale) + 40);
    if (!limit.isEmpty()) size = size.boundedTo(limit);
    resize(size);
}

void ScriptedEngine::setSizeLimit(QSize room) {
    // As the real engine: the same room again changes nothing.
    if (room == limit) return;
    limit = room;
    resizeToPicture();
}

void ScriptedEngine::play() {
    record(QStringLiteral("play"));
    check("play");
    if (!file.isEmpty()) autoState(Playing);
}

void ScriptedEngine::pause() {
    record(QStringLiteral("pause"));
    check("pause");
    if (state == Playing) autoState(Paused);
}

void ScriptedEngine::stop() {
    record(QStringLiteral("stop"));
    check("stop");
    if (!file.isEmpty()) autoState(Stopped);
}

// The new file reports loading before open() returns; the rest follows once it has loaded.
void ScriptedEngine::open(const QString& path) {
    // The start is used once: reading it resets it to 0 for later opens.
    const double start = std::exchange(nextStart, 0.0);
    record(QStringLiteral("open:") + path);
    check("open");
    // Media playing or paused stay until the new ones are ready (or fail).
    replacing_ = state == Playing || state == Paused;
    following.clear();
    loop = {};
    file = path;
    at = start; // a new file starts at its beginning, or where it was asked to
    resizeToPicture();
    // Without autoEvents the file is set but the ready state and the play state stay as they were.
    if (!autoEvents) return;
    autoReady(ReadyLoading);
    if (queued)
        QMetaObject::invokeMethod(
            this, [this, path] { finishLoading(path); }, Qt::QueuedConnection);
    else
        finishLoading(path);
}

void ScriptedEngine::setFollowingMedia(const QString& path) {
    check("setFollowingMedia");
    // An empty path is allowed with no file open; a non-empty one then throws.
    if (!path.isEmpty() && file.isEmpty()) throw Failure(failure);
    following = path;
}

void ScriptedEngine::seekTo(double seconds) {
    if (file.isEmpty()) return;
    // With no known length the upper bound is the target itself, so only negative targets change;
    // example: length 10 and a target of 12 gives 10. The clamped value is what gets recorded.
    at = std::clamp(seconds, 0.0, length > 0 ? length : seconds);
    record(QStringLiteral("seek:") + QString::number(at));
    Q_EMIT seeked(at);
}

void ScriptedEngine::setLoopPoints(LoopPoints points) {
    check("setLoopPoints");
    record(QStringLiteral("loop:%1,%2").arg(points.a).arg(points.b));
    loop = points;
}

void ScriptedEngine::stepFrame(int direction) {
    check("stepFrame");
    record(QStringLiteral("frame:") + QString::number(direction));
    // The step is recorded even without a picture; pausing goes through pause(), so a "pause" is
    // recorded as well.
    if (!hasVideo()) return;
    if (state == Playing) pause();
    // Each step is 1/25 second and never goes below 0; example: at 0.02, a step of -1 gives 0.
    at = std::max(0.0, at + direction / 25.0);
}

void ScriptedEngine::takeScreenshot(const QString& path) {
    check("takeScreenshot");
    record(QStringLiteral("screenshot:") + path);
    Q_EMIT screenshotTaken(path, !screenshotFails);
}

void ScriptedEngine::setAudioDelay(double seconds) {
    check("setAudioDelay");
    delay = std::clamp(seconds, -kMaxAudioDelay, kMaxAudioDelay);
    record(QStringLiteral("delay:") + QString::number(delay));
}

void ScriptedEngine::setDeinterlacing(bool on) {
    check("setDeinterlacing");
    record(QStringLiteral("deinterlace:") + QString::number(on));
    deinterlace = on;
}

void ScriptedEngine::stepChapter(int step) {
    record(QStringLiteral("chapter:") + QString::number(step));
    // Seeks only when stepTarget gives a target; there is no check, so this command cannot be made
    // to fail.
    if (const std::optional<double> to = chapters::stepTarget(chapters(), at, step)) seekTo(*to);
}

void ScriptedEngine::setAudioChannel(int c) {
    check("setAudioChannel");
    record(QStringLiteral("channel:") + QString::number(c));
    channel = c;
}

void ScriptedEngine::setVolume(int percent) {
    // Example: 150 becomes 100, and if the volume is already 100 nothing is recorded or emitted.
    percent = std::clamp(percent, 0, 100);
    if (percent == vol) return;
    vol = percent;
    record(QStringLiteral("volume:") + QString::number(vol));
    Q_EMIT volumeChanged(vol, mute);
}

void ScriptedEngine::setSpeed(double factor) {
    check("setSpeed");
    factor = std::clamp(factor, kMinSpeed, kMaxSpeed);
    // An unchanged speed after clamping records and emits nothing.
    if (factor == rate) return;
    rate = factor;
    record(QStringLiteral("speed:") + QString::number(rate));
    Q_EMIT speedChanged(rate);
}

void ScriptedEngine::setMuted(bool on) {
    if (on == mute) return;
    mute = on;
    record(QStringLiteral("mute:") + QString::number(on ? 1 : 0));
    Q_EMIT volumeChanged(vol, mute);
}

void ScriptedEngine::showNotice(const QString& text, const QString&) {
    notices << text;
}

void ScriptedEngine::setTracks(const QList<MediaTrack>& list) {
    trackList = list;
    Q_EMIT tracksChanged();
}

// Chooses as the real engine does: one track of the kind at most, 0 for none.
void ScriptedEngine::selectTrack(const QString& kind, int id) {
    record(QStringLiteral("track:%1=%2").arg(kind).arg(id));
    check("selectTrack");
    // Tracks of other kinds keep their selection.
    for (MediaTrack& t : trackList)
        if (t.kind == kind) t.selected = t.id == id;
    Q_EMIT tracksChanged();
}

void ScriptedEngine::addSubtitleFile(const QString& path) {
    record(QStringLiteral("subtitle:") + path);
    check("addSubtitleFile");
    // The new subtitle gets one more than the highest subtitle id, at least 1; example: ids 1 and
    // 3 give 4. Earlier subtitles are deselected and the name shown is the last path section.
    int id = 1;
    for (MediaTrack& t : trackList) {
        if (t.kind != QLatin1String("sub")) continue;
        t.selected = false;
        id = std::max(id, t.id + 1);
    }
    trackList.append(
        {id, QStringLiteral("sub"), QString(), path.section(QLatin1Char('/'), -1), true, true});
    Q_EMIT tracksChanged();
}

void ScriptedEngine::showDialog(int which) {
    record(QStringLiteral("dialog:%1").arg(which));
    check("showDialog");
}

QString ScriptedEngine::fileName() const {
    check("fileName");
    return file;
}

void ScriptedEngine::setFileName(const QString& path) {
    calls << QStringLiteral("fileName:") + path;
    check("setFileName");
    file = path;
    // Clearing the name closes the media: Closed, then ReadyNone only if the ready state was
    // something else.
    if (path.isEmpty()) {
        following.clear();
        resizeToPicture();
        autoState(Closed);
        if (ready != ReadyNone) autoReady(ReadyNone);
    }
}

int ScriptedEngine::playState() const {
    check("playState");
    return state;
}

int ScriptedEngine::displaySize() const {
    check("displaySize");
    return display;
}

void ScriptedEngine::setDisplaySize(int size) {
    calls << QStringLiteral("size:%1").arg(size);
    check("setDisplaySize");
    // The widget is resized on every call, but the signal goes out only for a new size.
    const bool changed = size != display;
    display = size;
    resizeToPicture();
    if (changed) Q_EMIT displaySizeChanged(size);
}

int ScriptedEngine::readyState() const {
    check("readyState");
    return ready;
}

int ScriptedEngine::codecCount() const {
    check("codecCount");
    return int(codecs.size());
}

QString ScriptedEngine::codecDescription(int index) const {
    check("codecDescription");
    // An index out of range gives an empty string; the description is the part before the first
    // '|'.
    return codecs.value(index).section(QLatin1Char('|'), 0, 0);
}

QString ScriptedEngine::codecUrl(int index) const {
    // A failure listed for this one index, such as "codecUrl:2", is checked before the general
    // name; the URL is everything after the first '|'.
    if (failing.contains(QStringLiteral("codecUrl:%1").arg(index))) throw Failure(failure);
    check("codecUrl");
    return codecs.value(index).section(QLatin1Char('|'), 1);
}

QString ScriptedEngine::errorCode() const {
    return code;
}
QString ScriptedEngine::errorDescription() const {
    return description;
}

bool ScriptedEngine::boolOption(int id) const {
    check("boolOption");
    // Options never set read as false.
    return options.value(id, false);
}

void ScriptedEngine::setBoolOption(int id, bool on) {
    calls << QStringLiteral("option:%1=%2").arg(id).arg(on ? 1 : 0);
    check("setBoolOption");
    options[id] = on;
}

void ScriptedEngine::setLongOption(int id, long value) {
    calls << QStringLiteral("long:%1=%2").arg(id).arg(value);
    check("setLongOption");
}

QStringList ScriptedEngine::commands() const {
    // Only play, pause, stop, open and fileName entries pass, in call order; seeks, sizes and
    // options are left out.
    QStringList out;
    for (const QString& c : calls)
        if (c == QLatin1String("play") || c == QLatin1String("pause") ||
            c == QLatin1String("stop") || c.startsWith(QLatin1String("open:")) ||
            c.startsWith(QLatin1String("fileName:")))
            out << c;
    return out;
}
