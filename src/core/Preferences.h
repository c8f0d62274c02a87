#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <optional>

// The user's preferences, one table of their stored names, kinds and design values. The
// three check-box values live here for the whole run: the Options dialog shows and edits
// them, playback and start-up read them, and a change takes effect at once, saved or not.
// They are read from the registry once at start-up and written only when the preferences
// are saved (settings/PreferenceStore). The drive (UseDrive) lives in the drive list; the
// About window reads and writes ShowAboutWindow; the engine's volume and mute are kept in
// Volume and Mute (playback/SoundMemory). Resume, a check box of the Options dialog stored as
// soon as it changes, turns taking up files where they were left on and off
// (playback/ResumeKeeper).
class Preferences : public QObject {
    Q_OBJECT
public:
    enum Name {
        AutoPlay,
        ContinousPlay,
        LoopPlay,
        Resume,
        UseDrive,
        ShowAboutWindow,
        Volume,
        Mute
    };
    Q_ENUM(Name)
    // A check box's value is 0 or 1, stored as "0" or "1"; a text is stored as it is.
    enum class Kind { CheckBox, Text };
    struct Entry {
        Name name;
        const char* stored; // value name under the preferences key
        Kind kind;
        // A check box's value until one is loaded. A missing text leaves its owner's design:
        // UseDrive the first CD-ROM drive, ShowAboutWindow the About window shown at start.
        int design;
    };
    static const std::array<Entry, 8>& table();
    static QString storedName(Name name);

    explicit Preferences(QObject* parent = nullptr);

    // A check-box preference: 0 off, 1 on.
    int value(Name name) const;
    bool isOn(Name name) const { return value(name) == 1; }
    void setValue(Name name, int value);

    // What a stored text makes of a check-box value at start-up: nothing for "" (the value
    // keeps its design), else its leading number when that is 0 or 1 (a check box shows no
    // other), and nothing otherwise.
    static std::optional<int> checkBoxValue(const QString& stored);
    // The leading number of a stored text as typed by hand: "1" is 1, "0" and words 0.
    static int leadingNumber(const QString& text);

Q_SIGNALS:
    void valueChanged(Preferences::Name name, int value);

private:
    std::array<int, 4> values_{};
};
