#!/usr/bin/env bash
# How long the window goes without answering while it refuses or takes in something large:
# a 10 MB file address from the remote control (the message about it is cut to size) and
# subtitle files of every kind, among them 100 MB, one line of 2 MB and 9 MB that mpv reads
# to the end before it finds no subtitles in them. Runs the tests that
# do these in a Release build and reads the longest wait of the event loop they print; the
# goal is under 500 ms for each, a window nobody sees stand still.
#   bash bench/responsiveness.sh
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${ORVANE_BENCH_BUILD:-$here/build-bench}
goal_ms=500
bash "$here/scripts/deps.sh"
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target tst_mpris_open tst_track_menus -j2 >/dev/null
log=$(mktemp)
trap 'rm -f "$log"' EXIT
(cd "$build" && ctest -V -R '^(tst_mpris_open|tst_track_menus)$') >"$log" 2>&1 || {
  tail -n 40 "$log"
  echo "the tests failed; no figures"
  exit 1
}
missed=0
while read -r ms what; do
  verdict=ok
  if [ "$ms" -ge "$goal_ms" ]; then verdict="MISSED (goal < $goal_ms ms)"; missed=1; fi
  printf '%6s ms  %-40s %s\n' "$ms" "$what" "$verdict"
done < <(sed -nE 's/.*longest wait of the event loop: ([0-9]+) ms \((.*)\)$/\1 \2/p' "$log")
grep -q 'longest wait of the event loop' "$log" || { echo "no figures printed"; exit 1; }
exit $missed
