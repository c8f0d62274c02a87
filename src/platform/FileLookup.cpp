/*
 * A registered resolver answers first. Otherwise a path counts only when the file system calls it
 * a regular file and its name does not start with a dot.
 */
#include "FileLookup.h"

#include "NativeFiles.h"
#include "Paths.h"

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
    return nativefiles::status(path).isFile && !paths::nameOf(path).startsWith(QLatin1Char('.'));
}

void setResolver(Resolver r) {
    resolver() = std::move(r);
}

} // namespace fileLookup
