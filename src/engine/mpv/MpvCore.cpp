/*
 * Holds the engine and its hooks for the mpv parts, and queues the engine's outgoing signals so
 * that they are emitted later, in the order posted. post() only appends to the outbox;
 * flushSignals() empties it.
 */
#include "MpvCore.h"
#include "MpvSession.h"

#include <QPointer>
#include <utility>

MpvCore::MpvCore(MediaEngine& owner, EngineHooks engineHooks)
    : engine(owner), hooks(std::move(engineHooks)) {}

MpvCore::~MpvCore() = default;

void MpvCore::post(Outgoing::Kind kind, int a, int b, const QString& text) {
    outbox_.push_back({kind, a, b, text});
}

void MpvCore::flushSignals() {
    const QPointer<MediaEngine> alive(&engine);
    // A handler may destroy the engine; the QPointer ends the loop then, leaving the rest of the
    // queue unsent.
    while (alive && !outbox_.empty()) {
        const Outgoing o = std::move(outbox_.front());
        outbox_.pop_front(); // before emitting: the handler may flush again
        switch (o.kind) {
        case Outgoing::Ready:
            Q_EMIT engine.readyStateChanged(o.a);
            break;
        case Outgoing::PlayState:
            Q_EMIT engine.playStateChanged(o.a, o.b);
            break;
        case Outgoing::End:
            Q_EMIT engine.endOfStream(o.a);
            break;
        case Outgoing::Error:
            Q_EMIT engine.error();
            break;
        case Outgoing::Warning:
            Q_EMIT engine.warning(o.a, o.b, o.text);
            break;
        case Outgoing::Tracks:
            Q_EMIT engine.tracksChanged();
            break;
        case Outgoing::Followed:
            Q_EMIT engine.followed(o.text);
            break;
        }
    }
}
