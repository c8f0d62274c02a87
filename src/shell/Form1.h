#pragma once

#include "about/HelpCommands.h"
#include "core/CurrentTrack.h"
#include "core/DriveListModel.h"
#include "core/MainMenu.h"
#include "core/Operations.h"
#include "core/PlayerParts.h"
#include "core/PlayerState.h"
#include "core/Preferences.h"
#include "core/RecentFilesModel.h"
#include "desktop/MprisService.h"
#include "desktop/SleepInhibitor.h"
#include "disc/Drives.h"
#include "disc/Mci.h"
#include "discmenu/DiscMenuPlayer.h"
#include "playback/AudioChannelMenu.h"
#include "playback/ChapterCommands.h"
#include "playback/ErrorReporter.h"
#include "playback/MediaOpener.h"
#include "playback/OnScreenNotes.h"
#include "playback/PlayStateMachine.h"
#include "playback/ResumeKeeper.h"
#include "playback/SoundMemory.h"
#include "playback/TrackMenus.h"
#include "shell/Commands.h"
#include "shell/TrackCommands.h"
#include "shell/WindowGeometry.h"
#include "sources/RecentFiles.h"
#include "tracks/DriveProbe.h"
#include "tracks/StripInteraction.h"
#include "tracks/TrackScanner.h"
#include "tracks/TrackSteps.h"

#include <QMainWindow>
#include <QTimer>
#include <memory>

class MediaEngine;
class TrackStrip;
class FileList;
class frmOptions;

// The main window: it owns the engine, the strip, the hidden track list, the timer, the
// menus and the state they share, and hands each event to the subsystem that handles it.
class Form1 : public QMainWindow, public PlayerOperations {
    Q_OBJECT
public:
    // The window takes the engine over. `arguments` are the program's arguments, the program's
    // name left out; `drives` says where the system lists its drives.
    Form1(MediaEngine* engine, const QStringList& arguments, Drives::Sources drives = {},
          QWidget* parent = nullptr);
    ~Form1() override;

    PlayerState state;
    ProgramValues values;
    MainMenu menu;
    QTimer Timer1;
    // What the widgets show and the handlers read: the preferences, the drives and the chosen
    // one, the recent files, the current track and the strip's marks.
    Preferences preferences;
    DriveListModel driveList;
    RecentFilesModel recentList;
    CurrentTrack currentTrack;

    MediaEngine& WMP1() const { return *engine_; }
    TrackStrip& Frame1() const { return *strip_; }
    FileList& File1() const { return *fileList_; }
    frmOptions& options() const { return *options_; }
    PlayStateMachine& playback() { return machine_; }
    WindowGeometry& geometry() { return geometry_; }
    RecentFiles& recentFiles() { return recent_; }
    ErrorReporter& errors() { return errors_; }
    DriveProbe& driveProbe() { return probe_; }
    TrackScanner& tracks() { return scanner_; }
    StripInteraction& stripInteraction() { return interaction_; }
    Drives& drives() { return drives_; }
    Mci& mci() { return mci_; }
    HelpCommands& help() { return help_; }
    TrackMenus& trackMenus() { return trackMenus_; }
    DiscMenuPlayer& discMenu() { return *discMenu_; }
    TrackCommands& trackCommands() { return *trackCommands_; }
    OnScreenNotes& notes() { return notes_; }
    AudioChannelMenu& channelMenu() { return channelMenu_; }

    void OpenFileCommand();
    QWidget& client() const { return *client_; }

    // Runs the start-up sequence if it has not run yet (the first activation).
    void firstActivation();

    // PlayerOperations
    void PlayFile(const QString& path) override;
    void ContinueWith(const QString& path) override;
    void PlayOutsideFile(const QString& path) override;
    bool InsertImageHolding(const QString& path) override;
    void RefreshTrackList() override;
    bool CheckCdMedia(bool prompt) override;
    void AddRecentFile(const QString& path) override;
    void FitWindowToPlayer(bool tested) override;
    void ReassertPlayerOptions(std::initializer_list<int> options) override;
    void RunSizeCommand(SizeCommand command) override;
    void StopCommand() override;
    void CloseCommand() override;
    bool isMinimized() const override;
    QString ChosenDriveRoot() override;
    bool ChosenIsCdRom() override;
    void UpdateValues() override;
    void PressSlot(int slot) override;

    void ExitCommand();
    // Size > Full Screen (F8, F11): into full screen, or out of it as Esc leaves it when the
    // picture is full screen already, so the key that entered it also leaves it.
    void FullScreenCommand();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // The command table's handlers reach the window's parts.
    friend const QList<commands::Row>& commands::table();
    friend void commands::wire(Form1& form);

    void buildControls();
    void wireEvents();
    void wireMenus();
    void wireRemote();
    void wireDiscMenu();
    void wireTrackCommands();
    void load();
    void configureEngine();
    void playCommandLineFile();
    void closeRequest();
    void autoPlay();

    QStringList arguments_;
    Drives drives_;
    Mci mci_;
    MediaEngine* engine_;
    QWidget* client_;
    TrackStrip* strip_;
    std::unique_ptr<FileList> fileList_;
    frmOptions* options_;
    PlayerParts parts_;
    MediaOpener opener_;
    PlayStateMachine machine_;
    ErrorReporter errors_;
    WindowGeometry geometry_;
    RecentFiles recent_;
    DriveProbe probe_;
    StripInteraction interaction_;
    TrackScanner scanner_;
    HelpCommands help_;
    TrackMenus trackMenus_;
    DiscMenuPlayer* discMenu_ = nullptr; // the disc's own menus; a child of the window
    TrackSteps trackSteps_{state, *fileList_, currentTrack, *this};
    TrackCommands* trackCommands_ = nullptr; // a child of the window
    AudioChannelMenu channelMenu_{this, *engine_, menu};
    ChapterCommands chapterCommands_{*engine_, menu};
    // No screensaver while a film plays.
    SleepInhibitor sleep_{tr("Playing a video")};
    SoundMemory sound_{*engine_};
    // Files and disc tracks taken up where they were left.
    ResumeKeeper resume_{*engine_, preferences};
    // Notes over the picture as the user changes something.
    OnScreenNotes notes_{*engine_};
    // The desktop's remote control (MPRIS on the session bus); last, so it goes first.
    MprisService remote_;
};
