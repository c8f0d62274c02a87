#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// The program's arguments as the media file they name. Joined with spaces they are one path,
// so a path with spaces needs no quotes; when the joined text names no file, the first
// argument that names one is played, as a drop of several files plays the first. A file://
// URL, which desktops hand over, stands for its local path.
class CommandLine {
public:
    // The program's arguments before any window opens. A first argument "--help" (or "-h")
    // or "--version" is an information option: `answer` is the text to print, and the
    // program ends without a window. A leading "--" ends options and is dropped; every
    // other argument is a file, whatever it looks like.
    struct Reading {
        QStringList files;
        QString answer;
    };
    static Reading read(QStringList arguments);

    explicit CommandLine(const QStringList& arguments) : arguments_(arguments) {}

    // The arguments joined with spaces, as given.
    QString text() const { return arguments_.join(QLatin1Char(' ')); }

    // The file to play; "" when none of the readings names a file. A path that is no file
    // here but that `alsoFile` accepts counts as one (a track inside a disc image, once the
    // image is in the image drive).
    QString file(const std::function<bool(const QString&)>& alsoFile = {}) const;

private:
    static QString localPath(const QString& text);

    QStringList arguments_;
};
