#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

// One sound or subtitle track of the loaded media, as the engine numbers it.
struct MediaTrack {
    int id = 0;
    QString kind;     // "audio" or "sub"
    QString language; // as the file tags it ("eng", "de"); "" when untagged
    QString title;
    bool selected = false;
    bool external = false; // loaded from a file of its own

    bool operator==(const MediaTrack&) const = default;
};

// What the loaded media tell of themselves, for the desktop's remote control: their tags
// ("" or none where untagged) and a picture of them in a file of its own.
struct MediaTags {
    QString title;
    QStringList artists;
    QString album;
    int trackNumber = 0; // 0: none
    QString artFile;     // their cover, else a still of their picture; "" for none (yet)

    bool operator==(const MediaTags&) const = default;
};

// The media engine as the player uses it: a widget that decodes, renders, sizes itself to
// the picture and the display size, and reports its changes through signals.
// Every member may fail by throwing Failure with a description.
class MediaEngine : public QWidget {
    Q_OBJECT
public:
    enum PlayState { Stopped = 0, Paused = 1, Playing = 2, Closed = 6 };
    enum ReadyState { ReadyNone = 0, ReadyLoading = 1, ReadyComplete = 4 };
    enum DisplaySize { SizeDefault = 0, SizeHalf = 1, SizeDouble = 2, SizeFullScreen = 3 };
    enum Dialog { DialogHelp = 0, DialogContextMenu = 3 };

    // Numbered options. Each Boolean option's meaning is given in one table (EngineOptions.h).
    enum Option {
        OptAutoSize = -500,
        OptStatusLine = 23,
        OptContextMenu = 26,
        OptDoubleClickFullScreen = 27,
        OptKeyboard = 29,
        OptVideoBorder = 32, // Long: border width in pixels around the picture
        OptSendOpenState = 1015,
        OptClickToPause = 1017,
        OptSendMouseMove = 1021,
        OptSeekBar = 1025,
        OptAutoStart = 1045,
        OptPositionText = 1056,
        OptSendWarnings = 1062,
        OptSendErrors = 1063,
        OptSendPlayState = 1064,
        OptAutoRewind = 1069,
        OptControlBar = 1086,
        OptVolumeControl = 1107,
        OptPlayPauseButtons = 1108,
    };

    using QWidget::QWidget;
    ~MediaEngine() override = default;

    // Commands (2001, 2002, 2003, 2010, 2033). open() over loaded media replaces them in
    // place: the play state goes from theirs straight to the new ones' once these are ready
    // (playStateChanged(2, 2) from playing), with no stopped state between, and their last
    // picture stays until the new first one.
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void stop() = 0;
    virtual void open(const QString& path) = 0;
    // Where the next open() starts its media, in seconds (0: at the start), so that nothing
    // before it is shown. That open takes it, whether it succeeds or fails.
    virtual void startNextOpenAt(double seconds) = 0;

    // The media that follow the loaded ones when these reach their end by themselves: opened
    // ahead while these play, so that their first picture follows the last one without a
    // pause (followed()). The path of the loaded media plays them again. "" (as after every
    // open and unload) lets the media stop at their end. A path that cannot be opened throws
    // Failure and leaves nothing to follow; so does any path while nothing is loaded.
    virtual void setFollowingMedia(const QString& path) = 0;
    virtual QString followingMedia() const = 0;
    virtual void showDialog(int which) = 0;

    // Properties (1026, 1068, 1032, -525).
    virtual QString fileName() const = 0;
    virtual void setFileName(const QString& path) = 0; // "" unloads
    virtual int playState() const = 0;
    virtual int displaySize() const = 0;
    virtual void setDisplaySize(int size) = 0;
    // The most room the engine may take, bars included: a picture that would not fit is
    // shown smaller, keeping its shape. An empty size sets no limit.
    virtual void setSizeLimit(QSize room) = 0;
    virtual int readyState() const = 0;

    // Missing codecs of the last file (1057, 2008, 2009) and the two error texts (1066, 1038).
    virtual int codecCount() const = 0;
    virtual QString codecDescription(int index) const = 0;
    virtual QString codecUrl(int index) const = 0;
    virtual QString errorCode() const = 0;
    virtual QString errorDescription() const = 0;
    // What the decoder itself said of the error, untranslated, for the message's details;
    // "" when there is nothing more to say.
    virtual QString errorDetails() const { return {}; }

    // Time: seconds into the media and its length (0 while unknown). A seek goes to the
    // time given, or by `delta` from the last one asked for, so quick presses add up; both
    // do nothing without loaded media.
    virtual double position() const = 0;
    // The steps of the keys and the wheel, wherever they reach the engine.
    static constexpr double kSeekStepSeconds = 5;
    static constexpr int kVolumeStep = 5;
    virtual double duration() const = 0;
    virtual void seekTo(double seconds) = 0;
    virtual void seekBy(double delta) = 0;
    // The loaded media show a picture (not sound alone).
    virtual bool hasVideo() const = 0;

    // The chapters of the loaded media: where each starts, in seconds, in order; none while
    // nothing is loaded. A disc's track has its entry points as chapters, a file the ones it
    // holds. A step of 1 goes to the start of the next chapter; a step of -1 to the start of
    // the one before, or of the one playing when it has played a while (chapters::stepTarget).
    virtual QList<double> chapters() const = 0;
    virtual void stepChapter(int step) = 0;

    // Which channels of the sound play: both as they are, or the left or the right one alone
    // on both speakers (a karaoke disc sings on one and plays the music alone on the other).
    // Kept across files.
    enum AudioChannel { ChannelStereo = 0, ChannelLeft = 1, ChannelRight = 2 };
    virtual int audioChannel() const = 0;
    virtual void setAudioChannel(int channel) = 0;

    // Sound, kept across files: volume in percent (0 to 100) and mute.
    // Playing speed as a factor of normal, kept between kMinSpeed and kMaxSpeed, the sound's
    // pitch unchanged; it holds for the media opened after, as the volume does.
    static constexpr double kMinSpeed = 0.25;
    static constexpr double kMaxSpeed = 4.0;
    virtual double speed() const = 0;
    virtual void setSpeed(double factor) = 0;

    virtual int volume() const = 0;
    virtual void setVolume(int percent) = 0;
    virtual bool muted() const = 0;
    virtual void setMuted(bool on) = 0;

    // The loaded media's sound and subtitle tracks (none while nothing is loaded), choosing
    // one of a kind by its id (0 turns subtitles off), and adding a subtitle file, which is
    // chosen once added. A subtitle file must be a readable regular file on this machine;
    // one refused at once throws, and the reading goes on after the call returns: the track
    // comes with tracksChanged(), a file that holds none with subtitleFileFailed().
    virtual QList<MediaTrack> tracks() const = 0;
    // The loaded media's tags and picture file (none while nothing is loaded); the tags are
    // known once loading is complete, the picture may come later: tagsChanged() tells.
    virtual MediaTags tags() const { return {}; }
    virtual void selectTrack(const QString& kind, int id) = 0;
    virtual void addSubtitleFile(const QString& path) = 0;

    // A passing notice in the status line, with its details as the line's tooltip; it
    // stays until the engine's state next changes, or for half a minute at most.
    virtual void showNotice(const QString& text, const QString& details) = 0;
    // A short note drawn over the picture that fades after a moment, a newer one taking its
    // place; media without a picture show it in the status line instead.
    virtual void showOnPicture(const QString& text) = 0;

    // The A-B loop of the loaded media, in seconds: with both points set, playback goes
    // back to A on reaching B. A negative point is unset; other media clear both.
    struct LoopPoints {
        double a = -1;
        double b = -1;
        bool operator==(const LoopPoints&) const = default;
    };
    virtual LoopPoints loopPoints() const = 0;
    virtual void setLoopPoints(LoopPoints points) = 0;
    // One frame forward (1) or back (-1), paused there; nothing without a picture.
    virtual void stepFrame(int direction) = 0;
    // Writes the picture shown, at its own size and without notes or subtitles, as a PNG
    // file; screenshotTaken() tells how it went.
    virtual void takeScreenshot(const QString& path) = 0;
    // How much later than the picture the sound plays, in seconds (negative: earlier),
    // within kMaxAudioDelay either way; kept across files.
    static constexpr double kMaxAudioDelay = 10;
    virtual double audioDelay() const = 0;
    virtual void setAudioDelay(double seconds) = 0;
    // Pictures the stream marks as interlaced are deinterlaced (on at the start); others
    // pass untouched.
    virtual bool deinterlacing() const = 0;
    virtual void setDeinterlacing(bool on) = 0;

    // Numbered options.
    virtual bool boolOption(int id) const = 0;
    virtual void setBoolOption(int id, bool on) = 0;
    virtual void setLongOption(int id, long value) = 0;

Q_SIGNALS:
    void endOfStream(int result);                           // 3002
    void mouseMoved(int button, int shift, int x, int y);   // -606
    void playStateChanged(int oldState, int newState);      // 3012
    void error();                                           // 3010
    void warning(int type, int param, const QString& text); // 3009
    void readyStateChanged(int readyState);                 // -609
    // The following media took over at the end of the loaded ones, without a stop: from now
    // fileName() reads `path` and readyState() loading; readyStateChanged(4) and then
    // playStateChanged(2, 2) come once they play. Media that fail to load report, as any
    // do: playStateChanged(2, 0), playStateChanged(0, 6), readyStateChanged(0), error().
    void followed(const QString& path);
    void displaySizeChanged(int size); // whoever changed it: a command, Esc, a double-click
    void volumeChanged(int percent, bool muted); // whoever changed it: a call, the slider
    void speedChanged(double factor);
    void seeked(double seconds); // a seek has landed
    void tracksChanged();        // tracks came or went, or another one was chosen
    void tagsChanged();          // the loaded media's tags or picture file came
    void subtitleFileFailed(const QString& message); // an added subtitle file was unreadable
    void screenshotTaken(const QString& path, bool saved);
};
