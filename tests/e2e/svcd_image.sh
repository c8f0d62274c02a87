#!/usr/bin/env bash
# A Super Video CD image named on the command line: its tracks are found in the MPEG2
# folder, the strip shows both, the first plays with its path in the caption, the second
# follows by itself, and the picture has the wide shape its stream gives.
source "$(dirname "$0")/lib.sh"
work=$(mktemp -d)
on_exit 'rm -rf "$work"'
use_prefs ContinousPlay=1 LoopPlay=0
cp "$ORVANE_MEDIA_DIR/svcd2.cue" "$ORVANE_MEDIA_DIR/svcd2.bin" "$work/"
image="$work/svcd2.cue"
lower=$(printf '%s' "$image" | tr '[:upper:]' '[:lower:]')

start_player "$image"
wait_title "Orvane Player : $lower/mpeg2/avseq01.mpg"
wait_slots 2

# Track 2 (blue) stays on its last picture. Its stream is 480 by 480 pixels shown 16:9: the
# blue across the middle of the picture is 16:9 wide, not square.
read -r x y < <(picture_point)
deadline=$((SECONDS + 20))
while :; do
  shot "$work/wide.png"
  colour=$(pixel "$work/wide.png" "$x" "$y")
  [ "$(colour_distance "$colour" "${TRACK_COLOURS[2]}")" -le 60 ] && break
  [ $SECONDS -le $deadline ] || fail "track 2 shows $colour, not blue"
  sleep 0.1
done
size=$(picture_size "$work/wide.png")
ww=${size% *} wh=${size#* }
run() { # GEOMETRY : the pixels of the picture's colour in that strip of the shot
  convert "$work/wide.png" -crop "$1" +repage -fuzz 5% -fill white -opaque "#$colour" \
    -fill black +opaque white -format '%[fx:round(mean*w*h)]' info:
}
w=$(run "${ww}x1+0+$y")
h=$(run "1x${wh}+$x+0")
echo "picture: ${w}x${h}"
[ "$h" -gt 100 ] || fail "no picture of track 2"
# 9 w = 16 h within a few pixels.
diff=$((9 * w - 16 * h))
[ "${diff#-}" -le $((16 * 4)) ] || fail "the picture is ${w}x${h}, not 16:9"

press ctrl+x
expect_exit 3
echo "svcd_image: ok"
