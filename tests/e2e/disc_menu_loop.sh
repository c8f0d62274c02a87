#!/usr/bin/env bash
# A Video CD whose menus go round, by real keys and over the desktop's remote control:
# 1 leads to a still with no wait whose list comes back to itself, which ends with a message
# at once; 2 goes round a still and a track for ever, where Stop, by its key (Ctrl+S) and by
# the remote's Stop, ends the menus every time, wherever in the round it comes.
# A session bus of the test's own, so no desktop's player or remote answers or listens.
[ -n "${E2E_OWN_BUS:-}" ] || E2E_OWN_BUS=1 exec dbus-run-session -- bash "$0" "$@"
source "$(dirname "$0")/lib.sh"
command -v gdbus >/dev/null || fail "gdbus is missing (package libglib2.0-bin)"
work=$(mktemp -d)
on_exit 'rm -rf "$work"'
use_prefs ContinousPlay=0 LoopPlay=0
cp "$ORVANE_MEDIA_DIR/loopmenu.cue" "$ORVANE_MEDIA_DIR/loopmenu.bin" "$work/"
image="$work/loopmenu.cue"
lower=$(printf '%s' "$image" | tr '[:upper:]' '[:lower:]')
menu_caption="Orvane Player : $lower/segment/item0001.dat"
track_caption="Orvane Player : $lower/mpegav/avseq01.dat"

# stays_stopped : for three seconds the player says it is stopped, and its title, once it
# names a file (the item that was loading when Stop came loads, stopped), stays: a walk still
# going would play the round's track and load its still again.
stays_stopped() {
  local was="" now status
  wait_status Stopped
  for _ in $(seq 1 60); do
    status=$(mpris_get PlaybackStatus 2>&1 || true)
    [ "$status" = "(<'Stopped'>,)" ] || fail "$1: the player plays on after Stop ($status)"
    now=$(title)
    if [ -n "$was" ]; then
      [ "$now" = "$was" ] || fail "$1: the title changed after Stop: '$was', then '$now'"
    elif [[ $now == *" : "* ]]; then
      was=$now
    fi
    sleep 0.05
  done
}

start_player "$image"
wait_title "$track_caption"

press ctrl+d
wait_title "$menu_caption"
press 1
m=$(wait_message)
text=$(message_text "$m")
[[ $text == *"lead round in a loop"* ]] || fail "the loop's message says: '$text'"
dismiss_messages
stays_stopped "the loop's end"
echo "the still that comes back to itself without a wait ends with a message"

# round N : Ctrl+D, 2, and a pause that falls on another moment of the round each time.
round() {
  press ctrl+d
  wait_title "$menu_caption"
  press 2
  sleep "0.$((1 + 2 * $1))"
}
for i in 1 2 3 4 5; do
  round "$i"
  press ctrl+s
  stays_stopped "Ctrl+S, round $i"
done
echo "Ctrl+S ends the menus 5 times of 5"
for i in 1 2 3 4 5; do
  round "$i"
  mpris --method org.mpris.MediaPlayer2.Player.Stop >/dev/null || fail "Stop refused"
  stays_stopped "the remote's Stop, round $i"
done
echo "the remote's Stop ends the menus 5 times of 5"
[ "$(message_windows)" -eq 0 ] || fail "a message came: $(message_text "$(message_window)")"

press ctrl+x
expect_exit 5
echo "disc_menu_loop: ok"
