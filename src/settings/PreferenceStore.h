#pragma once

#include "core/Preferences.h"

#include <QString>

// The preferences in the registry: HKEY_CURRENT_USER, under the preferences key, each value
// a string. Reads are best effort (a value that cannot be read counts as missing); stores
// go through the PreferenceSaver, so a locked file never holds up the window.
namespace PreferenceStore {

// The stored text of one value; "" when it is missing or cannot be read.
QString read(Preferences::Name name);

// The start-up load of AutoPlay, ContinousPlay, LoopPlay and Resume, in that order.
void load(Preferences& preferences);

// Stores UseDrive, AutoPlay, ContinousPlay and LoopPlay, in that order.
void store(const Preferences& preferences, const QString& useDrive);

// Stores one value by itself.
void storeOne(Preferences::Name name, const QString& text);

// The places where media were left (playback/ResumePlaces' text), kept under a key of their
// own beside the preferences.
QString readResumePlaces();
void storeResumePlaces(const QString& text);

} // namespace PreferenceStore
