#pragma once

#include "CodecProbe.h"
#include "EngineHooks.h"
#include "EngineSizing.h"
#include "MpvAudio.h"
#include "MpvControls.h"
#include "MpvCore.h"
#include "MpvPosition.h"
#include "MpvTags.h"
#include "MpvTracks.h"
#include "PictureNote.h"
#include "engine/MediaEngine.h"

#include <QList>
#include <QSize>
#include <QTimer>
#include <QVariant>
#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>

class EngineChrome;
class GlPicture;
class ShmPicture;
class VideoView;
struct mpv_event;

// The media engine on libmpv: mpv decodes on its own threads (MpvSession), renders in
// software into the view's pixels or, where OpenGL is in hardware, with OpenGL into a
// picture over the view (render_path), and reports through events drained on the UI
// thread. This class keeps the engine's contract: load states, the order of its signals,
// missing codecs and error texts, the size it takes (worked out by engine_sizing). Its
// capabilities are parts of its own: the sound (MpvAudio), the position and seeks
// (MpvPosition), tracks and chapters (MpvTracks), and the bars, keys, menu and dialogs
// around the picture (EngineChrome); the contract's calls for them are one-line hand-overs
// below. The parts know nothing of this class: they share an MpvCore with it (the session,
// the load state, the outbox of signals) and send their signals on the MediaEngine.
// Loading is in MpvLoading.cpp and MpvFollowing.cpp, the picture paths in MpvPicture.cpp,
// the properties it follows in MpvProperties.cpp.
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
    static constexpr int WarningNoAudioDevice = MpvAudio::WarningNoAudioDevice;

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

    QString fileName() const override { return core_.fileName; }
    void setFileName(const QString& path) override;
    int playState() const override { return playState_; }
    int displaySize() const override { return displaySize_; }
    void setDisplaySize(int size) override;
    void setSizeLimit(QSize room) override;
    int readyState() const override { return core_.readyState; }

    int codecCount() const override { return static_cast<int>(codecs_.size()); }
    QString codecDescription(int index) const override;
    QString codecUrl(int index) const override;
    QString errorCode() const override { return errorCode_; }
    QString errorDescription() const override { return errorDescription_; }
    QString errorDetails() const override { return errorDetails_; }
    void showNotice(const QString& text, const QString& details) override;
    void showOnPicture(const QString& text) override;
    // The note over the picture now; "" when none.
    QString pictureNote() const { return note_.text(); }
    LoopPoints loopPoints() const override { return controls_.loopPoints(); }
    void setLoopPoints(LoopPoints points) override;
    void stepFrame(int direction) override;
    void takeScreenshot(const QString& path) override { controls_.takeScreenshot(path); }
    double audioDelay() const override { return controls_.audioDelay(); }
    void setAudioDelay(double seconds) override { controls_.setAudioDelay(seconds); }
    bool deinterlacing() const override { return controls_.deinterlacing(); }
    void setDeinterlacing(bool on) override { controls_.setDeinterlacing(on); }
    QList<MediaTrack> tracks() const override { return tracks_.list(); }
    MediaTags tags() const override { return tags_.tags(); }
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
    double position() const override { return position_.position(); }
    double duration() const override { return position_.duration(); }
    void seekTo(double seconds) override { position_.seekTo(seconds); }
    void seekBy(double delta) override { position_.seekBy(delta); }
    bool hasVideo() const override { return core_.sized && core_.videoSize.isValid(); }
    QList<double> chapters() const override { return tracks_.chapters(); }
    void stepChapter(int step) override { position_.stepChapter(tracks_.chapters(), step); }
    int audioChannel() const override { return audio_.channel(); }
    void setAudioChannel(int channel) override { audio_.setChannel(channel); }
    double speed() const override { return audio_.speed(); }
    void setSpeed(double factor) override { audio_.setSpeed(factor); }
    int volume() const override { return audio_.volume(); }
    void setVolume(int percent) override { audio_.setVolume(percent); }
    bool muted() const override { return audio_.muted(); }
    void setMuted(bool on) override { audio_.setMuted(on); }
    // Media are loaded and sized: the picture's size, invalid for sound alone, applies.
    bool hasMedia() const { return core_.sized; }
    QSize videoSize() const { return core_.videoSize; }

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
    using Outgoing = MpvCore::Outgoing;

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
    // `code` and `description` in the user's language; `details` what the decoder itself said.
    void failLoading(const QString& code, const QString& description, const QString& details = {});
    void unload(); // drops the media and queues the state signals
    void beginLoading(const QString& path, const QString& url, int64_t entry, double start = 0);
    void takeOverFollowing();
    void dropFollowing();
    void reachedEnd();
    void openTimedOut();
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

    // The session, the chrome, the load state and the outbox the parts share.
    MpvCore core_;
    // The parts that keep one capability each, on the core.
    MpvPosition position_{core_};
    MpvAudio audio_{core_};
    MpvTracks tracks_{core_};
    MpvControls controls_{core_};
    PictureNote note_{core_};
    MpvTags tags_{core_};
    VideoView* view_ = nullptr;
    std::unique_ptr<VideoView> fullView_;  // top-level, shown for DisplaySize 3
    GlPicture* glPicture_ = nullptr;       // over view_, on the OpenGL path
    GlPicture* glFullPicture_ = nullptr;   // over fullView_, on the OpenGL path
    ShmPicture* shmPicture_ = nullptr;     // over view_, in software under X11
    ShmPicture* shmFullPicture_ = nullptr; // over fullView_, in software under X11
    std::unique_ptr<EngineChrome> chrome_;

    int playState_ = Closed;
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
    bool loaded_ = false;              // FILE_LOADED of our entry seen
    QString url_;                      // what mpv was told to load for the file name
    bool highResolutionStill_ = false; // a Video CD's, shown at its disc's size

    QString errorCode_;
    QString errorDescription_;
    QString errorDetails_;
    QList<codec_probe::MissingCodec> codecs_;
    std::map<int, long> options_;
    QTimer openTimer_;
};
