#!/usr/bin/env bash
# Loads and saves preference files of 100,000 values, subkeys and top-level keys, and one
# with a 50 MB binary value, through the player's registry, and prints the times. Built in
# Release mode in a build folder of its own.
#   bash bench/large_hive.sh
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${ORVANE_BENCH_BUILD:-$here/build-bench}
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target bench_large_hive -j2 >/dev/null
"$build/bench_large_hive"
