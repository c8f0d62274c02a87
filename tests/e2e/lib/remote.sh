# Part of the end-to-end tests' shared steps (tests/e2e/lib.sh sources it): the desktop remote control, and the picture filmed.

# --- the desktop remote control (MPRIS), read with gdbus as any client reads it ---
# The test runs on a session bus of its own (see mpris_remote.sh) so no other player answers.

# mpris ARG... : a gdbus call on the running player's MPRIS object.
mpris() {
  gdbus call --session --dest "org.mpris.MediaPlayer2.orvane_player.instance$PLAYER_PID" \
    --object-path /org/mpris/MediaPlayer2 "$@"
}

# mpris_get NAME : the player interface's property NAME as gdbus prints it, "(<...>,)".
mpris_get() {
  mpris --method org.freedesktop.DBus.Properties.Get org.mpris.MediaPlayer2.Player "$1"
}

# wait_status NAME : waits up to 10 s until the player says it is NAME (Playing, Paused...).
wait_status() {
  local now=""
  for _ in $(seq 1 100); do
    now=$(mpris_get PlaybackStatus 2>&1 || true)
    [ "$now" = "(<'$1'>,)" ] && return 0
    sleep 0.1
  done
  fail "the player's status over the bus is $now, expected $1"
}

# position : the playing position the player tells over the bus, in seconds (3 decimals).
position() {
  mpris_get Position | sed -nE 's/.*int64 (-?[0-9]+).*/\1/p' | awk '{ printf "%.3f\n", $1 / 1e6 }'
}

# volume : the volume the player tells over the bus, 0 to 1.
volume() { mpris_get Volume | sed -nE 's/^\(<([0-9.]+)>,\)$/\1/p'; }

# picture_moves DIR : true when the player window's picture changes within a second (two
# screenshots kept in DIR).
picture_moves() {
  shot "$1/moves-a.png"
  sleep 1
  shot "$1/moves-b.png"
  differ "$1/moves-a.png" "$1/moves-b.png"
}

# --- the picture filmed ---

# screen_point W : the middle of window W on the screen, "X Y".
screen_point() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
    /Width:/ {w=$2} /Height:/ {h=$2} END {print x + int(w / 2), y + int(h / 2)}'
}

# film X Y FILE : films the 64x64 square around X,Y of the screen into FILE, 30 frames a
# second, without the pointer, until stop_film.
FILM_FPS=30
film() {
  ffmpeg -hide_banner -loglevel error -y -f x11grab -draw_mouse 0 -framerate $FILM_FPS \
    -video_size 64x64 -i "$DISPLAY+$(($1 - 32)),$(($2 - 32))" -c:v rawvideo -f nut \
    "$3" </dev/null &
  FILM_PID=$!
}
on_exit '[ -n "${FILM_PID:-}" ] && kill "$FILM_PID" 2>/dev/null'
stop_film() {
  kill -INT "$FILM_PID"
  wait "$FILM_PID" || true
  FILM_PID=""
}

# film_frames FILE : the filmed square frame by frame, at an even 30 frames a second, as the
# track whose colour most of it shows (an 8x8 sample of it), 0 for black, "x" for anything
# else.
film_frames() {
  local c rgb=()
  for c in "${TRACK_COLOURS[@]}"; do rgb+=("$((16#${c:0:2})),$((16#${c:2:2})),$((16#${c:4:2}))"); done
  ffmpeg -hide_banner -loglevel error -i "$1" -vf "scale=8:8:flags=neighbor" \
    -r $FILM_FPS -f rawvideo -pix_fmt rgb24 - | od -An -v -tu1 -w192 |
    awk -v colours="${rgb[*]}" '
      BEGIN {
        n = split(colours, rgb, " ")
        for (i = 1; i <= n; i++) {
          split(rgb[i], part, ",")
          for (c = 0; c < 3; c++) want[i, c] = part[c + 1]
        }
      }
      {
        delete votes
        for (p = 0; p < 64; p++) {
          r = $(3 * p + 1); g = $(3 * p + 2); b = $(3 * p + 3)
          class = "x"
          if (r < 40 && g < 40 && b < 40) class = 0
          for (i = 1; i <= n; i++) {
            d = 0
            for (c = 0; c < 3; c++) { e = $(3 * p + 1 + c) - want[i, c]; if (e < 0) e = -e; if (e > d) d = e }
            if (d <= 40) class = i
          }
          votes[class]++
        }
        best = "x"; most = 0
        for (k in votes) if (votes[k] > most) { most = votes[k]; best = k }
        print best
      }'
}

# film_runs FILE : the frames as runs, "TRACK:FRAMES" each, from the first frame of a track
# on.
film_runs() {
  film_frames "$1" | awk '
    $1 == "x" || $1 == 0 { if (!started) next }
    { started = 1 }
    $1 != last { if (last != "") printf "%s:%d ", last, count; last = $1; count = 0 }
    { count++ }
    END { if (last != "") printf "%s:%d\n", last, count }'
}

# metadata : the player's Metadata as gdbus prints it.
metadata() { mpris_get Metadata; }

# wait_metadata TEXT : waits up to 10 s until the Metadata holds TEXT, as gdbus prints it
# ("'xesam:title': <'Track 2'>").
wait_metadata() {
  local now=""
  for _ in $(seq 1 100); do
    now=$(metadata 2>&1 || true)
    [[ "$now" == *"$1"* ]] && return 0
    sleep 0.1
  done
  fail "the player's Metadata is $now, expected it to hold $1"
}

# metadata_text KEY : a text entry of the Metadata ("xesam:url"), "" when it has none.
metadata_text() { metadata | sed -nE "s/.*'$1': <'([^']*)'>.*/\1/p"; }
