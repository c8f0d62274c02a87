#pragma once

#include "PbcNavigator.h"

#include "core/Operations.h"

#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

class MediaEngine;
class QAction;
class QWidget;
struct MainMenu;
struct PlayerState;

// The Action menu's Disc Menu, Return and Default Choice (Enter), with the menus' Next,
// Previous and choices for the track commands and number keys to follow while the menus
// lead: plays the disc's menus and play lists as a hardware player does. Items reach the
// engine by the same road as the strip's tracks (`playFile`); the end of a menu's walk stops.
class DiscMenuPlayer : public QObject {
    Q_OBJECT
public:
    // Enables the menu's Disc Menu, Return and Default Choice as the disc and its lists
    // allow; `window` owns the messages. The disc is the chosen drive's (ChosenDriveRoot),
    // items play as the strip's tracks do (PlayFile) and the end of a walk is the Stop
    // command (StopCommand).
    DiscMenuPlayer(QWidget* window, PlayerState& state, MediaEngine& engine, const MainMenu& menu,
                   PlayerOperations& ops);

    // Enables Disc Menu when the chosen drive's disc has menus (reads the disc).
    void refresh();
    // Whether the disc's menus lead playback now.
    bool active() const { return navigator_ != nullptr; }
    // Leaves the menus: what plays goes on as a plain track.
    void leave();
    // The Stop command, `stop`, stays offered while the menus lead: a still waits stopped,
    // and items follow one another faster than a hand or a remote control presses Stop.
    void offerStop(QAction* stop);
    // The Stop command was given: the menus end, and so does an item that was starting.
    void stopped();

    // What the list playing offers: a way on, a way back, and the numbers of its choices
    // (0 when it offers none).
    bool canGoNext() const;
    bool canGoPrevious() const;
    int highestChoice() const;

    // The file the walk plays right after the item playing now ends, when it plays at once
    // and from its start: the engine opens it ahead and goes on to it by itself. "" else.
    QString followingPath() const;

    void DiscMenu();
    void choose(int number);
    void Next();
    void Previous();
    void Return();
    void DefaultChoice();

Q_SIGNALS:
    // What the list playing offers has changed.
    void navigationChanged();

private:
    void run(PbcNavigator::Step step);
    void follow(const std::optional<PbcNavigator::Step>& step);
    void fail(const QString& message);
    void itemEnded();
    void beginItem(const QString& path, bool still);
    void onFollowed(const QString& path);
    void onReadyStateChanged(int readyState);
    void updateActions();
    // The file that plays `item`, and where in it an entry point starts, in seconds.
    QString pathFor(const pbc::PlayItem& item, double* startSeconds) const;
    int entryPlaying() const;

    QWidget* window_;
    PlayerState& state_;
    MediaEngine& engine_;
    PlayerOperations& ops_;
    QAction* discMenu_;
    QAction* back_;
    QAction* default_;
    QTimer waitTimer_;
    std::unique_ptr<PbcNavigator> navigator_;
    QString root_;
    QString playing_;    // the file of the item asked for
    bool still_ = false; // that item is one picture
    bool ended_ = true;  // its end has been handled
    QAction* stop_ = nullptr;
    quint64 item_ = 0;             // counts the items asked for, so a late end is told apart
    bool starting_ = false;        // an item is being handed to the engine
    bool stopWhenStarted_ = false; // Stop came while it was
};
