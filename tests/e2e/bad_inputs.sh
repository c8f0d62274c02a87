#!/usr/bin/env bash
# Bad inputs end in a message or in playback, the player keeps working (a good clip opened
# afterwards plays, Ctrl+X ends it with code 0), and no stored preference is lost:
#  - broken files of every type the open dialog offers: random bytes, cut short, empty,
#    text under a media name;
#  - a Video CD image cut short in the middle of a track, and one removed while it plays;
#  - a preferences folder that cannot be written;
#  - a hive of a thousand keys, some with values of 100 KB, that the player saves into.
source "$(dirname "$0")/lib.sh"
work=$(mktemp -d)
on_exit 'chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"'
hive="$E2E_CONFIG/orvane-player/user.reg"
good="$work/Good Clip.mpg"
cp "$ORVANE_MEDIA_DIR/clip.mpg" "$good"
lower() { printf '%s' "$1" | tr '[:upper:]' '[:lower:]'; }

# The values of a hive, one "[key] value" line each, continuation lines joined and hex data
# without its wrapping, sorted: two hives hold the same values when these lines are equal.
hive_values() {
  perl -ne '
    s/\r?\n$//;
    if ($cont ne "") { s/^\s+//; $_ = $cont . $_; $cont = "" }
    if (/\\$/) { chop; $cont = $_; next }
    if (/^\[(.*)\]$/) { $key = $1; next }
    next unless /^(".*"|@)=/;
    s/\s+//g if /=hex/;
    print "[$key] $_\n";' "$1" | LC_ALL=C sort
}

# Each preference stored before a case is still stored after it.
prefs_before=$work/prefs.before
remember_prefs() { hive_values "$hive" >"$prefs_before"; }
check_prefs() {
  local lost
  lost=$(hive_values "$hive" | LC_ALL=C comm -23 "$prefs_before" -)
  [ -z "$lost" ] || fail "$1: stored preferences were lost: $lost"
}

# outcome PATH SECONDS : waits for a message box or for PATH to play; prints which, or
# "ended" when the player is gone, or "none".
outcome() {
  local want deadline=$((SECONDS + $2))
  want="Orvane Player : $(lower "$1")"
  while [ $SECONDS -le "$deadline" ]; do
    kill -0 "$PLAYER_PID" 2>/dev/null || { echo ended; return; }
    [ -n "$(message_window)" ] && { echo message; return; }
    [ "$(title)" = "$want" ] && { echo playback; return; }
    sleep 0.1
  done
  echo none
}

# still_works LABEL : a good clip opened through the open dialog plays, Ctrl+X ends the
# player with code 0, and no stored preference was lost.
still_works() {
  open_with_dialog "$good"
  wait_title "Orvane Player : $(lower "$good")"
  press ctrl+x
  expect_exit 5
  check_prefs "$1"
}

# --- broken files of each type the open dialog offers ---
use_prefs LoopPlay=0 ContinousPlay=1
remember_prefs
ffmpeg -hide_banner -loglevel error -f lavfi -i sine=frequency=440:duration=2 "$work/tone.mp3"
source_of() {
  case $1 in
    dat | mpg | mpeg) echo "$ORVANE_MEDIA_DIR/clip.mpg" ;;
    avi) echo "$ORVANE_MEDIA_DIR/clip.avi" ;;
    qt | mov | mp4) echo "$ORVANE_MEDIA_DIR/clip.mp4" ;;
    mp3) echo "$work/tone.mp3" ;;
  esac
}
n=0
for ext in dat mpg mpeg mp3 avi qt mov mp4; do
  for kind in random cut empty text; do
    n=$((n + 1))
    file="$work/Broken $kind.$ext"
    case $kind in
      random) perl -e 'srand($ARGV[0]); print chr(int(rand(256))) for 1 .. 65536' "$n" >"$file" ;;
      cut) src=$(source_of "$ext"); head -c $(($(stat -c %s "$src") * 2 / 5)) "$src" >"$file" ;;
      empty) : >"$file" ;;
      text) printf 'This is a letter, not a film.\nRegards\n' >"$file" ;;
    esac
    start_player "$file"
    result=$(outcome "$file" 20)
    echo "$kind .$ext: $result"
    case $kind:$result in
      *:message | random:playback | cut:playback) ;;
      *:playback) fail "$kind .$ext: played without a message" ;;
      *) fail "$kind .$ext: $result, neither a message nor playback" ;;
    esac
    [ "$result" = playback ] && sleep 1 # a fault found while playing shows a message too
    dismiss_messages
    still_works "$kind .$ext"
  done
done

# --- a Video CD image cut short in the middle of its first track ---
mkdir "$work/cut"
cp "$ORVANE_MEDIA_DIR/vcd3.cue" "$work/cut/"
head -c $((600 * 2352)) "$ORVANE_MEDIA_DIR/vcd3.bin" >"$work/cut/vcd3.bin"
start_player "$work/cut/vcd3.cue"
wait_title "Orvane Player : $(lower "$work/cut/vcd3.cue")/mpegav/avseq01.dat"
result=$(outcome "$work/cut/vcd3.cue" 20)
[ "$result" = message ] || fail "image cut short: $result, not a message"
dismiss_messages
still_works "image cut short"

# --- a Video CD image removed while it plays ---
mkdir "$work/gone"
cp "$ORVANE_MEDIA_DIR/vcd3.cue" "$ORVANE_MEDIA_DIR/vcd3.bin" "$work/gone/"
start_player "$work/gone/vcd3.cue"
wait_title "Orvane Player : $(lower "$work/gone/vcd3.cue")/mpegav/avseq01.dat"
rm "$work/gone/vcd3.bin" "$work/gone/vcd3.cue"
result=$(outcome "$work/gone/vcd3.cue" 20)
[ "$result" = message ] || fail "image removed: $result, not a message"
dismiss_messages
still_works "image removed"

# --- a preferences folder that cannot be written ---
# root writes anywhere, so root runs the player as nobody, who may read but not write it.
ro="$work/readonly"
mkdir -p "$ro/orvane-player"
cp "$hive" "$ro/orvane-player/user.reg"
before=$(md5sum <"$ro/orvane-player/user.reg")
chmod -R a-w "$ro"
chmod a+rx "$work"
if [ "$(id -u)" -eq 0 ]; then
  cp "$XAUTHORITY" "$work/xauth"
  chmod a+r "$work/xauth"
  XDG_CONFIG_HOME="$ro" XAUTHORITY="$work/xauth" HOME="$work" ORVANE_BINARY=setpriv \
    start_player --reuid=65534 --regid=65534 --clear-groups "$ORVANE_BINARY" "$good"
else
  XDG_CONFIG_HOME="$ro" start_player "$good"
fi
wait_title "Orvane Player : $(lower "$good")"
[ -z "$(message_window)" ] || fail "a message about the preferences folder"
press ctrl+x
expect_exit 5
[ "$(md5sum <"$ro/orvane-player/user.reg")" = "$before" ] || fail "the read-only hive changed"
[ "$(ls -A "$ro/orvane-player")" = user.reg ] || fail "files appeared in the read-only folder"

# --- a hive of a thousand keys with long values, saved into by the Options dialog ---
perl -e '
  my $text = join "", map { chr(65 + $_ % 26) } 1 .. 102400;
  my $hex = join ",", map { sprintf "%02x", $_ % 256 } 1 .. 102400;
  print "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Orvane Player\\Preferences]\n";
  print "\"ShowAboutWindow\"=\"1\"\n\"AutoPlay\"=\"0\"\n\"LoopPlay\"=\"1\"\n\n";
  for my $k (1 .. 1000) {
    printf "[HKEY_CURRENT_USER\\Software\\Bulk\\Key%04d]\n\"Name\"=\"value %d\"\n", $k, $k;
    print "\"Text\"=\"$text\"\n" if $k % 100 == 0;
    print "\"Data\"=hex:$hex\n" if $k % 250 == 0;
    print "\n";
  }' >"$hive"
remember_prefs
[ "$(grep -c '^\[HKEY_CURRENT_USER\\Software\\Bulk\\Key' "$hive")" -eq 1000 ] || fail "the big hive was not made"
start_player
sleep 1
press alt+f # File > Options
sleep 0.5
xdotool key Down
sleep 0.3
xdotool key Return
options=$(wait_window 'Orvane Player : Options')
focus_window "$options"
xdotool key Return
for _ in $(seq 1 100); do grep -q '^"UseDrive"=' "$hive" && break; sleep 0.1; done
grep -q '^"UseDrive"=' "$hive" || fail "the Options dialog saved nothing"
check_prefs "big hive"
[ "$(grep -c '^\[HKEY_CURRENT_USER\\Software\\Bulk\\Key' "$hive")" -eq 1000 ] || fail "keys of the big hive were lost"
press ctrl+x
expect_exit 5
echo "bad_inputs: ok"
