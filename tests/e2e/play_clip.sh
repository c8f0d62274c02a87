#!/usr/bin/env bash
# The player plays a clip named on the command line: the picture moves, F7 and F6 refit
# the window, Ctrl+X ends the program cleanly.
source "$(dirname "$0")/lib.sh"
work=$(mktemp -d)
on_exit 'rm -rf "$work"'
mkdir -p "$work/Some Folder"
cp "$ORVANE_MEDIA_DIR/wide.mpg" "$work/Some Folder/Clip.mpg"
clip="$work/Some Folder/Clip.mpg"

start_player "$clip"
lower=$(printf '%s' "$clip" | tr '[:upper:]' '[:lower:]')
wait_title "Orvane Player : $lower"

sleep 0.5
shot "$work/a.png"
sleep 1
shot "$work/b.png"
differ "$work/a.png" "$work/b.png" || fail "the picture does not move"

normal=$(window_size)
press F7
sleep 1
double=$(window_size)
press F6
sleep 1
half=$(window_size)
echo "sizes: default $normal, double $double, half $half"
[ "${double%x*}" -gt "${normal%x*}" ] && [ "${double#*x}" -gt "${normal#*x}" ] || fail "F7 did not enlarge"
[ "${half%x*}" -lt "${normal%x*}" ] && [ "${half#*x}" -lt "${normal#*x}" ] || fail "F6 did not shrink"

mapfile -t procs < <(player_processes)
press ctrl+x
expect_exit 2
expect_gone "${procs[@]}"
echo "play_clip: ok"
