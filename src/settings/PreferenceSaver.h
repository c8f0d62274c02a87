#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>
#include <optional>
#include <utility>

class QThread;

// Stores preference values (REG_SZ under the preferences key) without holding up the
// window: the preferences file is written on a thread of its own, so that even a very
// large file costs the window nothing. When another program holds the preferences file's
// lock, the values wait here and are tried again every so often; when the lock is still
// held after a while, the save is given up and said so, as is a save that fails (a full
// or read-only disk). The values stay in force in the player either way.
class PreferenceSaver : public QObject {
    Q_OBJECT
public:
    using Values = QList<std::pair<QString, QString>>;

    // How long values wait for the lock, and how often they try for it meanwhile.
    static constexpr int kPatienceMs = 2000;
    static constexpr int kRetryMs = 100;

    explicit PreferenceSaver(QObject* parent = nullptr);
    // Writes what is still waiting before it goes, so that nothing stored is lost.
    ~PreferenceSaver() override;
    // The player's one saver, made on first use and gone with the application.
    static PreferenceSaver& instance();

    // Writes the values in order, as soon as it can. Values still waiting under the same
    // name are replaced, so the newest choice is the one stored.
    void store(const Values& values);
    // The same for values of another key under HKEY_CURRENT_USER, made when it is missing.
    void storeUnder(const QString& key, const Values& values);
    // Whether values wait to be written, or are being written.
    bool waiting() const { return !pending_.isEmpty() || worker_; }
    // The text stored under `name` that is not written yet; nothing when none waits.
    std::optional<QString> unsaved(const QString& name) const;
    std::optional<QString> unsaved(const QString& key, const QString& name) const;
    // Writes what waits at once, on this thread, after the writing under way (at the end of
    // the program, and in tests before the preferences file moves). What another program
    // holds locked is left unsaved.
    void flush();

Q_SIGNALS:
    // The save was given up: `notice` says so in a line, `details` says what to do.
    void gaveUp(const QString& notice, const QString& details);

private:
    struct Entry {
        QString key, name, text;
        quint64 serial = 0;
    };
    // What one round of writing came to.
    struct Outcome {
        qsizetype done = 0;  // entries written, or passed over as not writable
        bool locked = false; // another program held the lock
        bool failed = false; // the file could not be written (disk full, read-only)
    };

    void attempt();
    void finished(const QList<Entry>& batch, const Outcome& outcome);
    static Outcome write(const QList<Entry>& batch);

    QList<Entry> pending_;
    quint64 serial_ = 0;
    QThread* worker_ = nullptr;
    quint64 round_ = 0; // counts the rounds of writing, so that a flushed one is not finished
    QTimer retry_;
    QElapsedTimer waitingSince_;
};
