#!/usr/bin/env bash
# The desktop players' keys on the real program, typed as a user types them right after the
# start: the window manager has given the new window the focus, and nothing was clicked.
# Space pauses (the position and the picture stand still, the status line says so) and
# resumes; three Right presses go 15 s on; Down lowers the volume. The position and the
# volume are read over the desktop's remote control, as any MPRIS client reads them.
# A session bus of the test's own, so no desktop's player answers.
[ -n "${E2E_OWN_BUS:-}" ] || E2E_OWN_BUS=1 exec dbus-run-session -- bash "$0" "$@"
source "$(dirname "$0")/lib.sh"
command -v gdbus >/dev/null || fail "gdbus is missing (package libglib2.0-bin)"
work=$(mktemp -d)
on_exit 'rm -rf "$work"'
clip="$ORVANE_MEDIA_DIR/long.mpg"

# key NAME : one key press through the X server to whatever window has the focus, as a
# keyboard sends it: no window named, no focus given first.
key() { xdotool key --clearmodifiers "$1"; }

# near A B TOLERANCE : true when the two numbers of seconds lie within TOLERANCE.
near() { awk -v a="$1" -v b="$2" -v t="$3" 'BEGIN { d = a - b; exit !(d <= t && -d <= t) }'; }

# advancing : true when the position over the bus moves on within a second.
advancing() {
  local a b
  a=$(position)
  sleep 1
  b=$(position)
  ! near "$a" "$b" 0.2
}

# status_line FILE : the status line under the control bar ("Playing", "Paused"), cut out
# of a screenshot of the player window: the window's bottom rows.
status_line() {
  local f
  f=$(mktemp --suffix=.png)
  shot "$f"
  convert "$f" -gravity South -crop "0x18+0+0" +repage "$1"
  rm -f "$f"
}

start_player "$clip"
wait_title "Orvane Player : $(printf '%s' "$clip" | tr '[:upper:]' '[:lower:]')"
# The window manager gives the new window the focus; the test only waits for it.
wait_active "$WID"
wait_status Playing
advancing || fail "the position does not move while playing: $(position)"
picture_moves "$work" || fail "the picture does not move while playing"
status_line "$work/playing.png"

# --- Space pauses ---
key space
wait_status Paused
sleep 0.3
advancing && fail "the position still moves after Space paused: $(position)"
picture_moves "$work" && fail "the picture still moves after Space paused"
status_line "$work/paused.png"
differ "$work/playing.png" "$work/paused.png" || fail "the status line shows no pause"

# --- three Right presses: 15 s on ---
from=$(position)
near "$from" 7 7 || fail "paused at $from s, too late in the 30 s clip for 15 s more"
shot "$work/before-seek.png"
key Right
key Right
key Right
to=""
for _ in $(seq 1 100); do
  to=$(position)
  near "$to" "$(awk -v f="$from" 'BEGIN { print f + 15 }')" 1.1 && break
  sleep 0.1
done
near "$to" "$(awk -v f="$from" 'BEGIN { print f + 15 }')" 1.1 ||
  fail "three Right presses went from $from s to $to s, not 15 s on"
shot "$work/after-seek.png"
differ "$work/before-seek.png" "$work/after-seek.png" || fail "the picture did not change with the seek"
echo "Right x3: $from s -> $to s"

# --- Space resumes ---
key space
wait_status Playing
advancing || fail "the position does not move after Space resumed: $(position)"
picture_moves "$work" || fail "the picture does not move after Space resumed"
status_line "$work/resumed.png"
differ "$work/playing.png" "$work/resumed.png" && fail "the status line does not show playing again"

# --- Down lowers the volume a step ---
before=$(volume)
[ -n "$before" ] || fail "no volume over the bus: $(mpris_get Volume)"
key Down
after=""
for _ in $(seq 1 50); do
  after=$(volume)
  near "$after" "$(awk -v v="$before" 'BEGIN { print v - 0.05 }')" 0.001 && break
  sleep 0.1
done
near "$after" "$(awk -v v="$before" 'BEGIN { print v - 0.05 }')" 0.001 ||
  fail "Down took the volume from $before to $after, not one step (0.05) down"
echo "Down: volume $before -> $after"

press ctrl+x
expect_exit 10
echo "desktop_keys: ok"
