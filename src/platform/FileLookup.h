#pragma once

#include <QString>
#include <functional>

// Looks paths up as the player's file sources need: ordinary files only, which leaves out
// folders and hidden files. Paths below a disc root are answered by the disc layer once it
// registers itself.
namespace fileLookup {

// True when the path names an ordinary, non-hidden file. Throws Failure when the path
// cannot be looked up at all (a drive that cannot be read).
bool isOrdinaryFile(const QString& path);

// Lets another layer answer for the paths it serves: the function returns true and sets
// `isFile` when it serves `path`, false to leave the path to the file system.
using Resolver = std::function<bool(const QString& path, bool& isFile)>;
void setResolver(Resolver resolver);

} // namespace fileLookup
