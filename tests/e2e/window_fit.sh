#!/usr/bin/env bash
# The window stays on the screen, frame and all, on a 1600x1000 screen whose top 24 and bottom
# 48 rows the desktop keeps for its panels: the player starts centred, then opens pictures
# that make it grow (1280x720 by the open dialog and from the command line, a portrait clip,
# a Super Video CD in 576 lines) and takes each display size by its key (F7, F6, F5, F8 and
# Esc). After each, the window lies inside the free area and the picture keeps its shape. A
# Video CD's menu pictures in its two resolutions show at one size.
work=$(mktemp -d)
# The panels are the window manager's margins: they narrow the free area it announces.
cat >"$work/rc.xml" <<'EOF'
<?xml version="1.0"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <margins><top>24</top><bottom>48</bottom><left>0</left><right>0</right></margins>
</openbox_config>
EOF
E2E_OPENBOX_RC="$work/rc.xml"
source "$(dirname "$0")/lib.sh"
on_exit 'rm -rf "$work"'
use_prefs ContinousPlay=0 LoopPlay=0
green=00FF00
lower() { printf '%s' "$1" | tr '[:upper:]' '[:lower:]'; }

[ "$(xwininfo -root | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')" = 1600x1000 ] ||
  fail "the screen is not 1600x1000"
# The free area as the window manager announces it: "X Y W H".
for _ in $(seq 1 50); do
  area=$(xprop -root _NET_WORKAREA 2>/dev/null | sed -n 's/.*= \([0-9]*\), \([0-9]*\), \([0-9]*\), \([0-9]*\).*/\1 \2 \3 \4/p')
  [ "$area" = "0 24 1600 928" ] && break
  sleep 0.1
done
[ "$area" = "0 24 1600 928" ] || fail "the free area is '$area', not the screen less its panels"
read -r ax ay aw ah <<<"$area"

# frame : the player window with the frame the window manager draws around it: "X Y W H".
frame() {
  local x y w h l r t b
  read -r x y w h < <(xwininfo -id "$WID" | awk '/Absolute upper-left X/ {x=$NF}
    /Absolute upper-left Y/ {y=$NF} /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}')
  read -r l r t b < <(xprop -id "$WID" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  echo "$((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))"
}

# settled : waits until the frame has kept its place and size for a second (10 s at most).
settled() {
  local last="" now same=0
  for _ in $(seq 1 40); do
    now=$(frame)
    if [ "$now" = "$last" ]; then
      same=$((same + 1))
      [ $same -ge 4 ] && return 0
    else
      same=0
    fi
    last=$now
    sleep 0.25
  done
  fail "the window keeps moving: $last"
}

# on_screen WHAT : once settled, the whole frame lies inside the free area.
on_screen() {
  settled
  local x y w h
  read -r x y w h < <(frame)
  [ "$x" -ge "$ax" ] && [ "$y" -ge "$ay" ] && [ $((x + w)) -le $((ax + aw)) ] &&
    [ $((y + h)) -le $((ay + ah)) ] ||
    fail "$1: the window's frame is ${w}x$h at $x,$y; the free area ${aw}x$ah at $ax,$ay"
  echo "$1: frame ${w}x$h at $x,$y"
}

# picture W [WINDOW] : the green picture in the middle of the window: prints "WIDTH HEIGHT",
# counted along its middle row and column.
picture() {
  local w=${1:-$WID} p x y colour size
  p=$(picture_point "$w")
  x=${p% *} y=${p#* }
  import -window "$w" "$work/now.png"
  colour=$(pixel "$work/now.png" "$x" "$y")
  [ "$(colour_distance "$colour" "$green")" -le 60 ] || { echo "0 0"; return 0; }
  size=$(picture_size "$work/now.png")
  count() {
    convert "$work/now.png" -crop "$1" +repage -fuzz 8% -fill black +opaque "#$colour" \
      -fill white -opaque "#$colour" -format '%[fx:round(mean*w*h)]' info:
  }
  echo "$(count "${size% *}x1+0+$y") $(count "1x${size#* }+$x+0")"
}

# shaped WHAT SHAPE_W SHAPE_H [WINDOW] : the picture shows (within 10 s) in the shape given,
# within two pixels each way; prints its size.
shaped() {
  local w h
  for _ in $(seq 1 40); do
    read -r w h < <(picture "${4:-$WID}")
    [ "$h" -gt 50 ] && break
    sleep 0.25
  done
  [ "$h" -gt 50 ] || fail "$1: no green picture in the window"
  local off=$((w * $3 - h * $2)) slack=$((2 * ($2 + $3)))
  [ "${off#-}" -le "$slack" ] || fail "$1: the picture is ${w}x$h, not $2:$3"
  echo "$1: picture ${w}x$h"
}

# sized WHAT KEY SHAPE_W SHAPE_H : presses a display size's key; the window stays on the
# screen and the picture keeps its shape.
sized() {
  press "$2"
  sleep 0.5
  on_screen "$1 $2"
  shaped "$1 $2" "$3" "$4" >/dev/null
}

# --- started centred, then each way of opening and each size ---
start_player
settled
read -r x y w h < <(frame)
cx=$((x + w / 2 - ax - aw / 2)) cy=$((y + h / 2 - ay - ah / 2))
[ "${cx#-}" -le 20 ] && [ "${cy#-}" -le 20 ] ||
  fail "the window starts ${w}x$h at $x,$y: its middle is $cx,$cy off the free area's"
echo "starts centred: frame ${w}x$h at $x,$y"

open_with_dialog "$ORVANE_MEDIA_DIR/wide720.mp4"
wait_title "Orvane Player : $(lower "$ORVANE_MEDIA_DIR")/wide720.mp4"
on_screen "1280x720 by the open dialog"
shaped "1280x720 by the open dialog" 16 9

for key in F7 F6 F5; do sized "1280x720" $key 16 9; done
press F8
fs=$(wait_window 'Full Screen')
wait_active "$fs"
shaped "1280x720 full screen" 16 9 "$fs"
xdotool key Escape
wait_gone "$fs"
on_screen "1280x720 after Esc"
shaped "1280x720 after Esc" 16 9
# Full screen stays the chosen size for the next file; the default size is taken back.
sized "1280x720" F5 16 9

# Files open while nothing plays.
press ctrl+s
open_with_dialog "$ORVANE_MEDIA_DIR/portrait.mp4"
wait_title "Orvane Player : $(lower "$ORVANE_MEDIA_DIR")/portrait.mp4"
on_screen "720x1280 by the open dialog"
shaped "720x1280 by the open dialog" 9 16
for key in F7 F5; do sized "720x1280" $key 9 16; done

cp "$ORVANE_MEDIA_DIR/svcdpal.cue" "$ORVANE_MEDIA_DIR/svcdpal.bin" "$work/"
press ctrl+s
open_with_dialog "$work/svcdpal.cue"
wait_title "Orvane Player : $(lower "$work")/svcdpal.cue/mpeg2/avseq01.mpg"
on_screen "576-line Super Video CD"
shaped "576-line Super Video CD" 4 3
sized "576-line Super Video CD" F7 4 3
sized "576-line Super Video CD" F5 4 3
press ctrl+s

# --- a Video CD's menu pictures: the high-resolution one shows at the size of the other ---
cp "$ORVANE_MEDIA_DIR/stills.cue" "$ORVANE_MEDIA_DIR/stills.bin" "$work/"
open_with_dialog "$work/stills.cue"
wait_title "$(track_caption "$work/stills.cue" 1)"
press ctrl+d
wait_title "Orvane Player : $(lower "$work")/stills.cue/segment/item0001.dat"
still_size() { # COLOUR : the window's size and the still's pixels once that colour shows
  local p
  for _ in $(seq 1 80); do
    p=$(picture_point)
    shot "$work/still.png"
    [ "$(colour_distance "$(pixel "$work/still.png" ${p% *} ${p#* })" "$1")" -le 60 ] && break
    sleep 0.1
  done
  settled
  shot "$work/still.png"
  [ "$(colour_distance "$(pixel "$work/still.png" ${p% *} ${p#* })" "$1")" -le 60 ] ||
    fail "the still in $1 did not show for a while"
  echo "$(window_size) $(convert "$work/still.png" -fuzz 8% -fill black +opaque "#$1" \
    -fill white -opaque "#$1" -format '%[fx:round(mean*w*h)]' info:)"
}
low=$(still_size 0000FF)
high=$(still_size FF00FF)
[ "$low" = "$high" ] ||
  fail "the menu's stills differ: window and picture '$low' in the disc's resolution, '$high' in high resolution"
echo "both stills show at one size: $low (window, picture pixels)"
on_screen "menu stills"

press ctrl+x
expect_exit 5

# --- from the command line ---
start_player "$ORVANE_MEDIA_DIR/wide720.mp4"
wait_title "Orvane Player : $(lower "$ORVANE_MEDIA_DIR")/wide720.mp4"
on_screen "1280x720 from the command line"
shaped "1280x720 from the command line" 16 9
press ctrl+x
expect_exit 5
echo "window_fit: ok"
