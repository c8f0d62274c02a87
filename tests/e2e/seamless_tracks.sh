#!/usr/bin/env bash
# A Video CD plays from track to track without a seam, in the window and in full screen:
# a 64x64 square of the picture, filmed at 30 frames a second, shows each three-second track's
# colour for 3.0 s (within 0.1 s) with not one frame of black or of any other colour between
# one track and the next; full screen stays full screen; the remote control (MPRIS) says
# Playing all along. A jump (a slot pressed, the remote's Previous) shows no black either; nor
# do the disc's menus playing the items of a list one after the other.
[ -n "${E2E_OWN_BUS:-}" ] || E2E_OWN_BUS=1 exec dbus-run-session -- bash "$0" "$@"
source "$(dirname "$0")/lib.sh"
command -v gdbus >/dev/null || fail "gdbus is missing (package libglib2.0-bin)"
work=$(mktemp -d)
on_exit 'rm -rf "$work"'
on_exit '[ -n "${WATCH_PID:-}" ] && kill "$WATCH_PID" 2>/dev/null'
image=$(colour_image timed4 "$work")
use_prefs ContinousPlay=1 LoopPlay=0

# check_film WHERE EXPECTED... : the runs of the film begin with the tracks given, each a
# track number, "N=" for a track that must last 3.0 s (within 0.1 s), and nothing between.
check_film() {
  local where=$1 got i want track frames
  shift
  got=($(film_runs "$work/film.nut"))
  echo "$where: ${got[*]}"
  [ ${#got[@]} -ge $# ] || fail "$where: the film shows ${got[*]}, expected the tracks $*"
  i=0
  for want in "$@"; do
    track=${got[i]%%:*}
    frames=${got[i]##*:}
    [ "$track" = "${want%=}" ] ||
      fail "$where: the film shows ${got[*]} (track:frames), expected the tracks $* in a row"
    if [ "$want" != "${want%=}" ] &&
      { [ "$frames" -lt $((FILM_FPS * 29 / 10)) ] || [ "$frames" -gt $((FILM_FPS * 31 / 10)) ]; }; then
      fail "$where: track $track was on screen for $frames frames at $FILM_FPS a second, not 3.0 s: ${got[*]}"
    fi
    i=$((i + 1))
  done
}

# watch_status : records every change of the player's state that MPRIS announces.
watch_status() {
  stdbuf -oL gdbus monitor --session --dest "org.mpris.MediaPlayer2.orvane_player.instance$PLAYER_PID" \
    --object-path /org/mpris/MediaPlayer2 >"$work/status.log" 2>&1 &
  WATCH_PID=$!
  sleep 0.3
}
# stop_watching : ends the watch.
stop_watching() {
  kill "$WATCH_PID"
  wait "$WATCH_PID" 2>/dev/null || true
  WATCH_PID=""
}
# check_status WHERE : the state the remote control announced never left Playing.
check_status() {
  local said
  said=$(grep -o "'PlaybackStatus': <'[A-Za-z]*'>" "$work/status.log" | sed -E "s/.*<'(.*)'>/\1/" | tr '\n' ' ' || true)
  echo "$1: the remote control said: ${said:-nothing new}"
  [ -z "$(echo "$said" | tr ' ' '\n' | grep -v -x -e Playing -e '')" ] ||
    fail "$1: the remote control did not say Playing all along: $said"
}

# --- in the window: tracks 1 to 4 by themselves, then a slot pressed while track 4 plays ---
start_player "$image"
wait_track 1
p=$(screen_point "$WID")
film ${p% *} ${p#* } "$work/film.nut"
wait_status Playing
watch_status
wait_slots 4
wait_track 4 15
press_slot 1 1
wait_track 2 5
sleep 0.5
stop_film
stop_watching
check_film "in the window" 1 2= 3= 4 2
check_status "in the window"
press ctrl+x
expect_exit 5

# --- in full screen: F8 during track 1, tracks 2 to 4 by themselves, then the remote's
# Previous while track 4 plays ---
start_player "$image"
wait_track 1
press F8
fs=$(wait_window 'Full Screen')
p=$(screen_point "$fs")
film ${p% *} ${p#* } "$work/film.nut"
wait_status Playing
watch_status
wait_track 2 5 "$fs"
wait_track 4 15 "$fs"
mpris --method org.mpris.MediaPlayer2.Player.Previous >/dev/null || fail "Previous refused"
wait_track 3 5 "$fs"
sleep 0.5
stop_film
stop_watching
xwininfo -id "$fs" | grep -q IsViewable || fail "full screen was left"
check_film "in full screen" 1 2= 3= 4 3
check_status "in full screen"
press ctrl+x
expect_exit 5

# --- the disc's menus (Ctrl+D) over track 1: their first list plays tracks 1, 2 and 3 ---
image=$(colour_image timedmenu "$work")
start_player "$image"
wait_track 1
p=$(screen_point "$WID")
film ${p% *} ${p#* } "$work/film.nut"
wait_status Playing
watch_status
press ctrl+d
wait_title "$(track_caption "$image" 2)"
wait_track 3 10
sleep 0.5
stop_film
stop_watching
check_film "in the disc's menus" 1 2= 3
check_status "in the disc's menus"
press ctrl+x
expect_exit 5
echo "seamless_tracks: ok"
