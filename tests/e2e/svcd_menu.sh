#!/usr/bin/env bash
# A Super Video CD with menus, by real keys: Ctrl+D shows the menu's still picture, which
# (loop count 0) is still there after twice its time-out; Enter takes the menu's default,
# track 2 (blue), and Return comes back to the menu, where the keypad's Enter takes it too.
# 3 goes to a selection over track 1 (red) whose default follows the track's entry points:
# at the track's end, in its second entry point, Enter takes choice 2 (blue), not 1 (red).
source "$(dirname "$0")/lib.sh"
work=$(mktemp -d)
on_exit 'rm -rf "$work"'
use_prefs ContinousPlay=0 LoopPlay=0
cp "$ORVANE_MEDIA_DIR/svcdmenu.cue" "$ORVANE_MEDIA_DIR/svcdmenu.bin" "$work/"
image="$work/svcdmenu.cue"
lower=$(printf '%s' "$image" | tr '[:upper:]' '[:lower:]')
menu_caption="Orvane Player : $lower/segment/item0001.mpg"
# svcd_track N : the caption while the disc's track N plays.
svcd_track() { printf 'Orvane Player : %s/mpeg2/avseq%02d.mpg' "$lower" "$1"; }
# The colour tracks' colours on this disc: its track 1 is red (colour track 1), its track 2
# blue (colour track 3), the menu's still magenta (colour track 4).
red=1 blue=3 magenta=4

start_player "$image"
wait_title "$(svcd_track 1)"

press ctrl+d
wait_title "$menu_caption"
wait_track $magenta
echo "Ctrl+D shows the menu's still"

# The menu's time-out is a second and names track 1; shown for ever, the menu stays.
sleep 2.5
[ "$(title)" = "$menu_caption" ] || fail "the menu moved on after its time-out: '$(title)'"
wait_track $magenta 1
echo "the still shown for ever is there after twice its time-out"

press Return
wait_title "$(svcd_track 2)"
wait_track $blue
echo "Enter takes the menu's default, track 2"

press BackSpace
wait_title "$menu_caption"
wait_track $magenta
press KP_Enter
wait_title "$(svcd_track 2)"
wait_track $blue
echo "so does the keypad's Enter"

press BackSpace
wait_title "$menu_caption"
wait_track $magenta
press 3
wait_title "$(svcd_track 1)"
wait_track $red
# Track 1 lasts a second; its selection then waits on its last picture, in its second entry.
sleep 2
[ "$(title)" = "$(svcd_track 1)" ] || fail "track 1's selection did not wait: '$(title)'"
press Return
wait_title "$(svcd_track 2)"
wait_track $blue
echo "Enter in the second entry point of track 1 takes choice 2"

press ctrl+x
expect_exit 5
echo "svcd_menu: ok"
