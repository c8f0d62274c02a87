#pragma once

#include "engine/MediaEngine.h"
#include "platform/Failure.h"

#include <QMap>
#include <QSet>
#include <QStringList>
#include <algorithm>

// An engine for tests: records every call, fails on request, and raises events when the
// test says so. Its size follows the display size like the real engine's.
class ScriptedEngine : public MediaEngine {
    Q_OBJECT
public:
    explicit ScriptedEngine(QWidget* parent = nullptr);

    QStringList calls;     // "open:/a.mpg", "stop", "play", "pause", "size:2", ...
    QSet<QString> failing; // member names that throw: "open", "stop", "playState", ...
    QString failure = QStringLiteral("The engine refused.");
    int state = Closed;
    int ready = ReadyNone;
    int display = SizeDefault;
    QString file;
    QSize picture{320, 240}; // the picture's size at default display size
    QSize limit;             // the room given by setSizeLimit; empty: none
    QStringList codecs;      // missing codecs: "description|url"
    QString code = QStringLiteral("E1"), description = QStringLiteral("Broken media.");
    QString details; // what errorDetails() answers
    QMap<int, bool> options;
    QStringList notices;      // texts given to showNotice
    QStringList pictureNotes; // texts given to showOnPicture
    LoopPoints loop;
    double delay = 0; // audio delay, seconds
    bool deinterlace = true;
    bool screenshotFails = false; // takeScreenshot reports a failure
    double at = 0, length = 0;    // position and duration, seconds
    double nextStart = 0;         // where the next open starts, as startNextOpenAt gave it
    int vol = 100;
    double rate = 1.0;
    bool mute = false;
    bool video = true; // the media show a picture
    // Commands raise their events in the real engine's order (tst_event_order holds the two
    // together): at once what the engine sends before a call returns, and the end of loading
    // through the event loop when queued is set, as the real engine does.
    bool autoEvents = false;
    bool queued = false;
    QStringList unplayable;      // paths whose loading ends in an error, as a damaged file's does
    QList<MediaTrack> trackList; // what tracks() answers; setTracks() announces a change
    QList<double> chapterList;   // what chapters() answers
    MediaTags mediaTags;         // what tags() answers while a file is open; setTags() announces
    QString following;           // what setFollowingMedia() last set, "" for nothing
    int channel = ChannelStereo;

    // The playback commands among the calls: play, pause, stop, open:..., fileName:...
    QStringList commands() const;

    // MediaEngine
    void play() override;
    void pause() override;
    void stop() override;
    void open(const QString& path) override;
    void startNextOpenAt(double seconds) override { nextStart = std::max(0.0, seconds); }
    void setFollowingMedia(const QString& path) override;
    QString followingMedia() const override { return following; }
    void showDialog(int which) override;
    QString fileName() const override;
    void setFileName(const QString& path) override;
    int playState() const override;
    int displaySize() const override;
    void setDisplaySize(int size) override;
    void setSizeLimit(QSize room) override;
    int readyState() const override;
    int codecCount() const override;
    QString codecDescription(int index) const override;
    QString codecUrl(int index) const override;
    QString errorCode() const override;
    QString errorDetails() const override { return details; }
    QString errorDescription() const override;
    void showNotice(const QString& text, const QString& details) override;
    void showOnPicture(const QString& text) override { pictureNotes << text; }
    LoopPoints loopPoints() const override { return loop; }
    void setLoopPoints(LoopPoints points) override;
    void stepFrame(int direction) override;
    void takeScreenshot(const QString& path) override;
    double audioDelay() const override { return delay; }
    void setAudioDelay(double seconds) override;
    bool deinterlacing() const override { return deinterlace; }
    void setDeinterlacing(bool on) override;
    double position() const override { return at; }
    double duration() const override { return length; }
    void seekTo(double seconds) override;
    void seekBy(double delta) override { seekTo(at + delta); }
    bool hasVideo() const override { return video && !file.isEmpty(); }
    QList<double> chapters() const override {
        return file.isEmpty() ? QList<double>() : chapterList;
    }
    void stepChapter(int step) override;
    int audioChannel() const override { return channel; }
    void setAudioChannel(int c) override;
    double speed() const override { return rate; }
    void setSpeed(double factor) override;
    int volume() const override { return vol; }
    void setVolume(int percent) override;
    bool muted() const override { return mute; }
    void setMuted(bool on) override;
    QList<MediaTrack> tracks() const override { return trackList; }
    MediaTags tags() const override { return file.isEmpty() ? MediaTags() : mediaTags; }
    void selectTrack(const QString& kind, int id) override;
    void addSubtitleFile(const QString& path) override;
    bool boolOption(int id) const override;
    void setBoolOption(int id, bool on) override;
    void setLongOption(int id, long value) override;

    // Raising events as the test chooses.
    void raisePlayState(int newState);
    void raiseReady(int readyState);
    void raiseEnd() { Q_EMIT endOfStream(0); }
    void raiseError() { Q_EMIT error(); }
    void setTracks(const QList<MediaTrack>& list);
    void setTags(const MediaTags& t) {
        mediaTags = t;
        Q_EMIT tagsChanged();
    }
    // The media run out as the real engine reports it: stopped first, then the end; or, with
    // media to follow, those take over (followed, then ready and playing, or the failure).
    void playToEnd();
    void resizeToPicture();

private:
    void autoState(int newState);
    void autoReady(int readyState);
    void finishLoading(const QString& path);
    void playStarted(int newState);
    bool replacing_ = false; // the media loading replace others without a stop
    void check(const char* member) const;
    void record(const QString& call) { calls << call; }
};
