#!/usr/bin/env bash
# Without a sound device (this machine has none, and no silent output is asked for): one
# warning says so, the user answers it, Play (Ctrl+P) plays and continuous play goes on
# through the three tracks of a Video CD image, silently, with no second warning.
source "$(dirname "$0")/lib.sh"
unset ORVANE_PLAYER_AO
work=$(mktemp -d)
on_exit 'rm -rf "$work"'
colour_image colour3 "$work" >/dev/null
use_prefs ContinousPlay=1 LoopPlay=0

start_player "$work/colour3.cue"
box=$(wait_message 20)
text=$(message_text "$box")
echo "message: $text"
[[ $text == "Warning : "* ]] || fail "the message reads '$text', not a warning"
focus_window "$box"
xdotool key Return
wait_gone "$box"

# The three colours in turn after Play, and never a second message.
press ctrl+p
seen=()
deadline=$((SECONDS + 20))
while :; do
  [ "$(message_windows)" -eq 0 ] || fail "a second message: '$(message_text "$(message_window)")'"
  track=$(track_on_screen)
  if [ "$track" != 0 ] && { [ ${#seen[@]} -eq 0 ] || [ "${seen[-1]}" != "$track" ]; }; then
    seen+=("$track")
    deadline=$((SECONDS + 20))
  fi
  [ "$track" = 3 ] && break
  [ $SECONDS -le "$deadline" ] || fail "playback stalled before track 3; tracks seen: ${seen[*]}; title '$(title)'"
  sleep 0.05
done
[ "${seen[*]}" = "1 2 3" ] || fail "the tracks showed in the order ${seen[*]}"
# Track 3 plays to its end; no message comes then either.
for _ in $(seq 1 20); do
  [ "$(message_windows)" -eq 0 ] || fail "a second message: '$(message_text "$(message_window)")'"
  sleep 0.1
done
press ctrl+x
expect_exit 5
echo "no_sound_device: ok"
