#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>
#include <utility>

// Stores preference values (REG_SZ under the preferences key) without holding up the
// window. When another program holds the preferences file's lock, the values wait here and
// are tried again every so often; when the lock is still held after a while, the save is
// given up and said so. The values stay in force in the player either way.
class PreferenceSaver : public QObject {
    Q_OBJECT
public:
    using Values = QList<std::pair<QString, QString>>;

    // How long values wait for the lock, and how often they try for it meanwhile.
    static constexpr int kPatienceMs = 2000;
    static constexpr int kRetryMs = 100;

    explicit PreferenceSaver(QObject* parent = nullptr);
    // The player's one saver, made on first use and gone with the application.
    static PreferenceSaver& instance();

    // Writes the values in order, now when it can. Values still waiting under the same name
    // are replaced, so the newest choice is the one stored.
    void store(const Values& values);
    bool waiting() const { return !pending_.isEmpty(); }

Q_SIGNALS:
    // The save was given up: `notice` says so in a line, `details` says what to do.
    void gaveUp(const QString& notice, const QString& details);

private:
    void attempt();

    Values pending_;
    QTimer retry_;
    QElapsedTimer waitingSince_;
};
