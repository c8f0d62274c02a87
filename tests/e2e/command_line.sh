#!/usr/bin/env bash
# Files named on the command line are files, whatever they look like: one called like a
# toolkit option ("-reverse") plays and leaves the window as it is, a "--" before the
# files ends options, and several files name the first that exists; a disc's track inside
# its image plays from it. --help and --version answer on standard output and end, with no
# window and no display needed.
source "$(dirname "$0")/lib.sh"
work=$(mktemp -d)
on_exit 'rm -rf "$work"'
cp "$ORVANE_MEDIA_DIR/clip.mpg" "$work/-reverse"
cp "$ORVANE_MEDIA_DIR/clip.mpg" "$work/-style"
cp "$ORVANE_MEDIA_DIR/clip.mpg" "$work/Second Clip.mpg"
cp "$ORVANE_MEDIA_DIR/clip.mpg" "$work/--version"
cd "$work"

# run EXPECTED_CAPTION ARG... : starts the player with the arguments, waits for the caption
# and ends it with Ctrl+X.
run() {
  local expected=$1
  shift
  start_player "$@"
  wait_title "$expected"
  press ctrl+x
  expect_exit 5
}

run "Orvane Player : -reverse" -reverse
run "Orvane Player : -style" -- -style
run "Orvane Player : second clip.mpg" "no such file.mpg" "Second Clip.mpg"
run "Orvane Player : --version" -- --version

# A disc's track named inside its image (as the remote control names it) plays from the
# image, as a file:// address too.
image=$(colour_image timed4 "$work")
for track in "$image/MPEGAV/AVSEQ03.DAT" "file://$image/mpegav/avseq03.dat"; do
  start_player "$track"
  wait_track 3
  press ctrl+x
  expect_exit 5
done

# answer OPTION PATTERN : the option prints a line matching PATTERN and ends at once with
# 0, where no display could take a window.
answer() {
  local out
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb timeout 10 "$ORVANE_BINARY" "$1") ||
    fail "$1 ended with $?"
  grep -Eq "$2" <<<"$out" || fail "$1 printed: $out"
}
answer --version '^Orvane Player [0-9]+\.[0-9]+\.[0-9]+$'
answer --help '^Usage: orvane-player '
answer -h '^  --  '
echo "command_line: ok"
