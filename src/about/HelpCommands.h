#pragma once

#include <QPointer>
#include <QString>

class MediaEngine;
struct PlayerState;
class QWidget;
class frmAbout;

// The help file the player opens: the one beside the program, else the installed one in
// <prefix>/share/orvane-player/ (the program lives in <prefix>/bin/), else the one beside
// the program all the same, so that the viewer reports it missing. `appFolder` ends in "/".
QString helpFilePath(const QString& appFolder);

// The Help menu's commands, the Context Menu command and the About window shown at start.
// An engine that refuses a dialog is passed over; a help file that no program could show
// (no xdg-open, no web browser) is told in a message, as F1 would otherwise do nothing.
class HelpCommands {
public:
    // `state` is the main window's, the owner's when there is one: its HelpPath is read each
    // time Help Contents runs, so it may be set after this is made, and it must outlive this
    // object. `viewer` is the program that opens the help file; tests put a recorder in its
    // place.
    HelpCommands(QWidget* owner, MediaEngine& engine, const PlayerState& state,
                 QString viewer = QStringLiteral("xdg-open"));

    // Help Contents (F1): after a quarter-second wait that keeps the events running, starts
    // the viewer with the help file as its one argument, unless the main window began to
    // close meanwhile.
    void HelpContents();
    // Media Player Help (Ctrl+F1) and Context Menu: the engine's own dialogs.
    void MediaPlayerHelp();
    void ContextMenu();
    // About: the About window, modal over the owner; returns when it has closed.
    void About();
    // The About-at-start step: About unless the user switched it off.
    void AboutAtStart();

    // The About window while it is shown; null otherwise.
    frmAbout* aboutWindow() const;
    // Closes a shown About window, which stores its check box (the main window is closing).
    void closeAbout();

private:
    static void showInViewer(const QString& viewer, const QString& path,
                             const QPointer<const QWidget>& owner);

    QWidget* owner_;
    MediaEngine& engine_;
    const PlayerState& state_;
    QString viewer_;
    QPointer<frmAbout> about_;
};
