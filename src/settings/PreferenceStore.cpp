/*
 * Reads and stores the player's preference strings under HKEY_CURRENT_USER. Each read first asks
 * the PreferenceSaver for a value stored but not yet written, and only then reads the hive, so a
 * read right after a store sees the new text. Each store hands its values to the saver, which
 * writes them off the window's thread. The resume places follow the same read-and-store pairing
 * under a key of their own.
 */
#include "PreferenceStore.h"

#include "PreferenceSaver.h"
#include "modRegistry.h"

namespace PreferenceStore {

QString read(Preferences::Name name) {
    using namespace modRegistry;
    // A value stored a moment ago may still be on its way to the file.
    if (const auto text = PreferenceSaver::instance().unsaved(Preferences::storedName(name)))
        return *text;
    return ReadRegString(HKEY_CURRENT_USER, PreferencesKey, Preferences::storedName(name));
}

void load(Preferences& preferences) {
    for (const Preferences::Entry& e : Preferences::table()) {
        // Only check-box entries of the table are loaded here.
        if (e.kind != Preferences::Kind::CheckBox) continue;
        // A text that checkBoxValue does not accept, the empty text of a missing value included,
        // leaves the preference as it was.
        if (const auto value = Preferences::checkBoxValue(read(e.name)))
            preferences.setValue(e.name, *value);
    }
}

void store(const Preferences& preferences, const QString& useDrive) {
    using P = Preferences;
    // Each number is stored as its decimal text; a checked box's 1 becomes "1".
    const auto number = [&](P::Name name) {
        return std::pair{P::storedName(name), QString::number(preferences.value(name))};
    };
    // The saver writes in list order, so UseDrive goes first.
    PreferenceSaver::instance().store({{P::storedName(P::UseDrive), useDrive},
                                       number(P::AutoPlay),
                                       number(P::ContinousPlay),
                                       number(P::LoopPlay)});
}

void storeOne(Preferences::Name name, const QString& text) {
    PreferenceSaver::instance().store({{Preferences::storedName(name), text}});
}

namespace {
const QString kPlaces = QStringLiteral("Places");
}

QString readResumePlaces() {
    using namespace modRegistry;
    if (const auto text = PreferenceSaver::instance().unsaved(ResumeKey, kPlaces)) return *text;
    return ReadRegString(HKEY_CURRENT_USER, ResumeKey, kPlaces);
}

void storeResumePlaces(const QString& text) {
    PreferenceSaver::instance().storeUnder(modRegistry::ResumeKey, {{kPlaces, text}});
}

} // namespace PreferenceStore
