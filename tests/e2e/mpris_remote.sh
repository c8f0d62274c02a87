#!/usr/bin/env bash
# The desktop's remote control: gdbus, as any MPRIS client would, finds the player on the
# session bus, reads that it plays, pauses it (the picture stands still), resumes it (the
# picture moves again) and ends it.
# A session bus of the test's own, so no desktop's player or remote answers or listens.
[ -n "${E2E_OWN_BUS:-}" ] || E2E_OWN_BUS=1 exec dbus-run-session -- bash "$0" "$@"
source "$(dirname "$0")/lib.sh"
command -v gdbus >/dev/null || fail "gdbus is missing (package libglib2.0-bin)"
work=$(mktemp -d)
on_exit 'rm -rf "$work"'
clip="$ORVANE_MEDIA_DIR/long.mpg"

start_player "$clip"
wait_title "Orvane Player : $(printf '%s' "$clip" | tr '[:upper:]' '[:lower:]')"

wait_status Playing
picture_moves "$work" || fail "the picture does not move while playing"

mpris --method org.mpris.MediaPlayer2.Player.PlayPause >/dev/null || fail "PlayPause refused"
wait_status Paused
sleep 0.5
picture_moves "$work" && fail "the picture still moves after PlayPause paused"

mpris --method org.mpris.MediaPlayer2.Player.PlayPause >/dev/null || fail "PlayPause refused"

wait_status Playing
picture_moves "$work" || fail "the picture does not move after PlayPause resumed"

mapfile -t procs < <(player_processes)
mpris --method org.mpris.MediaPlayer2.Quit >/dev/null || fail "Quit refused"
expect_exit 10
expect_gone "${procs[@]}"
echo "mpris_remote: ok"
