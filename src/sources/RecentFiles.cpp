#include "RecentFiles.h"

#include "platform/FileLookup.h"
#include "platform/MessageBox.h"
#include "platform/Paths.h"
#include "platform/Steps.h"

#include <QMimeData>
#include <QUrl>

namespace {
QString prefix(int index) {
    return QStringLiteral("&%1: ").arg(index + 1);
}
} // namespace

// The caption shows the path lower-cased; the item keeps the real path, which is the one
// opened and compared, since Linux file names are case-sensitive.
QString RecentFiles::pathOf(int index) const {
    return c_.menu.mnuRecent.at(index)->data().toString();
}

void RecentFiles::setItem(int index, const QString& path) {
    QAction* item = c_.menu.mnuRecent.at(index);
    item->setText(prefix(index) + paths::displayForm(path));
    item->setData(path);
}

void RecentFiles::AddRecentFile(const QString& path) {
    // A blank name adds nothing; any other is kept to the letter, spaces at its ends too,
    // since they belong to the file's name.
    if (path.trimmed().isEmpty()) return;
    auto& items = c_.menu.mnuRecent;
    for (int i = 0; i < 5; ++i)
        if (!items[i]->text().isEmpty() && paths::same(pathOf(i), path)) return;

    if (items[4]->isVisible()) {
        for (int i = 4; i > 0; --i)
            setItem(i, pathOf(i - 1));
        setItem(0, path);
    } else {
        int slot = 0;
        for (int i = 3; i >= 0; --i) {
            if (items[i]->isVisible()) {
                slot = i + 1;
                break;
            }
        }
        setItem(slot, path);
        items[slot]->setVisible(true);
    }
    if (!c_.menu.mnuD02->isVisible()) c_.menu.mnuD02->setVisible(true);
}

void RecentFiles::chooseRecent(int index) {
    const QString p = pathOf(index);
    Steps steps;
    bool found = steps.value([&] { return fileLookup::isOrdinaryFile(p); }, false);
    // A track of a disc image that has since left the image drive: the image goes back in.
    if (!found) found = steps.value([&] { return c_.ops.InsertImageHolding(p); }, false);
    if (!found) {
        msgbox::show(c_.window, QStringLiteral("The file '") + paths::displayForm(p) +
                                    QStringLiteral("' could not be found ...!"));
        return;
    }
    tryStep([&] { c_.ops.PlayOutsideFile(p); });
}

bool RecentFiles::acceptsDrop(const QMimeData* data) {
    if (!data || !data->hasUrls()) return false;
    const QList<QUrl> urls = data->urls();
    return !urls.isEmpty() && urls.first().isLocalFile();
}

void RecentFiles::drop(const QMimeData* data) {
    if (!acceptsDrop(data)) return;
    // A path that cannot be opened is reported by PlayFile; nothing more to check here.
    tryStep([&] { c_.ops.PlayOutsideFile(data->urls().first().toLocalFile()); });
}
