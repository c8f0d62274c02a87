#pragma once

#include <QCoreApplication>
#include <QString>
#include <array>

class PlayerOperations;
class QAction;
class QMimeData;
class QWidget;
class RecentFilesModel;

// The File menu's list of the last five files played, and files dropped on the window.
class RecentFiles {
    Q_DECLARE_TR_FUNCTIONS(RecentFiles)

public:
    // `ops` opens what is chosen or dropped, and puts a disc image back into the image drive.
    RecentFiles(QWidget* window, RecentFilesModel& recent, PlayerOperations& ops)
        : window_(window), recent_(recent), ops_(ops) {}

    // The File menu's items show the list: "&1: " and the path lower-cased, and so on; the
    // separator below them shows from the first file on.
    static void show(const RecentFilesModel& recent, const std::array<QAction*, 5>& items,
                     QAction* separator);

    void AddRecentFile(const QString& path);
    void chooseRecent(int index);

    // Whether a drag carries something a drop would play: a local file (or what could be
    // one) of a kind the player plays, as its name's ending says; a folder never.
    static bool acceptsDrop(const QMimeData* data);
    void drop(const QMimeData* data);

    // The path of item i, in its real letter case.
    QString pathOf(int index) const;

private:
    QWidget* window_;
    RecentFilesModel& recent_;
    PlayerOperations& ops_;
};
