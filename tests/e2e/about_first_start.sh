#!/usr/bin/env bash
# The first start shows the About window with its box checked; Enter stores the choice and
# the next start goes straight to the player. Unchecking the box brings it back.
source "$(dirname "$0")/lib.sh"
rm -rf "$E2E_CONFIG/orvane-player"
hive="$E2E_CONFIG/orvane-player/user.reg"

# The visible window whose title is exactly the product name (the main window's has more).
about_shown() {
  local w
  for w in $(xdotool search --all --onlyvisible --pid "$PLAYER_PID" --name 'Orvane Player' 2>/dev/null); do
    [ "$(xdotool getwindowname "$w")" = "Orvane Player" ] && { echo "$w"; return; }
  done
}

start_player
for _ in $(seq 1 50); do [ -n "$(about_shown)" ] && break; sleep 0.1; done
about=$(about_shown)
[ -n "$about" ] || fail "no About window at the first start"
focus_window "$about"
xdotool key Return
for _ in $(seq 1 50); do grep -q '"ShowAboutWindow"="1"' "$hive" 2>/dev/null && break; sleep 0.1; done
grep -q '"ShowAboutWindow"="1"' "$hive" || fail "Enter did not store ShowAboutWindow=1"
press ctrl+x
expect_exit 3

start_player
sleep 1.5
[ -z "$(about_shown)" ] || fail "the About window showed again"
press ctrl+x
expect_exit 3
echo "about_first_start: ok"
