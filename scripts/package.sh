#!/usr/bin/env bash
# Builds the Debian package of the player: a Release build with Debian's hardening flags in a
# build folder of its own, stripped and packed by CPack. Prints the package's path.
#   bash scripts/package.sh [build folder]     (build-deb by default)
set -euo pipefail
src=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$src/build-deb}
for tool in dpkg-buildflags dpkg-shlibdeps fakeroot cmake; do
  command -v "$tool" >/dev/null || { echo "package.sh: $tool is missing (bash scripts/deps.sh)" >&2; exit 1; }
done
# The flags a Debian package is built with: optimised (-O2, so Release adds only NDEBUG),
# fortified, read-only relocations bound at start. Without the source folder's path mapped
# in them, so that they are the same in every checkout and ccache finds the objects of
# another checkout's build (CMakeLists.txt gives ccache the source folder as its base).
export DEB_BUILD_MAINT_OPTIONS="hardening=+all reproducible=-fixfilepath,-fixdebugpath"
cmake -S "$src" -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE=-DNDEBUG \
  -DCMAKE_INSTALL_PREFIX=/usr -DBUILD_TESTING=OFF \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >&2
nice cmake --build "$build" -j2 >&2
rm -f "$build"/orvane-player_*.deb
(cd "$build" && fakeroot cpack -G DEB >&2)
ls "$build"/orvane-player_*.deb
