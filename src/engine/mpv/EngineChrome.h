#pragma once

#include <QList>
#include <QObject>
#include <QPoint>
#include <QTimer>
#include <optional>

class ControlBar;
class MediaEngine;
class StatusLine;
struct MpvCore;
class QMenu;
class VideoView;

// What the user handles around the picture: the control bar, the status line, the keys and
// the pointer on the picture, the context menu, and the engine's help and properties. It
// acts through the engine's own commands, so a click does what a call does. In full screen
// a second control bar lies over the bottom of the picture while the pointer shows there.
class EngineChrome final : public QObject {
    Q_OBJECT
public:
    // The pointer over the full-screen picture, and the control bar there, hide after this
    // long without moving (not while the pointer rests on the bar).
    static constexpr int kPointerHideMs = 2000;

    // The bars are made as children of the core's engine; the views' input is watched.
    // pictureIsWindow: the full-screen picture is a native window, which covers whatever
    // the toolkit draws beneath it.
    EngineChrome(const MpvCore& core, VideoView* view, VideoView* fullView, bool pictureIsWindow);
    ~EngineChrome() override;

    void showTimes(double position, double duration);
    void showMediaLoaded(bool loaded);
    void showChapters(const QList<double>& starts);
    void showPlaying(bool playing);
    void showVolume(int percent, bool muted);
    // Follows the engine's options: which bars and parts are shown, pointer and keys.
    void applyOptions();
    void updateStatus();
    // A notice in the status line while the state text stays what it was when shown.
    void showNotice(const QString& text, const QString& details);

    // Height of the bars shown under the picture.
    int barsHeight() const;
    // Lays the bars out at the bottom of a `width` wide engine ending at `bottom`; returns
    // where the picture ends.
    int placeBars(int width, int bottom);

    void popUpMenu(const QPoint& globalPos);
    void showHelp();
    void showProperties();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenu();
    void togglePause();
    void stopIfOpen();
    void showPointer();
    void hidePointer();
    void placeFullBar();

    const MpvCore& core_; // the media's size and the session, for the properties
    MediaEngine& engine_;
    VideoView* view_;
    VideoView* fullView_;
    ControlBar* bar_;
    ControlBar* fullBar_; // over the full-screen picture
    StatusLine* status_;
    QString notice_, noticeOver_;
    QTimer noticeTimer_;
    QMenu* menu_ = nullptr;
    QTimer pointerTimer_;
    std::optional<QPoint> pointerAt_; // on the full-screen picture, while it is there
    int wheelEighths_ = 0;            // wheel turns short of a notch, kept for the next event
};
