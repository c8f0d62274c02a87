#pragma once

#include <QString>

// The operations that subsystems call on each other by name. The main window implements
// them by handing each to the subsystem that owns it.
class PlayerOperations {
public:
    enum class SizeCommand { Default100, Half50, Double200, FullScreen };

    virtual ~PlayerOperations() = default;
    virtual void PlayFile(const QString& path) = 0;
    // Plays the next file of a programme under way (continuous play, a disc's menus) as
    // PlayFile does, from where the programme says: never where the user left it last time.
    virtual void ContinueWith(const QString& path) { PlayFile(path); }
    // A file from outside the track list; a Video CD image is played as a disc.
    virtual void PlayOutsideFile(const QString& path) = 0;
    // Puts the Video CD image holding the file `path` names back into the image drive and
    // lists its tracks; false when no image holds that file.
    virtual bool InsertImageHolding(const QString& path) = 0;
    virtual void RefreshTrackList() = 0;
    virtual bool CheckCdMedia(bool prompt) = 0;
    virtual void AddRecentFile(const QString& path) = 0;
    virtual void FitWindowToPlayer(bool tested) = 0;
    virtual void ReassertPlayerOptions(std::initializer_list<int> options) = 0;
    virtual void RunSizeCommand(SizeCommand command) = 0;
    virtual void StopCommand() = 0;
    virtual void CloseCommand() = 0;
    virtual bool isMinimized() const = 0;
    // The chosen drive's root folder; "" when none is chosen or it holds no disc.
    virtual QString ChosenDriveRoot() = 0;
    virtual bool ChosenIsCdRom() = 0;
    // Stores the preferences as the Options dialog's values (Update_Values).
    virtual void UpdateValues() = 0;
    // Plays the track of a strip slot as a press on it does.
    virtual void PressSlot(int slot) = 0;
};
