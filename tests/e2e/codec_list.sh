#!/usr/bin/env bash
# A film whose video codec no decoder knows: the codec list opens, Esc closes it, and the
# player opens another file afterwards through the open dialog.
source "$(dirname "$0")/lib.sh"
work=$(mktemp -d)
on_exit 'rm -rf "$work"'

start_player "$ORVANE_MEDIA_DIR/unknown.avi"
dialog=$(wait_window 'Orvane Player : Download Codec')
import -window "$dialog" "$work/codecs.png"
focus_window "$dialog"
xdotool key Escape
for _ in $(seq 1 50); do
  xdotool search --name '^Orvane Player : Download Codec$' >/dev/null 2>&1 || break
  sleep 0.1
done
xdotool search --name '^Orvane Player : Download Codec$' >/dev/null 2>&1 && fail "Esc did not close the codec list"

cp "$ORVANE_MEDIA_DIR/clip.mpg" "$work/after.mpg"
open_with_dialog "$work/after.mpg"
wait_title "Orvane Player : $(printf '%s' "$work/after.mpg" | tr '[:upper:]' '[:lower:]')"
press ctrl+x
expect_exit 3
echo "codec_list: ok"
