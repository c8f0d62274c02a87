#include "PreferenceSaver.h"

#include "modRegistry.h"

#include <QCoreApplication>
#include <QPointer>
#include <chrono>

PreferenceSaver& PreferenceSaver::instance() {
    static QPointer<PreferenceSaver> saver;
    if (!saver) saver = new PreferenceSaver(QCoreApplication::instance());
    return *saver;
}

PreferenceSaver::PreferenceSaver(QObject* parent) : QObject(parent) {
    retry_.setSingleShot(true);
    retry_.setInterval(kRetryMs);
    connect(&retry_, &QTimer::timeout, this, &PreferenceSaver::attempt);
}

void PreferenceSaver::store(const Values& values) {
    for (const auto& value : values) {
        pending_.removeIf([&](const auto& p) { return p.first == value.first; });
        pending_.append(value);
    }
    if (retry_.isActive()) return; // the waiting values go with the next try
    waitingSince_.start();
    attempt();
}

void PreferenceSaver::attempt() {
    using namespace modRegistry;
    // Never wait for the lock here: the window would stand still meanwhile.
    const winreg::LockPatience noWait(std::chrono::milliseconds::zero());
    while (!pending_.isEmpty()) {
        const auto& [name, text] = pending_.first();
        // Saving is best effort: a value that cannot be written for any other reason is
        // passed over, as a read-only preferences file would have it.
        if (WriteRegValue(HKEY_CURRENT_USER, PreferencesKey, name, RegValue(text), REG_SZ) ==
            winreg::ERROR_LOCK_VIOLATION)
            break;
        pending_.removeFirst();
    }
    if (pending_.isEmpty()) return;
    if (waitingSince_.elapsed() < kPatienceMs) {
        retry_.start();
        return;
    }
    pending_.clear();
    Q_EMIT gaveUp(tr("The preferences could not be saved: another program is using the "
                     "preferences file."),
                  tr("The preferences file ") + winreg::userHivePath() +
                      tr(" is in use by another program. The preferences stay in force until "
                         "the player is closed; press Ok in the Options again to save them."));
}
