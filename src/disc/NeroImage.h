#pragma once

#include <QString>

// Checks of a Nero (.nrg) image made before libcdio sees it. Its track table lives in
// chunks at the end of the file, found through the footer in the last bytes, and libcdio
// 2.1 trusts them: a chunk said to run past the end of what it read, or a table of more
// tracks than its table of 99 holds, makes it read and write out of place. So an image is
// handed over only when every chunk libcdio reads lies inside the footer and every track
// lies inside the data before it.
namespace neroimage {

// Checks the image at `path`; throws Failure saying what does not add up. Anything but a
// regular file is refused without being opened for reading (a FIFO would block).
void check(const QString& path);

} // namespace neroimage
