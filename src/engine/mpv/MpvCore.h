#pragma once

#include "EngineHooks.h"
#include "engine/MediaEngine.h"

#include <QSize>
#include <QString>
#include <deque>
#include <memory>
#include <utility>

class EngineChrome;
class MpvSession;

// What the libmpv engine shares with its parts (MpvAudio, MpvPosition, MpvTracks,
// EngineChrome): the session, the chrome, the program's hooks, the load state of the media,
// and the outbox of the signals they send. The engine owns it, sets it up and tears it down; the
// parts get it by reference and know the engine only as the MediaEngine its signals go out on.
struct MpvCore {
    MpvCore(MediaEngine& owner, EngineHooks engineHooks);
    ~MpvCore();
    MpvCore(const MpvCore&) = delete;
    MpvCore& operator=(const MpvCore&) = delete;

    // A signal waiting in the outbox; see flushSignals().
    struct Outgoing {
        enum Kind { Ready, PlayState, End, Error, Warning, Tracks, Followed } kind;
        int a = 0;
        int b = 0;
        QString text;
    };
    void post(Outgoing::Kind kind, int a = 0, int b = 0, const QString& text = {});
    // Sends the queued signals in order on the engine. A handler may flush again, or
    // delete the engine: the rest then stays unsent.
    void flushSignals();

    MediaEngine& engine;
    const EngineHooks hooks;
    std::unique_ptr<MpvSession> session;
    EngineChrome* chrome = nullptr; // the engine's, made once the views are

    QString fileName;
    int readyState = MediaEngine::ReadyNone;
    bool started = false; // START_FILE of the media's playlist entry seen
    bool atEnd = false;
    bool hasAudio = false;
    bool sized = false; // videoSize describes the media; else the design size applies
    QSize videoSize;    // display size of the video; invalid for audio only

private:
    std::deque<Outgoing> outbox_;
};
