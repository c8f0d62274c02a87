#pragma once

#include "core/PlayerContext.h"

class QMimeData;

// The File menu's list of the last five files played, and files dropped on the window.
class RecentFiles {
public:
    explicit RecentFiles(PlayerContext& context) : c_(context) {}

    void AddRecentFile(const QString& path);
    void chooseRecent(int index);

    // Whether a drag carries something a drop would play.
    static bool acceptsDrop(const QMimeData* data);
    void drop(const QMimeData* data);

    // The path of item i, in its real letter case.
    QString pathOf(int index) const;

private:
    void setItem(int index, const QString& path);

    PlayerContext& c_;
};
