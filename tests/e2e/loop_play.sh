#!/usr/bin/env bash
# Loop play replays a file again and again; without it the picture stands still at the end.
source "$(dirname "$0")/lib.sh"
work=$(mktemp -d)
on_exit 'rm -rf "$work"'
cp "$ORVANE_MEDIA_DIR/clip.mpg" "$work/Loop.mpg"
clip="$work/Loop.mpg"
lower=$(printf '%s' "$clip" | tr '[:upper:]' '[:lower:]')

use_prefs LoopPlay=1 ContinousPlay=1
start_player "$clip"
wait_title "Orvane Player : $lower"
sleep 10
shot "$work/a.png"
sleep 0.7
shot "$work/b.png"
differ "$work/a.png" "$work/b.png" || fail "the clip does not play again after its end"
press ctrl+x
expect_exit 3

use_prefs LoopPlay=0 ContinousPlay=1
start_player "$clip"
wait_title "Orvane Player : $lower"
sleep 4
shot "$work/c.png"
sleep 1
shot "$work/d.png"
differ "$work/c.png" "$work/d.png" && fail "the picture still moves after the end without loop play"
press ctrl+x
expect_exit 3
echo "loop_play: ok"
