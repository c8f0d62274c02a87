#!/usr/bin/env bash
# Measures Orvane Player and the mpv command-line player side by side, on the same generated
# media, under the same Xvfb, both drawing in software into an X11 window (our player through
# libmpv's software render API into a Qt widget, mpv through --vo=x11), silent, without
# hardware decoding:
#   - CPU time and peak memory playing a 20 s 1280x720 H.264 clip and a Video CD track;
#   - time from start to the first picture;
#   - CPU while stopped with a Video CD image in the drive (the one-second tick; mpv has no
#     counterpart), and with an ISO image whose root folder holds 15 MB of records, which
#     must cost the tick no more;
#   - the disc reader's rate reading a whole track, against dd reading as many bytes of the
#     image file;
#   - for scale, the peak memory of a bare Qt Widgets window with a menu bar: what the
#     toolkit costs before the player does anything.
# Prints each figure with its ratio to mpv and exits non-zero when a goal is missed:
# CPU and memory at most 1.15 times mpv's, first picture at most 1.3 times, the idle tick
# under 0.2 % of one core.
#   bash bench/run.sh
# BENCH_RUNS=N repeats each playback measurement N times (default 3) and takes the median.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${ORVANE_BENCH_BUILD:-$here/build-bench}
media=$build/bench-media
runs=${BENCH_RUNS:-3}

if [ -z "${ORVANE_BENCH_INSIDE:-}" ]; then
  bash "$here/scripts/deps.sh"
  # mpv is the yardstick here only; the tests do not need it.
  if ! dpkg-query -W -f='${Status}' mpv 2>/dev/null | grep -q 'install ok installed'; then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -q
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends mpv
  fi
  cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$build" --target orvane-player bench_disc_read bench_first_picture bench_bare_window bench_large_root_iso \
    -j"$(nproc)" >"$build/build.log" 2>&1 || { tail -n 40 "$build/build.log"; exit 1; }

  mkdir -p "$media"
  ff() { ffmpeg -hide_banner -loglevel error -y "$@"; }
  # A magenta box in every frame tells the first picture from the players' own windows.
  box="drawbox=x=40:y=40:w=240:h=160:color=magenta:t=fill"
  [ -s "$media/clip.mp4" ] || ff -f lavfi -i "testsrc2=size=1280x720:rate=25:duration=20,$box" \
      -f lavfi -i sine=frequency=440:duration=20 -c:v libx264 -preset medium -pix_fmt yuv420p \
      -c:a aac -b:a 128k -movflags +faststart "$media/clip.mp4"
  if [ ! -s "$media/vcd.cue" ]; then
    ff -f lavfi -i "testsrc2=size=352x240:rate=29.97:duration=20,drawbox=x=20:y=20:w=100:h=70:color=magenta:t=fill" \
        -f lavfi -i sine=frequency=440:duration=20 -target ntsc-vcd "$media/vcd.mpg"
    vcdimager -q -t vcd2 --cue-file="$media/vcd.cue.tmp" --bin-file="$media/vcd.bin" \
        "$media/vcd.mpg" >/dev/null
    mv "$media/vcd.cue.tmp" "$media/vcd.cue"
  fi
  # The track as a plain file, for mpv, which cannot read a disc image.
  "$build/bench_disc_read" "$media/vcd.cue" MPEGAV/AVSEQ01.DAT 65536 "$media/track.dat" >/dev/null
  [ -s "$media/large-root.iso" ] || "$build/bench_large_root_iso" "$media/vcd.mpg" "$media/large-root.iso" 15
  # -noreset: the X server would reset whenever the player or mpv leaves as its last client,
  # and the next one started during the reset could not connect.
  ORVANE_BENCH_INSIDE=1 exec xvfb-run -a -s "-screen 0 1920x1080x24 -noreset" bash "$0" "$@"
fi

# --- inside Xvfb from here on ---
player=$build/orvane-player
mpv=(mpv --no-config --vo=x11 --hwdec=no --ao=null --keep-open=yes --really-quiet)
hz=$(getconf CLK_TCK)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Our player's preferences: no About window, nothing played but what the command line names.
export XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime ORVANE_PLAYER_AO=null QT_QPA_PLATFORM=xcb
mkdir -m 700 "$XDG_RUNTIME_DIR"
mkdir -p "$XDG_CONFIG_HOME/orvane-player"
printf 'REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Orvane Player\\Preferences]\n%s\n' \
  '"ShowAboutWindow"="1"
"AutoPlay"="0"
"ContinousPlay"="0"
"LoopPlay"="0"' >"$XDG_CONFIG_HOME/orvane-player/user.reg"

median() { sort -g | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }
# within RATIO LIMIT : whether the ratio meets the goal.
within() { awk -v r="$1" -v l="$2" 'BEGIN {exit !(r <= l)}'; }

# play SECONDS CMD... : runs CMD for SECONDS, then prints its CPU seconds (user and system,
# all threads) and its peak resident memory in MB, and ends it.
play() {
  local seconds=$1 pid ticks peak
  shift
  "$@" >/dev/null 2>&1 &
  pid=$!
  sleep "$seconds"
  kill -0 "$pid" 2>/dev/null || { echo "ended early: $*" >&2; return 1; }
  ticks=$(awk '{print $14 + $15}' "/proc/$pid/stat")
  peak=$(awk '/^VmHWM:/ {print $2}' "/proc/$pid/status")
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  awk -v t="$ticks" -v hz="$hz" -v k="$peak" 'BEGIN {printf "%.2f %.1f\n", t / hz, k / 1024}'
}

# Each row: what, our figure, mpv's figure (or "-"), ratio (or "-"), goal, met.
rows=()
missed=0
row() {
  local what=$1 ours=$2 theirs=$3 limit=$4 r="-" met="-"
  if [ "$theirs" != "-" ]; then
    r=$(ratio "$ours" "$theirs")
    if [ "$limit" != "-" ]; then
      if within "$r" "$limit"; then met=yes; else met=NO; missed=$((missed + 1)); fi
    fi
  fi
  rows+=("$what|$ours|$theirs|$r|$limit|$met")
  printf '%-44s %10s %10s %7s %6s %4s\n' "$what" "$ours" "$theirs" "$r" "$limit" "$met"
}

printf '%-44s %10s %10s %7s %6s %4s\n' "" "Orvane" "mpv" "ratio" "goal" "met"

# Playback: both play to the end and rest on the last frame until 22 s after their start.
measure_playback() {
  local label=$1 ours_file=$2 theirs_file=$3 o m
  : >"$work/ours" >"$work/theirs"
  for _ in $(seq "$runs"); do
    play 22 "$player" "$ours_file" >>"$work/ours"
    play 22 "${mpv[@]}" "$theirs_file" >>"$work/theirs"
  done
  o=$(awk '{print $1}' "$work/ours" | median)
  m=$(awk '{print $1}' "$work/theirs" | median)
  row "$label: CPU seconds" "$o" "$m" 1.15
  o=$(awk '{print $2}' "$work/ours" | median)
  m=$(awk '{print $2}' "$work/theirs" | median)
  row "$label: peak memory, MB" "$o" "$m" 1.15
}
measure_playback "H.264 1280x720 20 s" "$media/clip.mp4" "$media/clip.mp4"
measure_playback "Video CD track 20 s" "$media/vcd.cue" "$media/track.dat"

# For scale: a bare Qt Widgets window, against the same mpv run.
: >"$work/ours"
for _ in $(seq "$runs"); do play 5 "$build/bench_bare_window" >>"$work/ours"; done
bare=$(awk '{print $2}' "$work/ours" | median)
row "bare Qt window (vs mpv's VCD run): peak MB" "$bare" "$(awk '{print $2}' "$work/theirs" | median)" -

# Start to first picture, nine times each, the median.
: >"$work/ours" >"$work/theirs"
for _ in $(seq 9); do
  "$build/bench_first_picture" 20 "$player" "$media/clip.mp4" >>"$work/ours"
  "$build/bench_first_picture" 20 "${mpv[@]}" "$media/clip.mp4" >>"$work/theirs"
done
row "start to first picture, s" "$(median <"$work/ours")" "$(median <"$work/theirs")" 1.3

# Stopped with a disc image in the drive: the CPU of one minute of one-second ticks.
# idle_percent IMAGE : plays the image's first track, stops it and prints the % of one core.
idle_percent() {
  local image=$1 pid wid stopped="" before after changed
  "$player" "$image" >/dev/null 2>&1 &
  pid=$!
  for _ in $(seq 300); do
    wid=$(xdotool search --pid "$pid" --name 'avseq01.dat' 2>/dev/null | head -n1 || true)
    [ -n "$wid" ] && break
    sleep 0.1
  done
  [ -n "$wid" ] || { echo "the disc image $image did not play" >&2; return 1; }
  # Stop works once the track plays (the menu item is off while it loads): press it until
  # the picture stands still.
  for _ in 1 2 3; do
    sleep 2
    xdotool windowfocus --sync "$wid" 2>/dev/null || true
    xdotool key --clearmodifiers ctrl+s
    sleep 1
    import -window "$wid" "$work/a.png"
    sleep 1
    import -window "$wid" "$work/b.png"
    changed=$(compare -metric AE "$work/a.png" "$work/b.png" null: 2>&1 || true)
    [ "${changed%% *}" = 0 ] && { stopped=yes; break; }
  done
  [ -n "$stopped" ] || { echo "Ctrl+S did not stop the track of $image" >&2; return 1; }
  sleep 3
  before=$(awk '{print $14 + $15}' "/proc/$pid/stat")
  sleep 60
  after=$(awk '{print $14 + $15}' "/proc/$pid/stat")
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  awk -v d=$((after - before)) -v hz="$hz" 'BEGIN {printf "%.3f", d / hz / 60 * 100}'
}
idle_row() {
  local what=$1 idle=$2 met
  if awk -v v="$idle" 'BEGIN {exit !(v < 0.2)}'; then met=yes; else met=NO; missed=$((missed + 1)); fi
  rows+=("$what|$idle|-|-|< 0.2|$met")
  printf '%-44s %10s %10s %7s %6s %4s\n' "$what" "$idle" - - "<0.2" "$met"
}
idle=$(idle_percent "$media/vcd.cue")
idle_row "stopped with a Video CD image, % of one core" "$idle"
idle=$(idle_percent "$media/large-root.iso")
idle_row "stopped, ISO with a 15 MB root, % of one core" "$idle"

# The disc reader against dd on as many bytes of the image file, both from the page cache.
cat "$media/vcd.bin" >/dev/null
: >"$work/ours" >"$work/theirs"
for _ in 1 2 3 4 5; do
  read -r bytes secs < <("$build/bench_disc_read" "$media/vcd.cue" MPEGAV/AVSEQ01.DAT)
  awk -v b="$bytes" -v s="$secs" 'BEGIN {printf "%.1f\n", b / s / 1e6}' >>"$work/ours"
  LC_ALL=C dd if="$media/vcd.bin" of=/dev/null bs=65536 count="$bytes" iflag=count_bytes 2>&1 |
    awk -v b="$bytes" '/copied/ {for (i = 1; i <= NF; i++) if ($i == "s,") printf "%.1f\n", b / $(i - 1) / 1e6}' \
    >>"$work/theirs"
done
rate=$(median <"$work/ours")
dd_rate=$(median <"$work/theirs")
speed=$(awk -v r="$rate" 'BEGIN {printf "%.0f", r * 1e6 / (75 * 2324)}')
rows+=("disc reader, MB/s (dd on the image file)|$rate|$dd_rate (dd)|$(ratio "$rate" "$dd_rate")|-|-")
printf '%-44s %10s %10s %7s %6s %4s\n' "disc reader, MB/s (dd on the image file)" "$rate" "$dd_rate" \
  "$(ratio "$rate" "$dd_rate")" - -
echo "The disc reader reads a track ${speed} times as fast as a Video CD plays."

echo
echo "| Measurement | Orvane Player | mpv | Ratio | Goal | Met |"
echo "|---|---|---|---|---|---|"
for r in "${rows[@]}"; do echo "| ${r//|/ | } |"; done
echo
echo "goals: $missed missed"
[ "$missed" -eq 0 ]
