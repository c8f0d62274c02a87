#!/usr/bin/env bash
# A Video CD with menus, by real keys and the mouse: Disc Menu shows the menu's still
# picture, 2 plays track 2, Return comes back to the menu, 1 plays track 1, whose play list
# comes back to the menu by itself after its wait; Return from the menu ends the walk.
source "$(dirname "$0")/lib.sh"
work=$(mktemp -d)
on_exit 'rm -rf "$work"'
use_prefs ContinousPlay=1 LoopPlay=0
cp "$ORVANE_MEDIA_DIR/menu.cue" "$ORVANE_MEDIA_DIR/menu.bin" "$work/"
image="$work/menu.cue"
lower=$(printf '%s' "$image" | tr '[:upper:]' '[:lower:]')
menu_caption="Orvane Player : $lower/segment/item0001.dat"
still=0000FF

# picture_colour : the colour in the middle of the picture now.
picture_colour() {
  local p
  p=$(picture_point)
  shot "$work/now.png"
  pixel "$work/now.png" ${p% *} ${p#* }
}

# wait_still : waits until the menu's blue still fills the picture.
wait_still() {
  local seen
  for _ in $(seq 1 100); do
    seen=$(picture_colour)
    [ "$(colour_distance "$seen" "$still")" -le 40 ] && return 0
    sleep 0.1
  done
  fail "the picture shows $seen, not the menu's still ($still)"
}

start_player "$image"
wait_title "$(track_caption "$image" 1)"

# Disc Menu from the Action menu with the pointer (Play, Pause, Stop, Pause & Minimize,
# then Disc Menu).
menu_command 1 4
wait_title "$menu_caption"
wait_still
echo "Disc Menu shows the still"

press 2
wait_title "$(track_caption "$image" 2)"
wait_track 2
echo "2 plays track 2"

# Track 2 waits for ever: it is still there after its end, and Return leaves it.
sleep 2
[ "$(title)" = "$(track_caption "$image" 2)" ] || fail "track 2 did not wait: '$(title)'"
press BackSpace
wait_title "$menu_caption"
wait_still
echo "Return comes back to the menu"

# Track 1's play list waits a second, then goes on to the menu by itself.
press 1
wait_title "$(track_caption "$image" 1)"
wait_title "$menu_caption"
wait_still
echo "track 1 came back to the menu after its wait"

# The menu's Return leads to the end list: the walk ends, nothing plays, and the number keys
# choose the disc's tracks directly again.
press BackSpace
sleep 2
[ "$(title)" = "$menu_caption" ] || fail "something played after the end: '$(title)'"
press 2
wait_title "$(track_caption "$image" 2)"
echo "the end list stops"

press ctrl+x
expect_exit 5
echo "disc_menu: ok"
