#include "FileLookup.h"

#include <QFileInfo>

namespace fileLookup {
namespace {
Resolver& resolver() {
    static Resolver r;
    return r;
}
} // namespace

bool isOrdinaryFile(const QString& path) {
    if (path.isEmpty()) return false;
    bool isFile = false;
    if (resolver() && resolver()(path, isFile)) return isFile;
    const QFileInfo info(path);
    return info.exists() && info.isFile() && !info.fileName().startsWith(QLatin1Char('.'));
}

void setResolver(Resolver r) {
    resolver() = std::move(r);
}

} // namespace fileLookup
