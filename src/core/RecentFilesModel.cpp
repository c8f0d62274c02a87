#include "RecentFilesModel.h"

#include "platform/Paths.h"

RecentFilesModel::RecentFilesModel(QObject* parent) : QObject(parent) {}

bool RecentFilesModel::add(const QString& path) {
    // A blank name adds nothing; any other is kept to the letter, spaces at its ends too,
    // since they belong to the file's name.
    if (path.trimmed().isEmpty()) return false;
    for (const QString& listed : paths_)
        if (paths::same(listed, path)) return false;
    if (count() == kLimit) {
        paths_.removeLast();
        paths_.prepend(path);
    } else {
        paths_.append(path);
    }
    Q_EMIT changed();
    return true;
}
