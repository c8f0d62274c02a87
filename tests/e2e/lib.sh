# Shared steps of the end-to-end tests: they run inside xvfb-run, start the real player,
# find its window and look at it.
set -euo pipefail
export ORVANE_PLAYER_AO=null   # no sound card here: play silently instead of warning
export QT_QPA_PLATFORM=xcb

fail() { echo "FAIL: $*" >&2; exit 1; }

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

# start_player ARG... : starts the player in the background; sets PLAYER_PID and WID.
start_player() {
  "$ORVANE_BINARY" "$@" &
  PLAYER_PID=$!
  WID=""
  for _ in $(seq 1 300); do
    WID=$(xdotool search --pid "$PLAYER_PID" --name 'Orvane Player' 2>/dev/null | head -n1 || true)
    [ -n "$WID" ] && break
    sleep 0.1
  done
  [ -n "$WID" ] || fail "no player window appeared"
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

# press KEYS... : gives the window the focus and types the keys.
press() {
  xdotool windowfocus --sync "$WID" 2>/dev/null || xdotool windowfocus "$WID"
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

# open_with_dialog PATH : opens a file through File > Open File, typing its path. Typed keys
# can go astray while the dialog is still settling (or its completer pops up), so a dialog
# still open after the Return gets the path typed afresh, up to three times.
open_with_dialog() {
  press ctrl+o
  local d try
  d=$(wait_window 'Select a media file ...')
  sleep 0.5
  for try in 1 2 3; do
    xdotool windowfocus --sync "$d" 2>/dev/null || true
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
