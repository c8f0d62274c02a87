#!/usr/bin/env bash
# A file that cannot be played, opened through the open dialog after File > Close (Ctrl+W)
# ended the one before, is reported in a message beginning "Error : ": closing must not
# leave the next error swallowed. Random bytes and a letter under a media name, in turn.
source "$(dirname "$0")/lib.sh"
work=$(mktemp -d)
on_exit 'rm -rf "$work"'
cp "$ORVANE_MEDIA_DIR/clip.mpg" "$work/Clip.mpg"
cp "$ORVANE_MEDIA_DIR/random.mpg" "$work/Random.mpg"
printf 'This is a letter, not a film.\nRegards\n' >"$work/Letter.mpg"
playing="Orvane Player : $(printf '%s' "$work/clip.mpg" | tr '[:upper:]' '[:lower:]')"

start_player
for broken in Random.mpg Letter.mpg; do
  open_with_dialog "$work/Clip.mpg"
  wait_title "$playing"
  press ctrl+w
  for _ in $(seq 1 100); do [ "$(title)" != "$playing" ] && break; sleep 0.1; done
  [ "$(title)" != "$playing" ] || fail "Ctrl+W did not close the clip"
  open_with_dialog "$work/$broken"
  box=$(wait_message 20)
  text=$(message_text "$box")
  echo "$broken: $text"
  [[ $text == "Error : "* ]] || fail "$broken: the message reads '$text', not an error"
  dismiss_messages
done
press ctrl+x
expect_exit 5
echo "error_after_close: ok"
