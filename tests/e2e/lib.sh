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
# And a cache folder (where the pictures of the media played are kept).
export XDG_CACHE_HOME="$E2E_CONFIG/cache"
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

# The rest of the steps, by what they look at.
for part in screen dialogs remote; do
  source "$(dirname "${BASH_SOURCE[0]}")/lib/$part.sh"
done
