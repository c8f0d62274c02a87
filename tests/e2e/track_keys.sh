#!/usr/bin/env bash
# A disc steered by the keyboard as with a disc player's remote, by real X keys: N and P,
# the number keys (two digits make one number), Page Down past a track's last chapter, the
# strip by Tab, Right and Enter; the remote control offers Next and Previous exactly when the
# Action menu does. Then a disc with menus: there N follows the menu's own Next.
[ -n "${E2E_OWN_BUS:-}" ] || E2E_OWN_BUS=1 exec dbus-run-session -- bash "$0" "$@"
source "$(dirname "$0")/lib.sh"
work=$(mktemp -d)
on_exit 'rm -rf "$work"'
# Each track plays once and stops: what shows next is what the keys chose.
use_prefs ContinousPlay=0 LoopPlay=0
image=$(colour_image colour12 "$work")

# expect_track N : track N's caption and, on screen, its colour.
expect_track() {
  wait_title "$(track_caption "$image" "$1")"
  wait_track "$1" 10
}

start_player "$image"
expect_track 1
[ "$(mpris_get CanGoPrevious)" = "(<false>,)" ] || fail "Previous offered on the first track"
[ "$(mpris_get CanGoNext)" = "(<true>,)" ] || fail "Next not offered on the first track"

press n
expect_track 2
press n
expect_track 3
press p
expect_track 2
echo "N and P step along the tracks"

press 1 2
expect_track 12
[ "$(mpris_get CanGoNext)" = "(<false>,)" ] || fail "Next offered on the last track"
press n
sleep 1
[ "$(title)" = "$(track_caption "$image" 12)" ] || fail "N past the last track played '$(title)'"
press 4
expect_track 4
echo "the number keys choose tracks, two digits make one number"

press Next
expect_track 5
press Prior
expect_track 4
echo "Page Down and Page Up go on to the tracks"

# The remote's Next is the menu item's.
mpris --method org.mpris.MediaPlayer2.Player.Next >/dev/null || fail "Next refused"
expect_track 5
echo "the remote control's Next plays the next track"

# Tab into the strip, Left to its first slot, Right twice to the third, Enter plays it.
focus_window "$WID"
xdotool key --clearmodifiers Tab
for _ in $(seq 1 10); do xdotool key --clearmodifiers Left; done
xdotool key --clearmodifiers Right Right Return
expect_track 3
echo "the strip by the keyboard"

press ctrl+x
expect_exit 5

# A disc with menus: its menu offers no Next or Previous; track 2's list goes back to track
# 1's with Previous, and track 1's list goes on to the menu with Next.
cp "$ORVANE_MEDIA_DIR/menu.cue" "$ORVANE_MEDIA_DIR/menu.bin" "$work/"
menu="$work/menu.cue"
menu_caption="Orvane Player : $(printf '%s' "$menu" | tr '[:upper:]' '[:lower:]')/segment/item0001.dat"
start_player "$menu"
wait_title "$(track_caption "$menu" 1)"
press ctrl+d
wait_title "$menu_caption"
[ "$(mpris_get CanGoNext)" = "(<false>,)" ] || fail "Next offered where the menu has none"
press n
sleep 1
[ "$(title)" = "$menu_caption" ] || fail "N in the menu played '$(title)'"
press 2
wait_title "$(track_caption "$menu" 2)"
[ "$(mpris_get CanGoPrevious)" = "(<true>,)" ] || fail "Previous not offered in track 2's list"
press p
wait_title "$(track_caption "$menu" 1)"
press n
wait_title "$menu_caption"
echo "in the disc's menus N follows the menu's Next"
press ctrl+x
expect_exit 5
echo "track_keys: ok"
