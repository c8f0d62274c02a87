#!/usr/bin/env bash
# Measures Orvane Player side by side with the mpv command-line player and VLC, both with
# VLC's bare video window (cvlc) and with its Qt interface (vlc -I qt), on the same generated
# media, under the same Xvfb, all drawing in software into an X11 window (our player through
# libmpv's software render API into a Qt widget, mpv through --vo=x11, VLC through its
# xcb_x11 output), silent, without hardware decoding:
#   - CPU time and peak memory playing a 20 s 1280x720 H.264 clip and a Video CD track;
#   - time from start to the first picture;
#   - CPU while stopped with a Video CD image in the drive (the one-second tick; the others
#     have no counterpart), and with an ISO image whose root folder holds 15 MB of records,
#     which must cost the tick no more;
#   - the disc reader's rate reading a whole track, against dd reading as many bytes of the
#     image file;
#   - for scale, the peak memory of a bare Qt Widgets window with a menu bar: what the
#     toolkit costs before the player does anything.
# The players take turns in every round, so a load that comes and goes on the machine falls
# on all of them alike. Prints each figure with its ratios and exits non-zero when a goal is
# missed: CPU and memory at most 1.15 times mpv's and at most VLC's with its Qt interface,
# first picture at most 1.3 times mpv's and 1.2 times cvlc's, the idle tick under 0.2 % of
# one core. VLC refuses to run as root: a root bench runs it as nobody.
#   bash bench/run.sh
# BENCH_RUNS=N repeats each playback measurement N times (default 3) and takes the median.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${ORVANE_BENCH_BUILD:-$here/build-bench}
media=$build/bench-media
runs=${BENCH_RUNS:-3}

if [ -z "${ORVANE_BENCH_INSIDE:-}" ]; then
  bash "$here/scripts/deps.sh"
  # mpv and VLC are yardsticks here only, and the first-picture timer's X resource
  # library is needed here only; the tests need none of them.
  missing=()
  for p in mpv vlc libxres-dev; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  if ((${#missing[@]})); then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -q
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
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
vlc_home=$(mktemp -d)
trap 'rm -rf "$work" "$vlc_home"' EXIT
# Our player's preferences: no About window, nothing played but what the command line names.
export XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime ORVANE_PLAYER_AO=null QT_QPA_PLATFORM=xcb
mkdir -m 700 "$XDG_RUNTIME_DIR"
mkdir -p "$XDG_CONFIG_HOME/orvane-player"
printf 'REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Orvane Player\\Preferences]\n%s\n' \
  '"ShowAboutWindow"="1"
"AutoPlay"="0"
"ContinousPlay"="0"
"LoopPlay"="0"' >"$XDG_CONFIG_HOME/orvane-player/user.reg"

# VLC: its own home (settings, caches), no session bus (as for the player and mpv: the
# X server is a private one), nothing kept for next time, the end of a file pauses on its
# last frame as the others do. As root it runs as nobody, with a copy of the X
# authority it can read, on copies of the media it can read.
vlc_media=$media
vlc_xauth=${XAUTHORITY:-}
as_user=()
if [ "$(id -u)" -eq 0 ]; then
  vlc_xauth=$vlc_home/.Xauthority
  cp "$XAUTHORITY" "$vlc_xauth"
  vlc_media=$vlc_home/media
  mkdir "$vlc_media"
  cp "$media/clip.mp4" "$media/track.dat" "$vlc_media/"
  chown -R nobody:nogroup "$vlc_home"
  as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
vlc_env=(env HOME="$vlc_home" XAUTHORITY="$vlc_xauth" XDG_CONFIG_HOME="$vlc_home/config"
  XDG_CACHE_HOME="$vlc_home/cache" XDG_DATA_HOME="$vlc_home/data" XDG_RUNTIME_DIR="$vlc_home"
  DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent)
vlc_opts=(--no-dbus --vout=xcb_x11 --aout=adummy --avcodec-hw=none --no-video-title-show
  --no-qt-privacy-ask --no-qt-recentplay --no-metadata-network-access --play-and-pause --quiet)
cvlc=("${as_user[@]}" "${vlc_env[@]}" cvlc "${vlc_opts[@]}")
vlcqt=("${as_user[@]}" "${vlc_env[@]}" vlc -I qt "${vlc_opts[@]}")

median() { sort -g | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }
# within RATIO LIMIT : whether the ratio meets the goal.
within() { awk -v r="$1" -v l="$2" 'BEGIN {exit !(r <= l)}'; }

# play SECONDS CMD... : runs CMD for SECONDS, then prints its CPU seconds (user and system,
# all threads) and its peak resident memory in MB, and ends it. CMD must exec the player
# (setpriv and env do), so that its process is the one measured.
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

# Each row: what; the figures of our player, mpv, cvlc and vlc -I qt ("-" where there is
# none); our ratio to mpv's and its goal; which VLC we are held against ("cvlc", "qt" or
# "-"), that ratio and its goal; whether every goal of the row is met.
rows=()
missed=0
format='%-44s %8s %8s %8s %9s %14s %15s %4s\n'
# compare OURS THEIRS LIMIT : prints "RATIO" or "RATIO (<= LIMIT)", and returns 1 when missed.
compare() {
  local r
  [ "$2" != "-" ] || { echo "-"; return 0; }
  r=$(ratio "$1" "$2")
  [ "$3" != "-" ] || { echo "$r"; return 0; }
  echo "$r (<= $3)"
  within "$r" "$3"
}
row() {
  local what=$1 ours=$2 mpv_fig=$3 cvlc_fig=$4 qt_fig=$5 mpv_limit=$6 vlc_which=$7 vlc_limit=$8
  local vs_mpv vs_vlc="-" met="-" ok=1
  vs_mpv=$(compare "$ours" "$mpv_fig" "$mpv_limit") || ok=0
  case $vlc_which in
    cvlc) vs_vlc=$(compare "$ours" "$cvlc_fig" "$vlc_limit") || ok=0 ;;
    qt) vs_vlc=$(compare "$ours" "$qt_fig" "$vlc_limit") || ok=0 ;;
  esac
  if [ "$mpv_limit" != "-" ] || [ "$vlc_limit" != "-" ]; then
    if [ "$ok" = 1 ]; then met=yes; else met=NO; missed=$((missed + 1)); fi
  fi
  [ "$vlc_which" = "-" ] || vs_vlc="$vs_vlc $vlc_which"
  rows+=("$what|$ours|$mpv_fig|$cvlc_fig|$qt_fig|$vs_mpv|$vs_vlc|$met")
  printf "$format" "$what" "$ours" "$mpv_fig" "$cvlc_fig" "$qt_fig" "$vs_mpv" "$vs_vlc" "$met"
}

printf "$format" "" "Orvane" "mpv" "cvlc" "vlc -I qt" "/mpv" "/VLC" "met"

# column N FILE : the median of the Nth figure of each line.
column() { awk -v n="$1" '{print $n}' "$2" | median; }

# Playback: all play to the end and rest on the last frame until 22 s after their start.
measure_playback() {
  local label=$1 ours_file=$2 theirs_file=$3
  : >"$work/ours" >"$work/mpv" >"$work/cvlc" >"$work/qt"
  for _ in $(seq "$runs"); do
    play 22 "$player" "$ours_file" >>"$work/ours"
    play 22 "${mpv[@]}" "$media/$theirs_file" >>"$work/mpv"
    play 22 "${cvlc[@]}" "$vlc_media/$theirs_file" >>"$work/cvlc"
    play 22 "${vlcqt[@]}" "$vlc_media/$theirs_file" >>"$work/qt"
  done
  local n
  for n in 1 2; do
    local what="$label: CPU seconds"
    [ "$n" = 1 ] || what="$label: peak memory, MB"
    row "$what" "$(column "$n" "$work/ours")" "$(column "$n" "$work/mpv")" \
      "$(column "$n" "$work/cvlc")" "$(column "$n" "$work/qt")" 1.15 qt 1.0
  done
}
measure_playback "H.264 1280x720 20 s" "$media/clip.mp4" clip.mp4
measure_playback "Video CD track 20 s" "$media/vcd.cue" track.dat

# For scale: a bare Qt Widgets window, against the same runs of the others.
: >"$work/bare"
for _ in $(seq "$runs"); do play 5 "$build/bench_bare_window" >>"$work/bare"; done
row "bare Qt window (vs the VCD runs): peak MB" "$(column 2 "$work/bare")" \
  "$(column 2 "$work/mpv")" "$(column 2 "$work/cvlc")" "$(column 2 "$work/qt")" - - -

# Start to first picture, nine times each, the median.
: >"$work/ours" >"$work/mpv" >"$work/cvlc" >"$work/qt"
for _ in $(seq 9); do
  "$build/bench_first_picture" 20 "$player" "$media/clip.mp4" >>"$work/ours"
  "$build/bench_first_picture" 20 "${mpv[@]}" "$media/clip.mp4" >>"$work/mpv"
  "$build/bench_first_picture" 20 "${cvlc[@]}" "$vlc_media/clip.mp4" >>"$work/cvlc"
  "$build/bench_first_picture" 20 "${vlcqt[@]}" "$vlc_media/clip.mp4" >>"$work/qt"
done
row "start to first picture, s" "$(column 1 "$work/ours")" "$(column 1 "$work/mpv")" \
  "$(column 1 "$work/cvlc")" "$(column 1 "$work/qt")" 1.3 cvlc 1.2

# Stopped with a disc image in the drive: the CPU of one minute of one-second ticks.
# idle_percent IMAGE : plays the image's first track, stops it and prints the % of one core.
idle_percent() {
  local image=$1 pid wid stopped="" before after
  "$player" "$image" >/dev/null 2>&1 &
  pid=$!
  for _ in $(seq 300); do
    wid=$(xdotool search --pid "$pid" --name 'avseq01.dat' 2>/dev/null | head -n1 || true)
    [ -n "$wid" ] && break
    sleep 0.1
  done
  [ -n "$wid" ] || { echo "the disc image $image did not play" >&2; return 1; }
  # Stop works once the track plays (the menu item is off while it loads): press it until
  # the player rests (playing costs it several ticks a second, stopped next to none).
  for _ in 1 2 3 4 5 6; do
    sleep 2
    xdotool windowactivate --sync "$wid" 2>/dev/null || xdotool windowfocus --sync "$wid" 2>/dev/null || true
    xdotool key --clearmodifiers ctrl+s
    sleep 1
    before=$(awk '{print $14 + $15}' "/proc/$pid/stat")
    sleep 2
    after=$(awk '{print $14 + $15}' "/proc/$pid/stat")
    [ $((after - before)) -le 2 ] && { stopped=yes; break; }
  done
  if [ -z "$stopped" ]; then
    import -window root "$build/idle-failed.png" 2>/dev/null || true
    xdotool search --onlyvisible --name . getwindowname %@ >"$build/idle-failed.txt" 2>&1 || true
    echo "Ctrl+S did not stop the track of $image (screen: $build/idle-failed.png)" >&2
    return 1
  fi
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
  rows+=("$what|$idle|-|-|-|-|< 0.2|$met")
  printf "$format" "$what" "$idle" - - - - "< 0.2" "$met"
}
# Ctrl+S reaches the window that has the keyboard, which on a desktop the window manager
# gives it; the bare X server here has none, so one runs for these steps.
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done
idle=$(idle_percent "$media/vcd.cue")
idle_row "stopped with a Video CD image, % of one core" "$idle"
idle=$(idle_percent "$media/large-root.iso")
idle_row "stopped, ISO with a 15 MB root, % of one core" "$idle"
kill "$wm" 2>/dev/null || true
wait "$wm" 2>/dev/null || true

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
rows+=("disc reader, MB/s (dd on the image file)|$rate|$dd_rate (dd)|-|-|$(ratio "$rate" "$dd_rate") (dd)|-|-")
printf "$format" "disc reader, MB/s (dd on the image file)" "$rate" "$dd_rate" - - \
  "$(ratio "$rate" "$dd_rate")" - -
echo "The disc reader reads a track ${speed} times as fast as a Video CD plays."

echo
echo "| Measurement | Orvane Player | mpv | cvlc | vlc -I qt | Orvane / mpv | Orvane / VLC | Met |"
echo "|---|---|---|---|---|---|---|---|"
for r in "${rows[@]}"; do echo "| ${r//|/ | } |"; done
echo
echo "goals: $missed missed"
[ "$missed" -eq 0 ]
