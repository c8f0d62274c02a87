# Shared steps of the end-to-end tests: they run inside xvfb-run, start the real player,
# find its window and look at it.
set -euo pipefail
export ORVANE_PLAYER_AO=null   # no sound card here: play silently instead of warning
export QT_QPA_PLATFORM=xcb

# fail MESSAGE : ends the test as failed; the screen as it was then is kept for a look in
# $E2E_SHOTS/<test>.png when that folder is given.
fail() {
  echo "FAIL: $*" >&2
  if [ -n "${E2E_SHOTS:-}" ] && mkdir -p "$E2E_SHOTS" &&
    import -window root "$E2E_SHOTS/$(basename "$0" .sh).png" 2>/dev/null; then
    echo "the screen then: $E2E_SHOTS/$(basename "$0" .sh).png" >&2
  fi
  exit 1
}
# skip MESSAGE : ends the test as skipped (CTest's SKIP_RETURN_CODE of the e2e tests).
skip() { echo "SKIP: $*" >&2; exit 77; }

# A fresh preferences folder for this run: no About window at start, no auto-play, unless
# the arguments say otherwise (NAME=VALUE pairs, stored as strings).
E2E_CONFIG=$(mktemp -d)
export XDG_CONFIG_HOME="$E2E_CONFIG"
use_prefs() {
  mkdir -p "$E2E_CONFIG/orvane-player"
  {
    printf 'REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Orvane Player\\Preferences]\n'
    printf '"%s"="%s"\n' ShowAboutWindow 1 AutoPlay 0
    for pair in "$@"; do printf '"%s"="%s"\n' "${pair%%=*}" "${pair#*=}"; done
  } >"$E2E_CONFIG/orvane-player/user.reg"
}
use_prefs

# Everything a test leaves behind goes at its end: the hooks it adds with on_exit (run in
# order), then a player still running, then the window manager.
E2E_EXIT_HOOKS=()
on_exit() { E2E_EXIT_HOOKS+=("$1"); }
e2e_exit() {
  local status=$? hook
  set +e
  for hook in "${E2E_EXIT_HOOKS[@]}"; do eval "$hook"; done
  [ -n "${PLAYER_PID:-}" ] && kill "$PLAYER_PID" 2>/dev/null && wait "$PLAYER_PID" 2>/dev/null
  [ -n "${WM_PID:-}" ] && kill "$WM_PID" 2>/dev/null && wait "$WM_PID" 2>/dev/null
  rm -rf "$E2E_CONFIG"
  exit "$status"
}
trap e2e_exit EXIT

# A window manager as on a desktop (openbox): it frames, places, focuses, iconifies and
# makes windows full screen, so those go through the same requests as for a user.
# Started once per test, inside the test's X server; ready once it names its check window.
# A test may give openbox a configuration of its own in E2E_OPENBOX_RC.
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
start_wm() {
  openbox --sm-disable ${E2E_OPENBOX_RC:+--config-file "$E2E_OPENBOX_RC"} \
    >"$E2E_CONFIG/openbox.log" 2>&1 &
  WM_PID=$!
  for _ in $(seq 1 100); do
    wm_running && return 0
    kill -0 "$WM_PID" 2>/dev/null || break
    sleep 0.1
  done
  fail "the window manager did not start: $(cat "$E2E_CONFIG/openbox.log")"
}
wm_running && fail "another window manager runs on this display"
start_wm

# main_window PID : the player's main window: shown, and no dialog of another window.
main_window() {
  local w
  for w in $(xdotool search --all --onlyvisible --pid "$1" --name 'Orvane Player' 2>/dev/null); do
    xprop -id "$w" WM_TRANSIENT_FOR 2>/dev/null | grep -q 'window id' || { echo "$w"; return 0; }
  done
  return 0
}

# start_player ARG... : starts the player in the background; sets PLAYER_PID and WID.
start_player() {
  "$ORVANE_BINARY" "$@" &
  PLAYER_PID=$!
  WID=""
  for _ in $(seq 1 300); do
    WID=$(main_window "$PLAYER_PID")
    [ -n "$WID" ] && break
    kill -0 "$PLAYER_PID" 2>/dev/null || fail "the player ended at start"
    sleep 0.1
  done
  [ -n "$WID" ] || fail "no player window appeared"
}

# player_processes : the player's process and every process below it, one id a line.
player_processes() {
  ps -e -o pid=,ppid= | awk -v root="$PLAYER_PID" '
    { parent[$1] = $2 }
    END {
      for (p in parent) {
        for (q = p; q != "" && q != 0 && q != 1; q = parent[q]) if (q == root) { print p; break }
      }
    }'
}

# expect_gone PIDS... : none of the processes runs any more.
expect_gone() {
  local p
  for p in "$@"; do
    kill -0 "$p" 2>/dev/null && fail "process $p of the player is left behind: $(ps -o args= -p "$p")"
  done
  return 0
}

title() { xdotool getwindowname "$WID"; }

# wait_title TEXT : waits up to 20 s for the window title to become TEXT.
wait_title() {
  for _ in $(seq 1 200); do
    [ "$(title)" = "$1" ] && return 0
    sleep 0.1
  done
  fail "title is '$(title)', expected '$1'; windows shown: $(shown_windows)"
}

# shown_windows : the titles of the visible windows, for failure messages.
shown_windows() {
  local w names=""
  for w in $(xdotool search --onlyvisible --name . 2>/dev/null); do
    names="$names'$(xdotool getwindowname "$w" 2>/dev/null || true)' "
  done
  echo "$names"
}

# window_size : prints "WIDTHxHEIGHT" of the player window.
window_size() {
  xwininfo -id "$WID" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}'
}

# focus_window W : makes W the active window through the window manager, as a click on it
# would; a window the manager will not activate (one under a modal dialog) gets the focus.
focus_window() {
  timeout 3 xdotool windowactivate --sync "$1" 2>/dev/null ||
    xdotool windowfocus --sync "$1" 2>/dev/null || xdotool windowfocus "$1"
}

# press KEYS... : gives the window the focus and types the keys.
press() {
  focus_window "$WID"
  xdotool key --clearmodifiers "$@"
}

# shot FILE : a screenshot of the player window.
shot() { import -window "$WID" "$1"; }

# differ A B : true when two pictures differ in more than 100 pixels.
differ() {
  local n
  n=$(compare -metric AE "$1" "$2" null: 2>&1 || true)
  n=${n%% *}
  [ "${n%.*}" -gt 100 ]
}

# expect_exit SECONDS : the player ends with code 0 within the time.
expect_exit() {
  local deadline=$((SECONDS + $1))
  while kill -0 "$PLAYER_PID" 2>/dev/null; do
    [ $SECONDS -le "$deadline" ] || fail "player still running after $1 s"
    sleep 0.1
  done
  wait "$PLAYER_PID" || fail "player exited with code $?"
}

# wait_window NAME : waits up to 10 s for a window titled NAME; prints its id.
wait_window() {
  local w=""
  for _ in $(seq 1 100); do
    w=$(xdotool search --name "^$1\$" 2>/dev/null | head -n1 || true)
    [ -n "$w" ] && { echo "$w"; return 0; }
    sleep 0.1
  done
  fail "no window titled '$1'"
}

# wait_shown NAME : waits up to 10 s for a shown window titled NAME; prints its id (a
# dialog that is hidden, not destroyed, keeps its window).
wait_shown() {
  local w=""
  for _ in $(seq 1 100); do
    w=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1 || true)
    [ -n "$w" ] && { echo "$w"; return 0; }
    sleep 0.1
  done
  fail "no shown window titled '$1'; windows shown: $(shown_windows)"
}

# open_with_dialog PATH : opens a file through File > Open File, typing its path. Typed keys
# can go astray while the dialog is still settling (or its completer pops up), so a dialog
# still open after the Return gets the path typed afresh, up to three times.
open_with_dialog() {
  press ctrl+o
  local d try
  d=$(wait_window 'Select a media file ...')
  sleep 0.5
  for try in 1 2 3; do
    focus_window "$d"
    [ "$try" -eq 1 ] || xdotool key --clearmodifiers ctrl+a
    xdotool type --delay 5 "$1"
    xdotool key Return
    for _ in $(seq 1 50); do
      xdotool search --onlyvisible --name '^Select a media file \.\.\.$' >/dev/null 2>&1 || return 0
      sleep 0.1
    done
    echo "open dialog still open after typing the path (try $try)" >&2
  done
  fail "the open dialog did not take '$1'; windows shown: $(shown_windows)"
}

# --- real pointer input ---

# pointer_at X Y : whether the pointer is at X,Y on the screen. xdotool's --sync waits for
# the pointer to move, and for 15 s when it is already where it is sent.
pointer_at() {
  local X Y SCREEN WINDOW
  eval "$(xdotool getmouselocation --shell)"
  [ "$X" -eq "$1" ] && [ "$Y" -eq "$2" ]
}

# pointer_to X Y [W] : moves the pointer to X,Y inside window W (the player's by default).
pointer_to() {
  local w=${3:-$WID} x y
  # xdotool's own geometry adds the frame once more; the server's origin is xwininfo's.
  read -r x y < <(xwininfo -id "$w" |
    awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF} END {print x, y}')
  pointer_at $((x + $1)) $((y + $2)) || xdotool mousemove --window "$w" --sync "$1" "$2"
}

# pointer_away : moves the pointer off every window of the player, to the screen's corner.
pointer_away() { pointer_at 0 0 || xdotool mousemove --sync 0 0; }

# click_at X Y [BUTTON] [W] : moves to X,Y inside the window and clicks there with the button
# (1 left, 2 middle, 3 right; 1 by default).
click_at() {
  pointer_to "$1" "$2" "${4:-$WID}"
  xdotool click "${3:-1}"
}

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

# --- message boxes ---

# message_windows : the shown message boxes of the player, one a line: dialogs titled just
# "Orvane Player" (its menus carry that name too, but are no dialogs).
message_windows_shown() {
  local w
  for w in $(xdotool search --all --onlyvisible --pid "$PLAYER_PID" --name 'Orvane Player' 2>/dev/null); do
    [ "$w" != "$WID" ] && [ "$(xdotool getwindowname "$w")" = "Orvane Player" ] &&
      xprop -id "$w" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q _NET_WM_WINDOW_TYPE_DIALOG && echo "$w"
  done
  return 0
}

# message_window : a shown message box of the player, if any.
message_window() { message_windows_shown | head -n1; }

# message_windows : how many message boxes of the player are shown.
message_windows() { message_windows_shown | wc -l; }

# wait_message [SECONDS] : waits for a message box (10 s by default); prints its window.
wait_message() {
  local m deadline=$((SECONDS + ${1:-10}))
  while [ $SECONDS -le "$deadline" ]; do
    m=$(message_window)
    [ -n "$m" ] && { echo "$m"; return 0; }
    sleep 0.1
  done
  fail "no message box; windows shown: $(shown_windows)"
}

# message_text W : the text of message box W, as a user gets it: a click into the text
# (the middle of its dark letters, left of the buttons' row), select all, copy.
message_text() {
  local f box
  f=$(mktemp --suffix=.png)
  import -window "$1" "$f"
  box=$(convert "$f" -crop "2000x$(($(identify -format %h "$f") - 45))+0+0" +repage -depth 8 txt:- | awk '
    match($0, /^[0-9]+,[0-9]+: \([0-9]+,[0-9]+,[0-9]+/) {
      split(substr($0, 1, RLENGTH), v, /[^0-9]+/)
      if (v[3] < 70 && v[4] < 70 && v[5] < 70) {
        if (n++ == 0) { x0 = x1 = v[1]; y0 = y1 = v[2] }
        if (v[1] < x0) x0 = v[1]; if (v[1] > x1) x1 = v[1]
        if (v[2] < y0) y0 = v[2]; if (v[2] > y1) y1 = v[2]
      }
    }
    END { if (n) printf "%d %d\n", (x0 + x1) / 2, (y0 + y1) / 2 }')
  rm -f "$f"
  [ -n "$box" ] || { echo ""; return 0; }
  focus_window "$1"
  click_at ${box% *} ${box#* } 1 "$1"
  xdotool key --clearmodifiers ctrl+a ctrl+c
  sleep 0.2
  timeout 3 xclip -o -selection clipboard 2>/dev/null || true
}

# dismiss_messages : answers every message box shown, one after another.
dismiss_messages() {
  local m
  for _ in $(seq 1 50); do
    m=$(message_window)
    if [ -z "$m" ]; then
      sleep 0.3
      [ -z "$(message_window)" ] && return 0
      continue
    fi
    focus_window "$m"
    xdotool key Return
    sleep 0.2
  done
  fail "message boxes keep coming"
}

# --- the window manager's view of the player window ---

# wm_state W : the window's _NET_WM_STATE atoms and its WM_STATE, on one line.
wm_state() {
  { xprop -id "$1" _NET_WM_STATE 2>/dev/null; xprop -id "$1" WM_STATE 2>/dev/null; } | tr '\n\t' '  '
}

# wait_minimised WHAT : waits up to 5 s until the window manager shows the player minimised;
# fails naming WHAT otherwise.
wait_minimised() {
  local state=""
  for _ in $(seq 1 50); do
    state=$(wm_state "$WID")
    [[ $state == *_NET_WM_STATE_HIDDEN* || $state == *Iconic* ]] && return 0
    sleep 0.1
  done
  fail "$1 did not minimise the player: $state"
}

# wait_active W : waits up to 10 s until W is the active window.
wait_active() {
  for _ in $(seq 1 100); do
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ] && return 0
    sleep 0.1
  done
  fail "window '$(xdotool getwindowname "$1" 2>/dev/null)' never became active; active: '$(xdotool getactivewindow getwindowname 2>/dev/null)'"
}

# wait_gone W [SECONDS] : waits until window W is no longer shown (10 s by default).
wait_gone() {
  local deadline=$((SECONDS + ${2:-10}))
  while xwininfo -id "$1" 2>/dev/null | grep -q 'IsViewable'; do
    [ $SECONDS -le "$deadline" ] || fail "window '$(xdotool getwindowname "$1" 2>/dev/null)' is still shown"
    sleep 0.1
  done
}

# --- menus under the pointer ---

# dark_groups AXIS GAP : reads "x y r g b" lines of a picture and prints the middles of the
# groups of columns (AXIS x) or rows (AXIS y) holding text-dark pixels, groups closer than
# GAP pixels being one.
dark_groups() {
  awk -v axis="$1" -v gap="$2" '
    { if ($3 < 150 && $4 < 150 && $5 < 150) on[axis == "x" ? $1 : $2] = 1
      m = axis == "x" ? $1 : $2; if (m > max) max = m }
    END {
      start = -1
      for (i = 0; i <= max + gap + 1; i++) {
        if (on[i]) { if (start < 0) start = i; last = i }
        else if (start >= 0 && i - last > gap) { printf "%d\n", (start + last) / 2; start = -1 }
      }
    }'
}

# pixels FILE GEOMETRY : the pixels of a part of a picture, one "x y r g b" line each.
pixels() {
  convert "$1" -crop "$2" +repage -depth 8 txt:- |
    sed -nE 's/^([0-9]+),([0-9]+): \(([0-9]+),([0-9]+),([0-9]+).*/\1 \2 \3 \4 \5/p'
}

# menu_titles : the middle x of each title of the player's menu bar, left to right (the
# words of the bar's top 20 rows; the words of one title lie closer than 9 pixels).
menu_titles() {
  local f
  f=$(mktemp --suffix=.png)
  shot "$f"
  pixels "$f" 2000x16+0+2 | dark_groups x 8
  rm -f "$f"
}

# popup_menu : waits for a shown menu of the player (a window the window manager leaves
# alone, as menus are); prints its window.
popup_menu() {
  local w
  for _ in $(seq 1 50); do
    for w in $(xdotool search --all --onlyvisible --pid "$PLAYER_PID" --name '' 2>/dev/null); do
      [ "$w" != "$WID" ] && xwininfo -id "$w" 2>/dev/null | grep -q 'Override Redirect State: yes' &&
        { echo "$w"; return 0; }
    done
    sleep 0.1
  done
  fail "no menu opened; windows shown: $(shown_windows)"
}

# menu_items W : the middle y of each item of menu W, top to bottom: groups of rows holding
# text (disabled items' grey text too) at least 5 rows high; separators are thinner, and the
# menu's border lies outside the columns looked at.
menu_items() {
  local f
  f=$(mktemp --suffix=.png)
  import -window "$1" "$f"
  pixels "$f" "$(($(identify -format %w "$f") - 12))x2000+6+0" | awk '
    $3 < 200 && $4 < 200 && $5 < 200 { on[$2] = 1 }
    { if ($2 > max) max = $2 }
    END {
      start = -1
      for (y = 0; y <= max + 4; y++) {
        if (on[y]) { if (start < 0) start = y; last = y }
        else if (start >= 0 && y - last > 2) {
          if (last - start >= 4) printf "%d\n", (start + last) / 2
          start = -1
        }
      }
    }'
  rm -f "$f"
}

# open_menu TITLE : with the pointer, opens the menu bar's title number TITLE (from 0) once
# the bar shows it; prints the menu's window.
open_menu() {
  local titles
  for _ in $(seq 1 50); do
    mapfile -t titles < <(menu_titles)
    [ "${#titles[@]}" -gt "$1" ] && break
    sleep 0.1
  done
  [ "${#titles[@]}" -gt "$1" ] || fail "the menu bar shows ${#titles[@]} titles, not $(($1 + 1))"
  click_at "${titles[$1]}" 10
  popup_menu
}

# menu_command TITLE ITEM : with the pointer, opens the menu bar's title number TITLE and
# clicks its item number ITEM (both counted from 0, separators and hidden items left out).
menu_command() {
  local items menu
  menu=$(open_menu "$1")
  sleep 0.2
  mapfile -t items < <(menu_items "$menu")
  [ "${#items[@]}" -gt "$2" ] || fail "menu $1 shows ${#items[@]} items, not $(($2 + 1))"
  click_at 40 "${items[$2]}" 1 "$menu"
}

# checked_items W : the numbers (from 0) of the items of menu W whose check box is ticked:
# dark pixels in the box at the item's left.
checked_items() {
  local f y i=0
  f=$(mktemp --suffix=.png)
  import -window "$1" "$f"
  for y in $(menu_items "$1"); do
    [ "$(pixels "$f" "14x10+6+$((y - 5))" | awk '$3 < 100 && $4 < 100 && $5 < 100' | wc -l)" -gt 3 ] && echo "$i"
    i=$((i + 1))
  done
  rm -f "$f"
}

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
