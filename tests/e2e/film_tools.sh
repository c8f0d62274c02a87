#!/usr/bin/env bash
# The film watcher's tools by real keys and pointer, judged by the screen and the position
# the player tells over the bus: a note over the picture that fades; speed 2x playing twice
# as fast; a click at 80 % of the seek bar landing at 80 %; the A-B loop going back to A;
# frame steps of one frame; a screenshot file with the picture's size and colour; an
# interlaced MPEG-2 film shown without combs, and with them once Size > Deinterlace is off;
# a subtitle file beside a film shown in its own colour.
[ -n "${E2E_OWN_BUS:-}" ] || E2E_OWN_BUS=1 exec dbus-run-session -- bash "$0" "$@"
source "$(dirname "$0")/lib.sh"
work=$(mktemp -d)
on_exit 'rm -rf "$work"'
export HOME="$work/home"
mkdir -p "$HOME/Pictures"
use_prefs ContinousPlay=0 LoopPlay=0 Resume=0

# seconds : wall-clock time with its fraction.
seconds() { date +%s.%N; }
# within VALUE LOW HIGH WHAT
within() {
  awk -v v="$1" -v lo="$2" -v hi="$3" 'BEGIN { exit !(v >= lo && v <= hi) }' ||
    fail "$4: $1, expected $2 to $3"
}

# --- a note over the picture, on a film of one colour ---
solid=204080
start_player "$ORVANE_MEDIA_DIR/solid.mpg"
wait_status Playing
expect_note_over_picture "$work"

# --- speed 2x ---
press ctrl+p
wait_status Playing
for _ in 1 2 3; do press bracketright; done
[ "$(mpris_get Rate)" = "(<2.0>,)" ] || fail "three presses of ] gave the rate $(mpris_get Rate)"
p0=$(position)
t0=$(seconds)
sleep 3
p1=$(position)
t1=$(seconds)
rate=$(awk -v a="$p0" -v b="$p1" -v s="$t0" -v e="$t1" 'BEGIN { printf "%.2f", (b - a) / (e - s) }')
within "$rate" 1.7 2.3 "the position's pace at 2x"
press equal

# --- a click at 80 % of the seek bar, the picture at double size for a longer bar ---
press F7
sleep 1
press Home
press ctrl+u
wait_status Paused
sleep 0.5
shot "$work/bar.png"
# The seek bar's groove: the longest run of one light grey in the window's lower rows; the
# handle, at the start, lies just left of it (Fusion's handle is 14 pixels wide).
read -r run_y run_x0 run_x1 < <(convert "$work/bar.png" -depth 8 txt:- | awk -v H="$(identify -format %h "$work/bar.png")" '
  match($0, /^[0-9]+,[0-9]+: \([0-9]+,[0-9]+,[0-9]+/) {
    split(substr($0, 1, RLENGTH), v, /[^0-9]+/)
    x = v[1]; y = v[2]; c = v[3] "," v[4] "," v[5]
    if (y < H - 90) next
    grey = v[3] == v[4] && v[4] == v[5] && v[3] >= 180 && v[3] <= 235
    if (y != ly || x != lx + 1 || c != lc || !grey) {
      if (run > best) { best = run; by = ly; bx0 = start; bx1 = lx }
      run = 0; start = x
    }
    if (grey) run++
    lx = x; ly = y; lc = c
  }
  END { print by, bx0, bx1 }')
[ $((run_x1 - run_x0)) -ge 300 ] || fail "no seek bar found in the window ($run_x0 to $run_x1)"
length=$(mpris_get Metadata | sed -nE "s/.*'mpris:length': <(int64 )?([0-9]+)>.*/\2/p")
length=$(awk -v l="$length" 'BEGIN { printf "%.3f", l / 1e6 }')
x=$(awk -v a="$run_x0" -v b="$run_x1" 'BEGIN { printf "%d", a - 7 + 0.8 * (b - a) + 0.5 }')
click_at "$x" "$run_y"
sleep 1
want=$(awk -v l="$length" 'BEGIN { printf "%.3f", 0.8 * l }')
within "$(position)" "$(awk -v w="$want" 'BEGIN { print w - 1 }')" \
  "$(awk -v w="$want" 'BEGIN { print w + 1 }')" "a click at 80 % of the seek bar (length $length s)"
pointer_away

# --- frame steps: one frame of 1/25 s either way, paused ---
p0=$(position)
press period
sleep 0.6
wait_status Paused
p1=$(position)
within "$(awk -v a="$p0" -v b="$p1" 'BEGIN { print b - a }')" 0.03 0.05 "one frame forward"
press comma
sleep 1
p2=$(position)
within "$(awk -v a="$p0" -v b="$p2" 'BEGIN { print b - a }')" -0.01 0.01 "one frame back"

# --- a screenshot: the picture at its own size, in its colour, in Pictures ---
press ctrl+shift+s
for _ in $(seq 1 50); do
  png=$(ls "$HOME/Pictures"/solid*.png 2>/dev/null | head -n1)
  [ -n "$png" ] && break
  sleep 0.1
done
[ -n "$png" ] || fail "no screenshot appeared in $HOME/Pictures"
sleep 0.5
[ "$(identify -format '%m %w %h' "$png")" = "PNG 320 240" ] ||
  fail "the screenshot is $(identify -format '%m %w %h' "$png"), not a PNG of 320x240"
[ "$(colour_distance "$(pixel "$png" 160 120)" $solid)" -le 24 ] ||
  fail "the screenshot shows $(pixel "$png" 160 120), not the film's $solid"

# --- the A-B loop: back to A on reaching B (mpv goes back once its sound has played out to B,
# and the position is read a few times a second: it may be seen up to a second past B) ---
press Home
press ctrl+p
wait_status Playing
sleep 2
press l
a=$(position)
sleep 2
b=$(position)
press l
went_back=0 last=$b
for _ in $(seq 1 24); do
  sleep 0.25
  now=$(position)
  within "$now" "$(awk -v a="$a" 'BEGIN { print a - 0.6 }')" \
    "$(awk -v b="$b" 'BEGIN { print b + 1.2 }')" "the position within the loop $a to $b"
  awk -v n="$now" -v l="$last" 'BEGIN { exit !(n < l - 0.5) }' && went_back=1
  last=$now
done
[ $went_back -eq 1 ] || fail "the loop from $a to $b never went back to A"
press l
press ctrl+q
expect_exit 10

# --- an interlaced MPEG-2 film: no combs, unless Size > Deinterlace is off ---
# comb FILE W H X Y : how much neighbouring rows differ against rows two apart; a picture of
# two fields of a moving scene shown as one differs far more between neighbours.
comb() {
  convert "$1" -crop "$2x$3+$4+$5" +repage -colorspace gray -depth 8 gray:- | python3 -c '
import sys
w, h = int(sys.argv[1]), int(sys.argv[2])
d = sys.stdin.buffer.read()
r = [d[i * w:(i + 1) * w] for i in range(h)]
n1 = sum(abs(a - b) for y in range(h - 2) for a, b in zip(r[y], r[y + 1]))
n2 = sum(abs(a - b) for y in range(h - 2) for a, b in zip(r[y], r[y + 2]))
print(int((n1 + 1) / (n2 + 1)))' "$2" "$3"
}
start_player "$ORVANE_MEDIA_DIR/interlaced.mpg"
wait_status Playing
sleep 1
press ctrl+u
wait_status Paused
sleep 0.5
shot "$work/deinterlaced.png"
read -r w h < <(window_size | tr x " ")
box="200 120 $(((w - 200) / 2)) $(((h - 120) / 2))"
c=$(comb "$work/deinterlaced.png" $box)
[ "$c" -le 2 ] || fail "the interlaced film shows combs (rows differ $c times more from their neighbours)"
menu_command 2 4 # Size > Deinterlace
sleep 1
shot "$work/combed.png"
c=$(comb "$work/combed.png" $box)
[ "$c" -ge 10 ] || fail "with Deinterlace off the film's two fields should show as combs ($c)"
press ctrl+q
expect_exit 10

# --- a subtitle file of the film's name beside it, in its own colour (green) ---
cp "$ORVANE_MEDIA_DIR/sidecar.mpg" "$ORVANE_MEDIA_DIR/sidecar.srt" "$work/"
start_player "$work/sidecar.mpg"
wait_status Playing
sleep 1
shot "$work/subtitle.png"
green=$(convert "$work/subtitle.png" -fuzz 15% -fill black +opaque '#00ff00' -fill white \
  -opaque '#00ff00' -format '%[fx:int(mean*w*h+0.5)]' info:)
[ "$green" -ge 50 ] || fail "the subtitle file's green line is not on screen ($green green pixels)"
press ctrl+q
expect_exit 10
