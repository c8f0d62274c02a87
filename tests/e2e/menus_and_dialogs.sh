#!/usr/bin/env bash
# The menus and dialogs under a real pointer, on a Video CD image of one long track: the
# Options dialog from the File menu, closed with Esc and with Cancel; the About window from
# the Help menu, closed with its OK; the Size menu and F5/F6/F7 sizing the window, with one
# size ticked; Pause & Minimize from the Action menu; the engine's context menu from the menu
# bar and from a right click on the picture; Exit from the File menu.
# Drops are left out: xdotool cannot act as a drag-and-drop (XDND) source.
source "$(dirname "$0")/lib.sh"
work=$(mktemp -d)
on_exit 'rm -rf "$work"'
colour_image colourlong "$work" >/dev/null
use_prefs LoopPlay=0 ContinousPlay=0
# The menu bar's titles, and the items used here, counted from 0.
FILE=0 ACTION=1 SIZE=2 CONTEXT=3 HELP=4
OPTIONS=3 MINIMIZE=3 DEFAULT=0 DOUBLE=2 DEINTERLACE=4 ABOUT=2

start_player "$work/colourlong.cue"
wait_track 1
titles=$(menu_titles | wc -l)
[ "$titles" -eq 5 ] || fail "the menu bar shows $titles titles, not File, Action, Size, Context Menu and Help"
normal=$(window_size)

# File > Options; Esc closes it, and the second time a click on Cancel (1065+1710, 1920 twips).
for close in Escape Cancel; do
  menu_command $FILE $OPTIONS
  options=$(wait_shown 'Orvane Player : Options')
  focus_window "$options"
  if [ "$close" = Escape ]; then xdotool key Escape; else click_at 224 139 1 "$options"; fi
  wait_gone "$options"
  echo "Options dialog: opened from the File menu, closed with $close"
done

# Help > About; a click on its OK (4320, 945 twips) closes it.
menu_command $HELP $ABOUT
about=$(wait_message)
click_at 327 74 1 "$about"
wait_gone "$about"
echo "About window: opened from the Help menu, closed with OK"

# Size > Double 200% and Default 100% with the pointer; F6, F7 and F5 with keys.
# expect_size WHAT : the window grows (bigger), shrinks (smaller) or is the default size.
expect_size() {
  local size
  for _ in $(seq 1 50); do
    size=$(window_size)
    case $1 in
      bigger) [ "${size%x*}" -gt "${normal%x*}" ] && [ "${size#*x}" -gt "${normal#*x}" ] && return 0 ;;
      smaller) [ "${size%x*}" -lt "${normal%x*}" ] && [ "${size#*x}" -lt "${normal#*x}" ] && return 0 ;;
      default) [ "$size" = "$normal" ] && return 0 ;;
    esac
    sleep 0.1
  done
  fail "$2: the window is $size, expected $1 than/as the default $normal"
}
# ticked ITEM : the Size menu, opened with the pointer, ticks that item alone among the
# sizes, and Deinterlace (on from the start) below them.
ticked() {
  local menu marks
  menu=$(open_menu $SIZE)
  sleep 0.2
  marks=$(checked_items "$menu" | tr '\n' ' ')
  xdotool key Escape
  wait_gone "$menu"
  [ "$marks" = "$1 $DEINTERLACE " ] ||
    fail "the Size menu ticks items '$marks', expected $1 and $DEINTERLACE alone"
}
menu_command $SIZE $DOUBLE
expect_size bigger "Size > Double 200%"
ticked $DOUBLE
menu_command $SIZE $DEFAULT
expect_size default "Size > Default 100%"
ticked $DEFAULT
for key in F6:smaller F7:bigger F5:default; do
  press "${key%:*}"
  expect_size "${key#*:}" "${key%:*}"
done
echo "sizes: Size menu and F5/F6/F7 fit the window"

# Action > Pause & Minimize: the window manager shows the player minimised.
menu_command $ACTION $MINIMIZE
wait_minimised "Pause & Minimize"
focus_window "$WID"
expect_size default "restored after Pause & Minimize"
echo "Pause & Minimize: minimised"

# The engine's context menu: from the menu bar's Context Menu, and a right click on the picture.
for how in menu-bar right-click; do
  if [ "$how" = menu-bar ]; then
    menu=$(open_menu $CONTEXT)
  else
    p=$(picture_point)
    click_at ${p% *} ${p#* } 3
    menu=$(popup_menu)
  fi
  xdotool key Escape
  wait_gone "$menu"
  echo "context menu: shown by $how"
done

# File > Exit with the pointer ends the player with code 0.
menu=$(open_menu $FILE)
sleep 0.2
last=$(menu_items "$menu" | tail -n1)
click_at 40 "$last" 1 "$menu"
expect_exit 5
echo "menus_and_dialogs: ok"
