#pragma once

#include "CodecProbe.h"
#include "EngineHooks.h"
#include "EngineSizing.h"
#include "engine/MediaEngine.h"

#include <QList>
#include <QSize>
#include <QTimer>
#include <QVariant>
#include <algorithm>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>

class EngineChrome;
class MpvAudio;
class MpvPosition;
class MpvTracks;
class GlPicture;
class MpvSession;
class ShmPicture;
class VideoView;
struct mpv_event;

// The media engine on libmpv: mpv decodes on its own threads (MpvSession), renders in
// software into the view's pixels or, where OpenGL is in hardware, with OpenGL into a
// picture over the view (render_path), and reports through events drained on the UI
// thread. This class keeps the engine's contract: load states, the order of its signals,
// missing codecs and error texts, the size it takes (worked out by engine_sizing). Its
// capabilities are parts of its own: the sound (MpvAudio), the position and seeks
// (MpvPosition), tracks and chapters (MpvTracks); loading is in MpvLoading.cpp and
// MpvFollowing.cpp, the picture paths in MpvPicture.cpp, the properties it follows in
// MpvProperties.cpp. The bars, keys, menu and dialogs around the picture are EngineChrome's.
//
// mouseMoved gives x and y in pixels of the picture, button as 1/2/4 for left/right/middle
// and shift as 1/2/4 for Shift/Ctrl/Alt.
// Environment: ORVANE_PLAYER_AO, if set, is passed to mpv as its "ao" option (e.g. "null");
// ORVANE_PLAYER_AO_FILE, if set, names the file the "pcm" output writes.
// ORVANE_PLAYER_RENDER=opengl or =software forces a drawing path (render_path).
class MpvEngine final : public MediaEngine {
    Q_OBJECT
public:
    // warning() type for "no audio output device"; param is 0.
    static constexpr int WarningNoAudioDevice = 1;

    explicit MpvEngine(EngineHooks hooks = {}, QWidget* parent = nullptr);
    ~MpvEngine() override;

    void play() override;
    void pause() override;
    void stop() override;
    void open(const QString& path) override;
    void startNextOpenAt(double seconds) override { nextStart_ = std::max(0.0, seconds); }
    void setFollowingMedia(const QString& path) override;
    QString followingMedia() const override { return following_; }
    void showDialog(int which) override;

    QString fileName() const override { return fileName_; }
    void setFileName(const QString& path) override;
    int playState() const override { return playState_; }
    int displaySize() const override { return displaySize_; }
    void setDisplaySize(int size) override;
    void setSizeLimit(QSize room) override;
    int readyState() const override { return readyState_; }

    int codecCount() const override { return static_cast<int>(codecs_.size()); }
    QString codecDescription(int index) const override;
    QString codecUrl(int index) const override;
    QString errorCode() const override { return errorCode_; }
    QString errorDescription() const override { return errorDescription_; }
    void showNotice(const QString& text, const QString& details) override;
    QList<MediaTrack> tracks() const override;
    void selectTrack(const QString& kind, int id) override;
    void addSubtitleFile(const QString& path) override;

    bool boolOption(int id) const override;
    void setBoolOption(int id, bool on) override;
    void setLongOption(int id, long value) override;
    long longOption(int id) const;

    // How long opening may take before it ends as an error: a slow disc spins up within it.
    static constexpr int kOpenTimeoutMs = 30000;
    void setOpenTimeout(int ms) { openTimer_.setInterval(ms); }

    // Seconds into the media, as mpv last reported it, and its length.
    double position() const override;
    double duration() const override;
    void seekTo(double seconds) override;
    void seekBy(double delta) override;
    bool hasVideo() const override { return sized_ && videoSize_.isValid(); }
    QList<double> chapters() const override;
    void stepChapter(int step) override;
    int audioChannel() const override;
    void setAudioChannel(int channel) override;
    double speed() const override;
    void setSpeed(double factor) override;
    int volume() const override;
    void setVolume(int percent) override;
    bool muted() const override;
    void setMuted(bool on) override;
    // Media are loaded and sized: the picture's size, invalid for sound alone, applies.
    bool hasMedia() const { return sized_; }
    QSize videoSize() const { return videoSize_; }

    // Where the picture is drawn, in this widget's coordinates (inside the video border).
    QRect pictureRect() const;
    // Whether the picture is drawn with OpenGL (else in software).
    bool drawsWithOpenGL() const;
    // Whether the software picture goes to the X server through shared memory (else
    // through the window's own pixels).
    bool drawsToSharedMemory() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The parts that keep one capability each, on the engine's session and signals.
    friend class MpvAudio;
    friend class MpvPosition;
    friend class MpvTracks;

    // A signal waiting in the outbox; see flushSignals().
    struct Outgoing {
        enum Kind { Ready, PlayState, End, Error, Warning, Tracks, Followed } kind;
        int a = 0;
        int b = 0;
        QString text;
    };

    void handleEvent(const mpv_event& event);

    // The mpv properties the engine follows: the session observes each name, and a change
    // goes to its handler; some count only once loading is complete (the rest is read
    // afresh then).
    struct Watched {
        const char* name;
        bool whileLoading;
        void (MpvEngine::*onChange)(const QVariant& value);
    };
    static const Watched kWatched[];
    void handlePropertyChange(const char* name, const QVariant& value);
    void onDuration(const QVariant& value);
    void onEndReached(const QVariant& value);
    void onDisplaySize(const QVariant& value);
    void onAudioOutput(const QVariant& value);
    void onTrackList(const QVariant& value);
    void handleLoad();
    void handlePreloaded();
    void completeLoading();
    void failLoading(const QString& code, const QString& description);
    void unload(); // drops the media and queues the state signals
    void beginLoading(const QString& path, const QString& url, int64_t entry, double start = 0);
    void takeOverFollowing();
    void dropFollowing();
    void reachedEnd();
    void openTimedOut();
    void post(Outgoing::Kind kind, int a = 0, int b = 0, const QString& text = {});
    void flushSignals();
    void setPlayStateQueued(int state);

    void makeSession();
    void renderFrame();
    VideoView* activeView() const;
    GlPicture* glPicture(const VideoView* view) const;   // nullptr on the software path
    ShmPicture* shmPicture(const VideoView* view) const; // nullptr when it cannot be used
    void showPictureOn(VideoView* target);
    void clearFrame();

    engine_sizing::Inputs sizingInputs() const;
    void relayout();
    void layoutChildren();
    void applyOptions();
    void updateFullScreenWindow();

    const EngineHooks hooks_;
    std::unique_ptr<MpvSession> session_;
    VideoView* view_ = nullptr;
    std::unique_ptr<VideoView> fullView_;  // top-level, shown for DisplaySize 3
    GlPicture* glPicture_ = nullptr;       // over view_, on the OpenGL path
    GlPicture* glFullPicture_ = nullptr;   // over fullView_, on the OpenGL path
    ShmPicture* shmPicture_ = nullptr;     // over view_, in software under X11
    ShmPicture* shmFullPicture_ = nullptr; // over fullView_, in software under X11
    std::unique_ptr<EngineChrome> chrome_;

    QString fileName_;
    int playState_ = Closed;
    int readyState_ = ReadyNone;
    int displaySize_ = SizeDefault;
    QSize sizeLimit_;          // empty: none
    int startState_ = Playing; // the state to enter once loading completes
    double nextStart_ = 0;     // where the next open starts
    double start_ = 0;         // where the file loading now starts
    // The media loading replace others without a stop: those stop only if these fail.
    bool replacing_ = false;
    // What follows the loaded media (setFollowingMedia), as mpv's next playlist entry.
    QString following_;
    QString followingUrl_;
    int64_t followingId_ = -1;

    // Which mpv playlist entry is ours; events of entries replaced since are ignored.
    int64_t entryId_ = -1;
    bool started_ = false; // START_FILE of our entry seen
    bool loaded_ = false;  // FILE_LOADED of our entry seen
    bool atEnd_ = false;
    bool hasAudio_ = false;
    bool sized_ = false; // videoSize_ describes the media; else the design size applies
    QString url_;        // what mpv was told to load for fileName_
    QSize videoSize_;    // display size of the video; invalid for audio only
    bool highResolutionStill_ = false; // a Video CD's, shown at its disc's size
    std::unique_ptr<MpvPosition> position_;
    std::unique_ptr<MpvAudio> audio_;
    std::unique_ptr<MpvTracks> tracks_;

    QString errorCode_;
    QString errorDescription_;
    QList<codec_probe::MissingCodec> codecs_;
    std::map<int, long> options_;
    std::deque<Outgoing> outbox_;
    QTimer openTimer_;
};
