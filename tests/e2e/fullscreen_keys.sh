#!/usr/bin/env bash
# Full screen (F8, and the desktop's F11) under a window manager, on a Video CD image of one
# long track, with the keys a user types there: Esc, a double-click on the picture and the
# key that entered it leave it, with the strip back where it sat and the window at its size;
# F4 minimises the player and restoring it gives the default size; Ctrl+X in full screen,
# and the desktop's Ctrl+Q, end the player with code 0. The control bar comes across the
# bottom of the screen with a pointer move and goes with the pointer.
source "$(dirname "$0")/lib.sh"
work=$(mktemp -d)
on_exit 'rm -rf "$work"'
colour_image colourlong "$work" >/dev/null
use_prefs LoopPlay=0 ContinousPlay=0

# full_screen [KEY] : KEY (F8 by default) on the player window; waits for the full-screen
# picture, checks it covers the screen showing track 1, and prints its window once it is
# active.
full_screen() {
  local fs geometry
  press "${1:-F8}"
  fs=$(wait_window 'Full Screen')
  wait_active "$fs"
  geometry=$(xwininfo -id "$fs" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
                                       /Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h "+" x "+" y}')
  [ "$geometry" = "$(xwininfo -root | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h "+0+0"}')" ] ||
    fail "the full-screen picture lies at $geometry, not over the whole screen"
  wm_state "$fs" | grep -q _NET_WM_STATE_FULLSCREEN || fail "the window manager does not hold the picture full screen: $(wm_state "$fs")"
  wait_track 1 10 "$fs"
  echo "$fs"
}

# strip_place : the window's size and the x of each filled slot in a screenshot of it.
strip_place() {
  shot "$work/strip.png"
  echo "$(window_size) $(yellow_slots "$work/strip.png" | cut -d' ' -f1 | tr '\n' ' ')"
}

# --- Esc and a double-click leave full screen; Ctrl+X there ends the player ---
start_player "$work/colourlong.cue"
wait_track 1
wait_slots 1
before=$(strip_place)
for leave in Escape double-click F8 F11; do
  if [ "$leave" = F11 ]; then fs=$(full_screen F11); else fs=$(full_screen); fi
  case $leave in
    double-click)
      p=$(picture_point "$fs")
      pointer_to ${p% *} ${p#* } "$fs"
      xdotool click --repeat 2 --delay 80 1 ;;
    *) xdotool key "$leave" ;;
  esac
  wait_gone "$fs"
  wait_track 1
  after=$(strip_place)
  [ "$after" = "$before" ] || fail "after $leave left full screen the window and strip are at '$after', before '$before' (size, slots' x)"
  echo "$leave left full screen: window and strip at $after"
done
fs=$(full_screen)
# --- the control bar: shown while the pointer moves, gone with it ---
# bar_shown : true when the screen's bottom rows show the bar's light ground, not the picture.
bar_shown() {
  shot_root "$work/bottom.png"
  local h
  h=$(identify -format %h "$work/bottom.png")
  [ "$(pixels "$work/bottom.png" "200x6+$(($(identify -format %w "$work/bottom.png") / 2 - 100))+$((h - 8))" |
    awk '$3 > 200 && $4 > 200 && $5 > 200' | wc -l)" -gt 900 ]
}
for _ in $(seq 1 50); do bar_shown || break; sleep 0.1; done
bar_shown && fail "the control bar shows with the pointer resting"
p=$(picture_point "$fs")
pointer_to $((${p% *} + 20)) $((${p#* } + 20)) "$fs"
pointer_to ${p% *} ${p#* } "$fs"
bar_shown || fail "no control bar at the bottom of the screen after the pointer moved"
for _ in $(seq 1 50); do bar_shown || break; sleep 0.1; done
bar_shown && fail "the control bar stays after the pointer rested"
wait_track 1 10 "$fs"
xdotool key ctrl+x
expect_exit 5

# --- F4 in full screen: minimised; restored, the picture is at default size ---
start_player "$work/colourlong.cue"
wait_track 1
normal=$(window_size)
fs=$(full_screen)
xdotool key F4
wait_minimised F4
wait_gone "$fs"
focus_window "$WID"
for _ in $(seq 1 50); do [ "$(window_size)" = "$normal" ] && break; sleep 0.1; done
[ "$(window_size)" = "$normal" ] || fail "restored after F4 the window is $(window_size), not the default $normal"
press ctrl+q
expect_exit 5
echo "fullscreen_keys: ok"
