#!/usr/bin/env bash
# Loop play for a long while, as a player left running on one track does: the player's
# memory (resident set, and its anonymous part: heaps, stacks, buffers) and open descriptors
# at the start and at the end, and what each replay adds. A short Video CD track from a disc
# image replays about every three seconds (two of playing, then the one-second tick), so
# each replay's cost adds up. Replays are counted by libmpv's demuxer thread reading the
# image again from the start: each is a burst of reads after a quiet second. Start and end
# are means over the first and the last minute, sampled twice a second, so that where a
# figure falls in the player's once-a-minute return of freed memory does not count.
# The heaps settle over the first few minutes (the allocator's free lists fill to the size
# a replay needs, and stay so): that one-time rise is printed apart, and the measurement
# starts after it, so that what is left is what goes on growing.
#   bash bench/soak.sh            (five minutes to settle, then fifteen measured)
#   SOAK_SECONDS=N SOAK_SETTLE=N bash bench/soak.sh
# The resident memory is printed every minute on the way (to standard error).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${ORVANE_BENCH_BUILD:-$here/build-bench}
media=$build/bench-media
seconds=${SOAK_SECONDS:-900}
settle=${SOAK_SETTLE:-300}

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
anon() { awk '/^Anonymous:/ {print $2}' "/proc/$pid/smaps_rollup"; }
# Both at once, without starting a process: "resident anonymous".
sample() {
  local key value rest r=0 a=0
  while read -r key value rest; do [ "$key" = VmRSS: ] && r=$value; done <"/proc/$pid/status"
  while read -r key value rest; do [ "$key" = Anonymous: ] && a=$value; done <"/proc/$pid/smaps_rollup"
  echo "$r $a"
}
fds() { ls "/proc/$pid/fd" | wc -l; }
# The demuxer thread's bytes read so far (the thread is found again should it be replaced).
demux=""
demuxRead() {
  local t name line
  if [ -z "$demux" ] || [ ! -r "/proc/$pid/task/$demux/io" ]; then
    demux=""
    for t in /proc/"$pid"/task/*; do
      read -r name <"$t/comm" 2>/dev/null || continue
      [ "$name" = mpv/demux ] && demux=${t##*/}
    done
  fi
  line="rchar: 0"
  [ -n "$demux" ] && read -r line <"/proc/$pid/task/$demux/io" 2>/dev/null
  echo "${line#rchar: }"
}
# Past start-up and the first replays, so that what the first ones settle is not counted.
sleep 20
kill -0 "$pid" 2>/dev/null || { echo "the player ended at start-up"; exit 1; }
rssStart=$(rss)
sleep "$settle"
echo "settling, $settle s: resident $rssStart -> $(rss) kB" >&2
kill -0 "$pid" 2>/dev/null || { echo "the player ended at start-up"; exit 1; }
fds0=$(fds)
window=$((seconds < 120 ? seconds : 120)) # samples in a minute, or in the whole run
rssFirst=0 anonFirst=0 rssLast=0 anonLast=0
samples=$config/samples
replays=0 quiet=0 last=$(demuxRead)
start=$SECONDS
for ((tick = 1; tick <= seconds * 2; tick++)); do
  sleep 0.5
  kill -0 "$pid" 2>/dev/null || { echo "the player ended during the soak"; exit 1; }
  now=$(demuxRead)
  if [ "$now" != "$last" ]; then
    ((quiet >= 2)) && replays=$((replays + 1))
    quiet=0
  else
    quiet=$((quiet + 1))
  fi
  last=$now
  read -r r a <<<"$(sample)"
  echo "$tick $r $a" >>"$samples"
  if ((tick <= window)); then rssFirst=$((rssFirst + r)) anonFirst=$((anonFirst + a)); fi
  if ((tick > seconds * 2 - window)); then rssLast=$((rssLast + r)) anonLast=$((anonLast + a)); fi
  ((tick % 120 == 0)) && echo "$((tick / 2)) s: $(rss) kB resident, $(anon) kB anonymous, $replays replays" >&2
done
elapsed=$((SECONDS - start))
fds1=$(fds)
rss0=$((rssFirst / window)) anon0=$((anonFirst / window))
rss1=$((rssLast / window)) anon1=$((anonLast / window))
perReplay() { awk -v d="$1" -v n="$replays" 'BEGIN {if (n > 0) printf "%.2f", d / n; else printf "-"}'; }
printf '| Loop play, %d s, %d replays (one every %s s) | first minute | last minute | growth | per replay |\n' \
    "$seconds" "$replays" "$(awk -v s="$elapsed" -v n="$replays" 'BEGIN {printf "%.1f", n ? s / n : 0}')"
printf '|---|---|---|---|---|\n'
printf '| resident memory, kB | %d | %d | %d | %s |\n' "$rss0" "$rss1" $((rss1 - rss0)) "$(perReplay $((rss1 - rss0)))"
printf '| anonymous memory, kB | %d | %d | %d | %s |\n' "$anon0" "$anon1" $((anon1 - anon0)) "$(perReplay $((anon1 - anon0)))"
printf '| open descriptors | %d | %d | %d | |\n' "$fds0" "$fds1" $((fds1 - fds0))
# Where a sample falls in a replay (buffers held or just freed) moves it by a megabyte or so;
# the trend through every sample, by least squares, weighs that out better than two minutes.
trend() {
  awk -v col="$1" -v n="$replays" -v s="$elapsed" '
    {x = $1 / 2; y = $col; k++; sx += x; sy += y; sxx += x * x; sxy += x * y}
    END {b = (k * sxy - sx * sy) / (k * sxx - sx * sx); printf "%.2f", n ? b * s / n : 0}' "$samples"
}
printf '\nTrend through all %d samples, kB per replay: resident %s, anonymous %s\n' \
    "$(wc -l <"$samples")" "$(trend 2)" "$(trend 3)"
printf 'Settling before the measurement (%d s from 20 s after the start): resident %d -> %d kB\n' \
    "$settle" "$rssStart" "$rss0"
