#!/usr/bin/env bash
# Continuous play runs through a twelve-track Video CD image by itself: each track's colour
# comes on screen in turn, none left out, up to the twelfth (the picture filmed, since each
# half-second track follows the last without a pause). Twenty starts in a row, each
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
  # The picture is filmed from the first track seen on (the first or the second: each lasts
  # half a second) until the twelfth's caption shows, which it must within 20 s, so a run
  # that stalls fails. The tracks seen are the film's runs of colour, black and other
  # colours left out.
  deadline=$((SECONDS + 20))
  while first=$(track_on_screen) && [ "$first" = 0 ]; do
    [ $SECONDS -le $deadline ] || fail "run $run: no track's colour came on screen"
    sleep 0.05
  done
  [ "$first" -le 2 ] || fail "run $run: the first track seen is track $first"
  p=$(screen_point "$WID")
  film ${p% *} ${p#* } "$work/film.nut"
  wait_title "$last"
  sleep 0.3
  stop_film
  seen=($(film_runs "$work/film.nut" | tr ' ' '\n' | cut -d: -f1 | grep -v -x -e 0 -e x | uniq))
  { [ "${seen[0]:-}" = "$first" ] || [ "${seen[0]:-}" = $((first + 1)) ]; } ||
    fail "run $run: track $first was on screen, but the film begins at track ${seen[0]:-none}"
  [ "${seen[*]}" = "$(seq -s ' ' "${seen[0]}" 12)" ] || fail "run $run: the tracks showed in the order ${seen[*]}"
  echo "run $run: tracks ${seen[*]}"
  press ctrl+x
  expect_exit 5
done
echo "continuous_play: ok"
