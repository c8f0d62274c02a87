#!/usr/bin/env bash
# Builds the player and starts it on the file given, or on a short sample clip.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bash "$here/scripts/deps.sh"
cmake -S "$here" -B "$here/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF >/dev/null
cmake --build "$here/build" -j"$(nproc)"
target=${1:-}
if [ -z "$target" ]; then
  bash "$here/tests/fixtures/make_media.sh" "$here/build/sample" >/dev/null
  target="$here/build/sample/clip.mpg"
fi
exec "$here/build/orvane-player" "$target"
