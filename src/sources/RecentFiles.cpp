#include "RecentFiles.h"

#include "Module1.h"

#include "core/Operations.h"
#include "core/RecentFilesModel.h"
#include "platform/FileLookup.h"
#include "platform/MessageBox.h"
#include "platform/NativeFiles.h"
#include "platform/Paths.h"
#include "platform/Steps.h"

#include <QAction>
#include <QMimeData>
#include <QUrl>

namespace {
QString prefix(int index) {
    return QStringLiteral("&%1: ").arg(index + 1);
}
} // namespace

// The caption shows the path lower-cased; the item keeps the real path, which is the one
// opened and compared, since Linux file names are case-sensitive.
void RecentFiles::show(const RecentFilesModel& recent, const std::array<QAction*, 5>& items,
                       QAction* separator) {
    for (int i = 0; i < recent.count() && i < int(items.size()); ++i) {
        items[i]->setText(prefix(i) + paths::displayForm(recent.path(i)));
        items[i]->setData(recent.path(i));
        items[i]->setVisible(true);
    }
    if (recent.count() > 0 && !separator->isVisible()) separator->setVisible(true);
}

QString RecentFiles::pathOf(int index) const {
    return recent_.path(index);
}

void RecentFiles::AddRecentFile(const QString& path) {
    recent_.add(path);
}

void RecentFiles::chooseRecent(int index) {
    const QString p = pathOf(index);
    Steps steps;
    bool found = steps.value([&] { return fileLookup::isOrdinaryFile(p); }, false);
    // A track of a disc image that has since left the image drive: the image goes back in.
    if (!found) found = steps.value([&] { return ops_.InsertImageHolding(p); }, false);
    if (!found) {
        msgbox::show(window_,
                     tr("The file '%1' could not be found ...!").arg(paths::displayForm(p)));
        return;
    }
    tryStep([&] { ops_.PlayOutsideFile(p); });
}

bool RecentFiles::acceptsDrop(const QMimeData* data) {
    if (!data || !data->hasUrls()) return false;
    const QList<QUrl> urls = data->urls();
    if (urls.isEmpty() || !urls.first().isLocalFile()) return false;
    // A folder, or a file of a kind the player does not play, is refused while it is
    // dragged (the pointer says so), and what plays goes on.
    const QString path = paths::fromLocalUrl(urls.first());
    return Module1::isMediaName(path) && !nativefiles::status(path).isFolder;
}

void RecentFiles::drop(const QMimeData* data) {
    if (!acceptsDrop(data)) return;
    // A path that cannot be opened is reported by PlayFile; nothing more to check here.
    // The URL's bytes give the path, so a name that is not valid UTF-8 keeps its bytes.
    tryStep([&] { ops_.PlayOutsideFile(paths::fromLocalUrl(data->urls().first())); });
}
