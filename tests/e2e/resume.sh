#!/usr/bin/env bash
# Taking up where one left, by real keys: a film sent on with Right, paused and quit with
# Ctrl+Q opens at that place when the player starts on it again, and Home plays it from the
# beginning; a Video CD track left the same way opens at its place again from another copy of
# the disc image, since a disc is known by its own INFO file, not by where it lies.
[ -n "${E2E_OWN_BUS:-}" ] || E2E_OWN_BUS=1 exec dbus-run-session -- bash "$0" "$@"
source "$(dirname "$0")/lib.sh"
work=$(mktemp -d)
on_exit 'rm -rf "$work"'
use_prefs ContinousPlay=0 LoopPlay=0

# leave_at MEDIA : plays MEDIA, sends it on 15 s with Right, pauses and quits; LEFT is where
# the player said it was.
leave_at() {
  start_player "$1"
  wait_status Playing
  press Right Right Right
  sleep 1
  press ctrl+u
  wait_status Paused
  sleep 0.5
  LEFT=$(position)
  awk -v p="$LEFT" 'BEGIN { exit !(p >= 14 && p <= 25) }' ||
    fail "Right x3 went to $LEFT s, not about 15 s on"
  press ctrl+q
  expect_exit 10
}

# expect_near A B : A and B lie within a second of each other.
expect_near() {
  awk -v a="$1" -v b="$2" 'BEGIN { d = a - b; if (d < 0) d = -d; exit !(d <= 1) }' ||
    fail "$3: at $1 s, expected $2 s"
}

film="$work/film.mpg"
cp "$ORVANE_MEDIA_DIR/long.mpg" "$film"
leave_at "$film"
start_player "$film"
wait_status Playing
expect_near "$(position)" "$LEFT" "the film started again"
press Home
sleep 0.3
awk -v p="$(position)" 'BEGIN { exit !(p < 2) }' || fail "Home went to $(position) s"
press ctrl+q
expect_exit 10

mkdir -p "$work/a" "$work/b"
first=$(colour_image colourlong "$work/a")
leave_at "$first"
second=$(colour_image colourlong "$work/b")
start_player "$second"
wait_title "$(track_caption "$second" 1)"
wait_status Playing
expect_near "$(position)" "$LEFT" "the disc's track, from the other copy"
press ctrl+q
expect_exit 10
echo "resume: ok"
