#pragma once

#include "CodecProbe.h"
#include "platform/MediaEngine.h"

#include <QList>
#include <QSize>
#include <QTimer>
#include <QVariant>
#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>

class ControlBar;
class QLabel;
class QMenu;
class VideoView;
struct mpv_handle;
struct mpv_render_context;
struct mpv_event;

// The media engine on libmpv: mpv decodes on its own threads, renders in software into a
// buffer this widget paints, and reports through events drained on the UI thread.
//
// mouseMoved gives x and y in pixels of the picture, button as 1/2/4 for left/right/middle
// and shift as 1/2/4 for Shift/Ctrl/Alt.
// Environment: ORVANE_PLAYER_AO, if set, is passed to mpv as its "ao" option (e.g. "null").
class MpvEngine final : public MediaEngine {
    Q_OBJECT
public:
    // warning() type for "no audio output device"; param is 0.
    static constexpr int WarningNoAudioDevice = 1;

    // Maps a path given to open() to what mpv loads. A path mapped to something other than
    // itself is served by a custom stream (a file inside a disc image, a device track) and
    // is not checked on the file system. Defaults to the path itself.
    static inline std::function<QString(const QString&)> urlForPath = [](const QString& path) {
        return path;
    };

    // The libavformat container a path holds when that is known without probing it ("" when
    // it is not). Probing fills a 10 MB buffer from the stream and is the largest allocation
    // of a file's start.
    static inline std::function<QByteArray(const QString&)> containerForPath;

    explicit MpvEngine(QWidget* parent = nullptr);
    ~MpvEngine() override;

    void play() override;
    void pause() override;
    void stop() override;
    void open(const QString& path) override;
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

    bool boolOption(int id) const override;
    void setBoolOption(int id, bool on) override;
    void setLongOption(int id, long value) override;
    long longOption(int id) const;

    // How long opening may take before it ends as an error: a slow disc spins up within it.
    static constexpr int kOpenTimeoutMs = 30000;
    void setOpenTimeout(int ms) { openTimer_.setInterval(ms); }

    // Seconds into the media, as mpv last reported it.
    double position() const { return position_; }

    // Where the picture is drawn, in this widget's coordinates (inside the video border).
    QRect pictureRect() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // A signal waiting in the outbox; see flushSignals().
    struct Outgoing {
        enum Kind { Ready, PlayState, End, Error, Warning } kind;
        int a = 0;
        int b = 0;
        QString text;
    };

    static void onWakeup(void* self);
    static void onRenderUpdate(void* self);

    void drainEvents();
    void handleEvent(const mpv_event& event);
    void handlePropertyChange(const QString& name, const QVariant& value);
    void handleLoad();
    void handlePreloaded();
    void completeLoading();
    void failLoading(const QString& code, const QString& description);
    void unload(); // drops the media and queues the state signals
    void reachedEnd();
    void openTimedOut();
    void checkAudioOutput(const QString& currentAo);
    void post(Outgoing::Kind kind, int a = 0, int b = 0, const QString& text = {});
    void flushSignals();
    void setPlayStateQueued(int state);

    void renderFrame();
    bool renderInto(unsigned char* pixels, QSize size, qsizetype stride);
    void requestRender();
    VideoView* activeView() const;
    void clearFrame();

    void command(const QList<QByteArray>& args);
    QVariant commandResult(const QList<QByteArray>& args);
    void setPaused(bool on);
    QVariant property(const char* name) const;
    void seekTo(double seconds);

    QSize desiredSize() const;
    QSize pictureAreaSize() const;
    int barsHeight() const;
    void relayout();
    void layoutChildren();
    void applyOptions();
    void updateStatus();
    void updateFullScreenWindow();

    void buildContextMenu();
    void popUpContextMenu(const QPoint& globalPos);
    void showHelp();
    void showProperties();

    mpv_handle* mpv_ = nullptr;
    mpv_render_context* render_ = nullptr;
    std::atomic<bool> wakePending_{false};
    std::atomic<bool> renderPending_{false};
    bool forceRender_ = false;
    QString requestedAo_;

    VideoView* view_ = nullptr;
    std::unique_ptr<VideoView> fullView_; // top-level, shown for DisplaySize 3
    ControlBar* bar_ = nullptr;
    QLabel* status_ = nullptr;
    // A notice shown in the status line while the state text stays `noticeOver_`.
    QString notice_, noticeOver_;
    QTimer noticeTimer_;
    QMenu* menu_ = nullptr;

    QString fileName_;
    int playState_ = Closed;
    int readyState_ = ReadyNone;
    int displaySize_ = SizeDefault;
    QSize sizeLimit_;          // empty: none
    int startState_ = Playing; // the state to enter once loading completes

    // Which mpv playlist entry is ours; events of entries replaced since are ignored.
    int64_t entryId_ = -1;
    bool started_ = false; // START_FILE of our entry seen
    bool loaded_ = false;  // FILE_LOADED of our entry seen
    bool atEnd_ = false;
    bool seekPending_ = false; // eof-reached is stale until the seek restarts playback
    bool warnedNoAudio_ = false;
    bool hasAudio_ = false;
    bool sized_ = false; // videoSize_ describes the media; else the design size applies
    QString url_;        // what mpv was told to load for fileName_
    QSize videoSize_;    // display size of the video; invalid for audio only
    double position_ = 0;
    double duration_ = 0;

    QString errorCode_;
    QString errorDescription_;
    QList<codec_probe::MissingCodec> codecs_;
    std::map<int, long> options_;
    std::deque<Outgoing> outbox_;
    QTimer openTimer_;
};
