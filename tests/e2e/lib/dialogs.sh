# Part of the end-to-end tests' shared steps (tests/e2e/lib.sh sources it): message boxes, the window manager's view of the window, and menus.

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
