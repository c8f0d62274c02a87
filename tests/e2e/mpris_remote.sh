#!/usr/bin/env bash
# The desktop's remote control: gdbus, as any MPRIS client would, finds the player on the
# session bus, reads that it plays, pauses it (the picture stands still), resumes it (the
# picture moves again) and ends it. It tells a tagged file's title and its cover (a picture
# file), and a disc's track by its number with an address that plays that track again.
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

# A tagged film with a cover: its title, and the cover as a picture file in the cache.
start_player "$ORVANE_MEDIA_DIR/tagged.mp4"
wait_status Playing
wait_metadata "'xesam:title': <'Evening Song'>"
wait_metadata "'mpris:artUrl': <'file://$XDG_CACHE_HOME/"
art=$(metadata_text mpris:artUrl)
art=${art#file://}
[ -f "$art" ] || fail "the cover $art is no file"
[ "$(picture_size "$art")" = "64 64" ] || fail "the cover $art is no 64x64 picture"
mpris --method org.mpris.MediaPlayer2.Quit >/dev/null || fail "Quit refused"
expect_exit 10

# A disc's second track: "Track 2" of the album the volume names, at an address that opens
# that track again in a player that has another file open, from the image it lies in.
image=$(colour_image timed4 "$work")
start_player "$image"
wait_track 1
mpris --method org.mpris.MediaPlayer2.Player.Next >/dev/null || fail "Next refused"
wait_track 2
wait_metadata "'xesam:title': <'Track 2'>"
wait_metadata "'xesam:trackNumber': <2>"
wait_metadata "'xesam:album': <'VIDEOCD'>"
url=$(metadata_text xesam:url)
# A disc's names match in any letter case.
[ "${url,,}" = "file://${image,,}/mpegav/avseq02.dat" ] || fail "the track's address is $url"
mpris --method org.mpris.MediaPlayer2.Quit >/dev/null || fail "Quit refused"
expect_exit 10

start_player "$clip"
wait_status Playing
mpris --method org.mpris.MediaPlayer2.Player.OpenUri "$url" >/dev/null || fail "OpenUri refused"
wait_track 2
wait_metadata "'xesam:title': <'Track 2'>"
[ "$(metadata_text xesam:url)" = "$url" ] || fail "the address opened again is $(metadata_text xesam:url)"
mpris --method org.mpris.MediaPlayer2.Quit >/dev/null || fail "Quit refused"
expect_exit 10
echo "mpris_remote: ok"
