#pragma once

#include "PbcNavigator.h"

#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

class MediaEngine;
class QAction;
class QMenu;
class QWidget;
struct PlayerState;

// The Action menu's Disc Menu, Next, Previous and Return, with the number keys 1 to 9:
// plays the disc's menus and play lists as a hardware player does. Items reach the engine
// by the same road as the strip's tracks (`playFile`); the end of a menu's walk stops.
class DiscMenuPlayer : public QObject {
    Q_OBJECT
public:
    struct Hooks {
        std::function<QString()> discRoot;            // the chosen drive's root; "" none
        std::function<void(const QString&)> playFile; // plays a file as the strip does
        std::function<void()> stop;                   // the Stop command
    };

    // Adds its items to `actionMenu` before `before`; `window` owns the messages and keys.
    DiscMenuPlayer(QWidget* window, PlayerState& state, MediaEngine& engine, QMenu* actionMenu,
                   QAction* before, Hooks hooks);

    QAction* discMenuAction() const { return discMenu_; }
    QAction* nextAction() const { return next_; }
    QAction* previousAction() const { return previous_; }
    QAction* returnAction() const { return back_; }

    // Enables Disc Menu when the chosen drive's disc has menus (reads the disc).
    void refresh();
    // Whether the disc's menus lead playback now.
    bool active() const { return navigator_ != nullptr; }
    // Leaves the menus: what plays goes on as a plain track.
    void leave();
    // The file the walk plays right after the item playing now ends, when it plays at once
    // and from its start: the engine opens it ahead and goes on to it by itself. "" else.
    QString followingPath() const;

    void DiscMenu();
    void choose(int number);
    void Next();
    void Previous();
    void Return();

private:
    void run(PbcNavigator::Step step);
    void follow(const std::optional<PbcNavigator::Step>& step);
    void fail(const QString& message);
    void itemEnded();
    void onFollowed(const QString& path);
    void onReadyStateChanged(int readyState);
    void updateActions();
    QString pathFor(const pbc::PlayItem& item, double* startFraction) const;

    QWidget* window_;
    PlayerState& state_;
    MediaEngine& engine_;
    Hooks hooks_;
    QAction* discMenu_;
    QAction* next_;
    QAction* previous_;
    QAction* back_;
    QList<QAction*> numbers_;
    QTimer waitTimer_;
    std::unique_ptr<PbcNavigator> navigator_;
    QString root_;
    QString playing_;    // the file of the item asked for
    bool still_ = false; // that item is one picture
    bool ended_ = true;  // its end has been handled
    double startAt_ = 0; // where in the file an entry point starts, as a fraction
};
