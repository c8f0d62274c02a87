#include "PreferenceSaver.h"

#include "modRegistry.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThread>
#include <chrono>
#include <memory>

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

PreferenceSaver::~PreferenceSaver() {
    flush();
}

void PreferenceSaver::flush() {
    ++round_;
    if (worker_) {
        worker_->wait();
        delete worker_;
        worker_ = nullptr;
    }
    retry_.stop();
    if (!pending_.isEmpty()) write(pending_);
    pending_.clear();
}

std::optional<QString> PreferenceSaver::unsaved(const QString& name) const {
    return unsaved(modRegistry::PreferencesKey, name);
}

std::optional<QString> PreferenceSaver::unsaved(const QString& key, const QString& name) const {
    for (const Entry& e : pending_)
        if (e.key == key && e.name == name) return e.text;
    return std::nullopt;
}

void PreferenceSaver::store(const Values& values) {
    storeUnder(modRegistry::PreferencesKey, values);
}

void PreferenceSaver::storeUnder(const QString& key, const Values& values) {
    if (!waiting()) waitingSince_.start();
    for (const auto& [name, text] : values) {
        pending_.removeIf([&](const Entry& e) { return e.key == key && e.name == name; });
        pending_.append(Entry{key, name, text, ++serial_});
    }
    // Values waiting for the lock, or stored while others are written, go with the next try.
    if (retry_.isActive() || worker_) return;
    attempt();
}

PreferenceSaver::Outcome PreferenceSaver::write(const QList<Entry>& batch) {
    using namespace modRegistry;
    // Never wait for the lock here: another program may keep it for as long as it likes.
    const winreg::LockPatience noWait(std::chrono::milliseconds::zero());
    Outcome outcome;
    for (const Entry& e : batch) {
        // The preferences key is the program's to make at start-up; a key of another use is
        // made with its first value.
        if (e.key != PreferencesKey) EnsureRegKey(HKEY_CURRENT_USER, e.key);
        const long rc = WriteRegValue(HKEY_CURRENT_USER, e.key, e.name, RegValue(e.text), REG_SZ);
        if (rc == winreg::ERROR_LOCK_VIOLATION) {
            outcome.locked = true;
            break;
        }
        // A missing key or a file that is no regular file is passed over in silence, as
        // a preferences file that is never written; a write that fails is told.
        outcome.failed = outcome.failed || rc == winreg::ERROR_ACCESS_DENIED ||
                         rc == winreg::ERROR_REGISTRY_IO_FAILED;
        ++outcome.done;
    }
    return outcome;
}

void PreferenceSaver::attempt() {
    if (worker_ || pending_.isEmpty()) return;
    const QList<Entry> batch = pending_;
    auto outcome = std::make_shared<Outcome>();
    worker_ = QThread::create([batch, outcome] { *outcome = write(batch); });
    connect(worker_, &QThread::finished, this, [this, batch, outcome, round = ++round_] {
        if (round != round_) return; // flushed meanwhile
        worker_->deleteLater();
        worker_ = nullptr;
        finished(batch, *outcome);
    });
    worker_->start();
}

void PreferenceSaver::finished(const QList<Entry>& batch, const Outcome& outcome) {
    // What was written goes, unless it was stored again meanwhile.
    for (qsizetype i = 0; i < outcome.done; ++i)
        pending_.removeIf([&](const Entry& e) { return e.serial == batch[i].serial; });
    if (outcome.failed)
        Q_EMIT gaveUp(tr("The preferences could not be saved: the preferences file cannot be "
                         "written."),
                      tr("The preferences file %1 cannot be written: the disk may be full or "
                         "read-only, or the file may not be writable. The preferences stay in "
                         "force until the player is closed.")
                          .arg(winreg::userHivePath()));
    if (pending_.isEmpty()) return;
    if (!outcome.locked) {
        attempt(); // values stored while the others were written
        return;
    }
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
