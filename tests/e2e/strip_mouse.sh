#!/usr/bin/env bash
# The strip under a real pointer, on a twelve-track Video CD image: the pointer comes in
# over a slot's label and a press with any mouse button plays that slot's track (its colour
# on screen, its file in the caption); slot 9 lists the tracks from the tenth on, and the
# one chosen there plays.
source "$(dirname "$0")/lib.sh"
work=$(mktemp -d)
on_exit 'rm -rf "$work"'
image=$(colour_image colour12 "$work")

# Loop play keeps a track's colour on screen while the test looks.
use_prefs LoopPlay=1 ContinousPlay=0
start_player "$image"
wait_title "$(track_caption "$image" 1)"
wait_track 1
wait_slots 10

# Slots out of order, each pressed with a different button in turn.
buttons=(1 3 2)
n=0
for slot in 4 2 7 1 8 3 6 5; do
  button=${buttons[n % 3]}
  n=$((n + 1))
  track=$((slot + 1))
  press_slot "$slot" "$button"
  wait_title "$(track_caption "$image" "$track")"
  wait_track "$track"
  echo "slot $slot, button $button: track $track plays"
done

# Slot 9: the more-tracks list holds the tenth to twelfth tracks; the second one chosen
# (a click on the first entry, then Down) and OK plays track 11.
press_slot 9 1
dialog=$(wait_window 'More Tracks Found : 3 ')
focus_window "$dialog"
shot_dialog="$work/dialog.png"
import -window "$dialog" "$shot_dialog"
click_at 30 10 1 "$dialog"
xdotool key Down Return
for _ in $(seq 1 50); do
  xdotool search --onlyvisible --name '^More Tracks Found' >/dev/null 2>&1 || break
  sleep 0.1
done
xdotool search --onlyvisible --name '^More Tracks Found' >/dev/null 2>&1 && fail "OK did not close the more-tracks list"
wait_title "$(track_caption "$image" 11)"
wait_track 11
press ctrl+x
expect_exit 5
echo "strip_mouse: ok"
