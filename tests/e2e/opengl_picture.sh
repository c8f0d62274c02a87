#!/usr/bin/env bash
# The player drawing with OpenGL (ORVANE_PLAYER_RENDER=opengl; Mesa's software OpenGL under
# Xvfb): a clip plays in the window and full screen with its own colour bars the right way
# round, the picture moves, F7 refits the window, Esc leaves full screen, Ctrl+X ends the
# player cleanly.
source "$(dirname "$0")/lib.sh"
export ORVANE_PLAYER_RENDER=opengl
work=$(mktemp -d)
on_exit 'rm -rf "$work"'
clip="$ORVANE_MEDIA_DIR/long.mpg" # FFmpeg's test picture, 160x120, 30 s

# bars_at FILE X Y W H : checks the clip's bars in the picture at X,Y of size WxH in FILE:
# black, red, magenta, blue, yellow, green, cyan, white from the left on row 20 of 240.
bars_at() {
  local want=(000000 ff0000 ff00ff 0000ff ffff00 00ff00 00ffff ffffff) i x y got
  y=$(($3 + 20 * $5 / 240))
  for i in "${!want[@]}"; do
    x=$(($2 + (2 * i + 1) * $4 / 16))
    got=$(pixel "$1" "$x" "$y")
    [ "$(colour_distance "$got" "${want[i]}")" -le 64 ] ||
      fail "bar $((i + 1)) at $x,$y is $got, not ${want[i]}"
  done
  # Row 45 beside the circle: the rainbow band would be there upside down.
  y=$(($3 + 45 * $5 / 240))
  for i in 0 2 4 7; do
    x=$(($2 + (2 * i + 1) * $4 / 16))
    got=$(pixel "$1" "$x" "$y")
    [ "$(colour_distance "$got" "${want[i]}")" -le 64 ] ||
      fail "bar $((i + 1)) at $x,$y is $got, not ${want[i]}: the picture is upside down"
  done
}

start_player "$clip"
wait_title "Orvane Player : $(printf '%s' "$clip" | tr '[:upper:]' '[:lower:]')"
sleep 0.5
shot "$work/a.png"
sleep 1
shot "$work/b.png"
differ "$work/a.png" "$work/b.png" || fail "the picture in the window does not move"
normal=$(window_size)
press F7
sleep 1
double=$(window_size)
[ "${double%x*}" -gt "${normal%x*}" ] && [ "${double#*x}" -gt "${normal#*x}" ] ||
  fail "F7 did not enlarge the window: $normal, then $double"

press F8
fs=$(wait_window 'Full Screen')
wait_active "$fs"
sleep 1
shot_root "$work/full1.png"
size=$(picture_size "$work/full1.png")
sw=${size% *} sh=${size#* }
# The 4:3 picture fits the screen's width or height, centred.
if [ $((sw * 3)) -le $((sh * 4)) ]; then pw=$sw ph=$((sw * 3 / 4)); else ph=$sh pw=$((sh * 4 / 3)); fi
bars_at "$work/full1.png" $(((sw - pw) / 2)) $(((sh - ph) / 2)) "$pw" "$ph"
sleep 1
shot_root "$work/full2.png"
differ "$work/full1.png" "$work/full2.png" || fail "the full-screen picture does not move"
xdotool key Escape
wait_gone "$fs"
sleep 0.5
shot "$work/c.png"
sleep 1
shot "$work/d.png"
differ "$work/c.png" "$work/d.png" || fail "the picture does not move after full screen"

mapfile -t procs < <(player_processes)
press ctrl+x
expect_exit 5
expect_gone "${procs[@]}"
echo "opengl_picture: ok"
