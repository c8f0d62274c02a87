#!/usr/bin/env bash
# Continuous play runs through a twelve-track Video CD image by itself: each track's colour
# comes on screen in turn, none left out, up to the twelfth. Twenty starts in a row, each
# ended with Ctrl+X, so a run that stalls between two tracks now and then is caught
# (ORVANE_E2E_RUNS sets fewer for the slower sanitizer build).
source "$(dirname "$0")/lib.sh"
work=$(mktemp -d)
on_exit 'rm -rf "$work"'
image=$(colour_image colour12 "$work")
last=$(track_caption "$image" 12)
use_prefs ContinousPlay=1 LoopPlay=0

for run in $(seq 1 "${ORVANE_E2E_RUNS:-20}"); do
  start_player "$image"
  # The tracks seen, each once in the order seen, until the twelfth shows.
  # A track on screen longer than 20 s (forty times its length) counts as a stall.
  seen=()
  deadline=$((SECONDS + 20))
  while :; do
    track=$(track_on_screen)
    if [ "$track" != 0 ] && { [ ${#seen[@]} -eq 0 ] || [ "${seen[-1]}" != "$track" ]; }; then
      seen+=("$track")
      deadline=$((SECONDS + 20))
    fi
    [ "$track" = 12 ] && break
    [ $SECONDS -le "$deadline" ] ||
      fail "run $run: playback stalled before track 12; tracks seen: ${seen[*]}; title '$(title)'"
    sleep 0.05
  done
  [ "${seen[*]}" = "$(seq -s ' ' 1 12)" ] || fail "run $run: the tracks showed in the order ${seen[*]}"
  wait_title "$last"
  echo "run $run: tracks ${seen[*]}"
  press ctrl+x
  expect_exit 5
done
echo "continuous_play: ok"
