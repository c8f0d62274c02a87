#!/usr/bin/env bash
# Loop play for a long while, as a player left running on one track does: the player's
# memory (resident set) and open descriptors at the start and at the end. A short Video CD
# track from a disc image replays about every three seconds (two of playing, then the
# one-second tick), so each replay's cost adds up.
#   bash bench/soak.sh            (ten minutes)
#   SOAK_SECONDS=N bash bench/soak.sh
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${ORVANE_BENCH_BUILD:-$here/build-bench}
media=$build/bench-media
seconds=${SOAK_SECONDS:-600}

if [ -z "${ORVANE_SOAK_INSIDE:-}" ]; then
  bash "$here/scripts/deps.sh"
  cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$build" --target orvane-player -j"$(nproc)" >"$build/build.log" 2>&1 ||
    { tail -n 40 "$build/build.log"; exit 1; }
  mkdir -p "$media"
  if [ ! -s "$media/soak.cue" ]; then
    ffmpeg -hide_banner -loglevel error -y -f lavfi -i testsrc2=size=352x240:rate=29.97:duration=2 \
        -f lavfi -i sine=frequency=440:duration=2 -target ntsc-vcd "$media/soak.mpg"
    vcdimager -q -t vcd2 --cue-file="$media/soak.cue.tmp" --bin-file="$media/soak.bin" \
        "$media/soak.mpg" >/dev/null
    mv "$media/soak.cue.tmp" "$media/soak.cue"
  fi
  ORVANE_SOAK_INSIDE=1 exec xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" bash "$0" "$@"
fi

config=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null; rm -rf "$config"' EXIT
mkdir -p "$config/orvane-player"
printf 'REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Orvane Player\\Preferences]\n"ShowAboutWindow"="1"\n"LoopPlay"="1"\n' \
    >"$config/orvane-player/user.reg"
XDG_CONFIG_HOME=$config ORVANE_PLAYER_AO=null "$build/orvane-player" "$media/soak.cue" &
pid=$!

rss() { awk '/^VmRSS:/ {print $2}' "/proc/$pid/status"; }
fds() { ls "/proc/$pid/fd" | wc -l; }
# Past start-up and the first replays, so that what the first ones settle is not counted.
sleep 20
rss0=$(rss) fds0=$(fds)
sleep "$seconds"
kill -0 "$pid" 2>/dev/null || { echo "the player ended during the soak"; exit 1; }
rss1=$(rss) fds1=$(fds)
printf '| Loop play, %d s | start | end | growth |\n|---|---|---|---|\n' "$seconds"
printf '| resident memory, kB | %d | %d | %d (%s kB a minute) |\n' "$rss0" "$rss1" \
    $((rss1 - rss0)) "$(awk -v d=$((rss1 - rss0)) -v s="$seconds" 'BEGIN {printf "%.1f", d * 60 / s}')"
printf '| open descriptors | %d | %d | %d |\n' "$fds0" "$fds1" $((fds1 - fds0))
