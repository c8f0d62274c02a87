#!/usr/bin/env bash
# A note over the picture on each way the player draws it: the test runs once as the X
# server offers shared memory (the picture drawn into memory the server shows), once without
# it (the picture drawn into the window's own pixels) and once with OpenGL; each time Down
# puts the volume's note in white over the film and it fades within 3 s.
[ -n "${E2E_OWN_BUS:-}" ] || E2E_OWN_BUS=1 exec dbus-run-session -- bash "$0" "$@"
source "$(dirname "$0")/lib.sh"
work=$(mktemp -d)
on_exit 'rm -rf "$work"'
use_prefs ContinousPlay=0 LoopPlay=0 Resume=0
if [ -z "${ORVANE_PLAYER_RENDER:-}" ] && xdpyinfo | grep -q MIT-SHM; then
  echo "drawing path: software, through shared memory"
elif [ -z "${ORVANE_PLAYER_RENDER:-}" ]; then
  echo "drawing path: software, into the window"
else
  echo "drawing path: $ORVANE_PLAYER_RENDER"
fi
start_player "$ORVANE_MEDIA_DIR/solid.mpg"
wait_status Playing
expect_note_over_picture "$work"
press ctrl+q
expect_exit 10
