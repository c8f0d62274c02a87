#!/usr/bin/env bash
# F1 on a desktop where nothing can show the help file (no xdg-open, or xdg-open without a
# web browser): a message says so and names the file, and the player goes on playing.
source "$(dirname "$0")/lib.sh"
if command -v xdg-open >/dev/null && [ -n "$(xdg-mime query default text/html 2>/dev/null)" ]; then
  skip "this desktop has a web browser for the help file"
fi
work=$(mktemp -d)
on_exit 'rm -rf "$work"'
use_prefs LoopPlay=1
start_player "$ORVANE_MEDIA_DIR/clip.mpg"
press F1
m=$(wait_message)
text=$(message_text "$m")
[[ $text == *"could not be shown"*"OHelp.html"* || $text == *"OHelp.html"*"could not be shown"* ]] ||
  fail "the message says: '$text'"
dismiss_messages
[ "$(message_windows)" -eq 0 ] || fail "more than one message came"
picture_moves "$work" || fail "the clip does not play on after the message"
press ctrl+q
expect_exit 5
echo "help_without_browser: ok"
