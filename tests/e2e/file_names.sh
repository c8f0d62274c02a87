#!/usr/bin/env bash
# A file whose name is not valid UTF-8 plays when named on the command line, as raw bytes
# or as a file:// URL with the bytes percent-encoded: the caption shows U+FFFD for each
# such byte and the picture moves.
source "$(dirname "$0")/lib.sh"
work=$(mktemp -d)
on_exit 'rm -rf "$work"'
clip="$work/Clip-"$'\xff\xfe'".mpg"
cp "$ORVANE_MEDIA_DIR/wide.mpg" "$clip"
lower=$(printf '%s' "$work" | tr '[:upper:]' '[:lower:]')
caption="Orvane Player : $lower/clip-"$'\xef\xbf\xbd\xef\xbf\xbd'".mpg"

# plays ARG : starts the player with the argument, waits for the caption, sees the picture
# move, and ends the player with Ctrl+X.
plays() {
  start_player "$1"
  wait_title "$caption"
  sleep 0.5
  shot "$work/a.png"
  sleep 1
  shot "$work/b.png"
  differ "$work/a.png" "$work/b.png" || fail "the picture does not move for '$1'"
  [ "$(message_windows)" -eq 0 ] || fail "a message came up for '$1'"
  press ctrl+x
  expect_exit 5
}

plays "$clip"
plays "file://$work/Clip-%FF%FE.mpg"
echo "file_names: ok"
