#!/usr/bin/env bash
# A Video CD image named on the command line: the strip shows its tracks, the first track
# plays with its path in the caption, and the second follows by itself.
source "$(dirname "$0")/lib.sh"
work=$(mktemp -d)
on_exit 'rm -rf "$work"'
use_prefs ContinousPlay=1 LoopPlay=0
cp "$ORVANE_MEDIA_DIR/vcd3.cue" "$ORVANE_MEDIA_DIR/vcd3.bin" "$work/"
image="$work/vcd3.cue"
lower=$(printf '%s' "$image" | tr '[:upper:]' '[:lower:]')

start_player "$image"
wait_title "Orvane Player : $lower/mpegav/avseq01.dat"

# Three yellow slots in the strip, above the picture.
shot "$work/strip.png"
yellow=$(convert "$work/strip.png" -crop 300x24+0+20 +repage -fuzz 8% -fill black +opaque '#FFFF00' \
         -fill white -opaque '#FFFF00' -format '%[fx:round(mean*w*h)]' info:)
echo "yellow strip pixels: $yellow"
[ "$yellow" -gt 600 ] || fail "the strip shows no tracks"

wait_title "Orvane Player : $lower/mpegav/avseq02.dat"
press ctrl+x
expect_exit 3
echo "vcd_image: ok"
