#pragma once

#include "registry/Registry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <memory>

inline QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Writes the file whole, making its folders.
inline bool writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// A user hive and a system hive in a folder of their own, which the registry reads and
// writes while the fixture is set up. Made in a test's init(), dropped in its cleanup().
class TempHive {
public:
    // The system hive holds `systemText`; the user hive does not exist yet. Both names are
    // within the temporary folder, where the program keeps them by default. Returns false
    // when the folder or the file cannot be made.
    bool setUp(const QByteArray& systemText =
                   "REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\Software\\Test]\n\"v\"=\"system\"\n",
               const QString& userName = QStringLiteral("config/orvane-player/user.reg"),
               const QString& systemName = QStringLiteral("etc/orvane-player/system.reg")) {
        dir_ = std::make_unique<QTemporaryDir>();
        if (!dir_->isValid()) return false;
        user_ = dir_->filePath(userName);
        system_ = dir_->filePath(systemName);
        if (!writeFile(system_, systemText)) return false;
        reread();
        return true;
    }

    void tearDown() {
        winreg::setHivePaths(QString(), QString());
        dir_.reset();
    }

    // Drops the hives read so far, so the next call reads the files afresh.
    void reread() const { winreg::setHivePaths(user_, system_); }

    const QString& user() const { return user_; }
    const QString& system() const { return system_; }
    QString filePath(const QString& name) const { return dir_->filePath(name); }
    QString path() const { return dir_->path(); }

private:
    std::unique_ptr<QTemporaryDir> dir_;
    QString user_, system_;
};
