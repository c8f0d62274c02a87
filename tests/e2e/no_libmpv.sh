#!/usr/bin/env bash
# Without libmpv the player says so in a message box and ends when it is answered, with
# code 1: no crash, and no main window of a player that cannot play.
source "$(dirname "$0")/lib.sh"
work=$(mktemp -d)
on_exit 'rm -rf "$work"'

ORVANE_PLAYER_LIBMPV=libmpv-missing.so.2 "$ORVANE_BINARY" 2>"$work/err" &
PLAYER_PID=$!
WID=$(wait_shown 'Orvane Player')
grep -q 'libmpv could not be loaded' "$work/err" || fail "no reason given: $(cat "$work/err")"
[ "$(xdotool search --onlyvisible --pid "$PLAYER_PID" 2>/dev/null | wc -l)" -eq 1 ] ||
  fail "more than the message is shown: $(shown_windows)"
press Return
deadline=$((SECONDS + 5))
while kill -0 "$PLAYER_PID" 2>/dev/null; do
  [ $SECONDS -le "$deadline" ] || fail "the player still runs after the message"
  sleep 0.1
done
code=0
wait "$PLAYER_PID" || code=$?
[ "$code" -eq 1 ] || fail "the player ended with code $code"
echo "no_libmpv: ok"
