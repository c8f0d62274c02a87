# Part of the end-to-end tests' shared steps (tests/e2e/lib.sh sources it): what the screen shows, the strip's slots among it.

# --- what the screen shows ---

# shot_root FILE : a screenshot of the whole screen.
shot_root() { import -window root "$1"; }

# picture_size FILE : prints "WIDTH HEIGHT" of a picture.
picture_size() { identify -format '%w %h' "$1"; }

# pixel FILE X Y : the colour at X,Y as RRGGBB, averaged over the 5x5 pixels around it so a
# stray pixel of the compressed picture does not count.
pixel() {
  convert "$1" -crop "5x5+$(($2 - 2))+$(($3 - 2))" +repage -scale '1x1!' -depth 8 \
    -format '%[hex:p{0,0}]' info: | cut -c1-6
}

# colour_distance A B : the largest difference of red, green or blue of two RRGGBB colours.
colour_distance() {
  local m=0 d i
  for i in 0 2 4; do
    d=$((16#${1:i:2} - 16#${2:i:2}))
    d=${d#-}
    if [ "$d" -gt "$m" ]; then m=$d; fi
  done
  echo "$m"
}

# colour_image NAME DIR : copies the colour image NAME (colour3, colour12, colourlong) with
# its data file into DIR; prints the image's path.
colour_image() {
  cp "$ORVANE_MEDIA_DIR/$1.cue" "$ORVANE_MEDIA_DIR/$1.bin" "$2/"
  echo "$2/$1.cue"
}

# track_caption IMAGE N : the window's caption while track N of the image plays.
track_caption() {
  printf 'Orvane Player : %s/mpegav/avseq%02d.dat' "$(printf '%s' "$1" | tr '[:upper:]' '[:lower:]')" "$2"
}

# The colour tracks of the test media: track n shows TRACK_COLOURS[n-1] all over.
mapfile -t TRACK_COLOURS <"$ORVANE_MEDIA_DIR/colours.txt"

# track_of_colour RRGGBB : the colour track showing that colour (tolerance for the video's
# colour conversion), or 0 for none.
track_of_colour() {
  local i
  for i in "${!TRACK_COLOURS[@]}"; do
    if [ "$(colour_distance "$1" "${TRACK_COLOURS[i]}")" -le 40 ]; then
      echo $((i + 1))
      return 0
    fi
  done
  echo 0
}

# picture_point [W] : prints "X Y", the middle of the picture in window W (the player's by
# default): the middle of its height below the strip, which holds the picture at every size.
picture_point() {
  local w=${1:-$WID} size
  size=$(xwininfo -id "$w" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}')
  echo "$((${size% *} / 2)) $((${size#* } / 2))"
}

# track_on_screen [W] : the number of the colour track whose colour fills the middle of the
# picture in window W (the player's by default), or 0 when none does.
track_on_screen() {
  local w=${1:-$WID} f p
  f=$(mktemp --suffix=.png)
  p=$(picture_point "$w")
  if import -window "$w" "$f" 2>/dev/null; then
    track_of_colour "$(pixel "$f" ${p% *} ${p#* })"
  else
    echo 0
  fi
  rm -f "$f"
}

# wait_track N [SECONDS] [W] : waits until colour track N shows (20 s by default).
wait_track() {
  local deadline=$((SECONDS + ${2:-20})) seen
  while :; do
    seen=$(track_on_screen "${3:-$WID}")
    [ "$seen" = "$1" ] && return 0
    [ $SECONDS -le "$deadline" ] || fail "the picture shows track $seen's colour, expected track $1's (${TRACK_COLOURS[$1 - 1]})"
    sleep 0.1
  done
}

# yellow_slots FILE : the filled slots of the strip in a screenshot of the player window,
# left to right, one "X Y" line each (the middle of the slot's yellow label). The strip
# lies in the window's top 46 rows, below the menu bar and above the picture; a column
# counts as a slot's when it holds a few yellow pixels there, and columns side by side make
# one slot.
yellow_slots() {
  convert "$1" -crop 2000x46+0+0 +repage -depth 8 txt:- | awk '
    match($0, /^[0-9]+,[0-9]+: \([0-9]+,[0-9]+,[0-9]+/) {
      split(substr($0, 1, RLENGTH), v, /[^0-9]+/)
      x = v[1]; y = v[2]
      if (x > maxx) maxx = x
      if (v[3] >= 200 && v[4] >= 200 && v[5] <= 90) { n[x]++; sy[x] += y }
    }
    END {
      start = -1
      for (x = 0; x <= maxx + 1; x++) {
        if (n[x] >= 4) {
          if (start < 0) { start = x; cy = 0; cn = 0 }
          cy += sy[x]; cn += n[x]
        } else if (start >= 0) {
          if (x - start >= 8) printf "%d %d\n", (start + x - 1) / 2, cy / cn
          start = -1
        }
      }
    }'
}

# wait_slots N : waits up to 20 s until the strip shows N filled slots; sets SLOTS to their
# points.
wait_slots() {
  local f n=0 deadline=$((SECONDS + 20))
  f=$(mktemp --suffix=.png)
  while [ $SECONDS -le $deadline ]; do
    shot "$f"
    mapfile -t SLOTS < <(yellow_slots "$f")
    n=${#SLOTS[@]}
    [ "$n" -eq "$1" ] && { rm -f "$f"; return 0; }
    sleep 0.2
  done
  rm -f "$f"
  fail "the strip shows $n filled slots, expected $1"
}

# press_slot SLOT BUTTON : with SLOTS from wait_slots, the pointer leaves the window, comes
# back over the picture, moves up onto the slot's label in small steps (which shows the
# slot's button there), and presses there with the mouse button.
press_slot() {
  local x=${SLOTS[$1]% *} y=${SLOTS[$1]#* } step
  pointer_away
  for step in 60 40 20 8 0; do pointer_to "$x" $((y + step)); sleep 0.05; done
  sleep 0.2
  xdotool click "$2"
}

# --- notes over the picture ---

# picture_box FILE RRGGBB : "W H X Y" of the area of FILE in the film's own colour.
picture_box() {
  convert "$1" -fuzz 12% -fill black +opaque "#$2" -fill white -opaque "#$2" -trim \
    -format '%w %h %X %Y\n' info: | tr -d '+'
}

# white_pixels FILE W H X Y : the near-white pixels in that part of FILE.
white_pixels() {
  convert "$1" -crop "$2x$3+$4+$5" +repage -fuzz 8% -fill black +opaque white \
    -format '%[fx:int(mean*w*h+0.5)]' info:
}

# expect_note_over_picture DIR : with solid.mpg (one colour, 204080) playing, pauses it and
# checks that Down puts a note in white over the top of the picture, gone 3 s later; the
# screenshots go into DIR.
expect_note_over_picture() {
  local pw ph px py band n
  press ctrl+u
  wait_status Paused
  sleep 2.5 # any note of the start has gone
  shot "$1/plain.png"
  read -r pw ph px py < <(picture_box "$1/plain.png" 204080)
  [ "$pw" -ge 300 ] && [ "$ph" -ge 220 ] || fail "the film's picture is ${pw}x$ph, not about 320x240"
  band=$((ph / 3))
  [ "$(white_pixels "$1/plain.png" "$pw" $band "$px" "$py")" -eq 0 ] ||
    fail "the picture shows white before any note"
  press Down
  sleep 0.4
  shot "$1/note.png"
  n=$(white_pixels "$1/note.png" "$pw" $band "$px" "$py")
  [ "$n" -ge 30 ] || fail "no note over the picture after Down ($n white pixels)"
  sleep 3
  shot "$1/faded.png"
  n=$(white_pixels "$1/faded.png" "$pw" $band "$px" "$py")
  [ "$n" -eq 0 ] || fail "the note was still over the picture after 3 s ($n white pixels)"
}
