#include "Paths.h"

namespace paths {

QChar separator() {
    return QLatin1Char('/');
}

QString withoutTrailingSeparator(const QString& folder) {
    QString f = folder;
    while (f.size() > 1 && f.endsWith(separator()))
        f.chop(1);
    return f;
}

QString join(const QString& folder, const QString& name) {
    if (folder.isEmpty()) return name;
    QString n = name;
    while (n.startsWith(separator()))
        n.remove(0, 1);
    if (folder.endsWith(separator())) return folder + n;
    return folder + separator() + n;
}

QString folderOf(const QString& path) {
    const int i = path.lastIndexOf(separator());
    if (i < 0) return QString();
    if (i == 0) return QString(separator());
    return path.left(i);
}

QString nameOf(const QString& path) {
    return path.mid(path.lastIndexOf(separator()) + 1);
}

bool same(const QString& a, const QString& b) {
    return a == b;
}

QString displayForm(const QString& path) {
    return path.toLower();
}

QString rootHolding(const QString& path, const QStringList& roots) {
    QString best;
    for (const QString& root : roots) {
        if (root.isEmpty() || root.size() <= best.size()) continue;
        const QString r = withoutTrailingSeparator(root);
        const bool holds =
            path == r || (r == QString(separator()) ? path.startsWith(separator())
                                                    : path.startsWith(r + separator()));
        if (holds) best = root;
    }
    return best;
}

} // namespace paths
