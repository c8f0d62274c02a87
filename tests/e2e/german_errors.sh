#!/usr/bin/env bash
# An unplayable file under a German desktop: the message is German through and through,
# the engine's own error named in German too, and what the decoder said in English is kept
# for the message's details.
source "$(dirname "$0")/lib.sh"
export LANG=de_DE.UTF-8 LANGUAGE=de
start_player "$ORVANE_MEDIA_DIR/random.mpg"
box=$(wait_message)
text=$(message_text "$box")
echo "message: $text"
case "$text" in
  "Fehler : "*"Die Datei 'random.mpg' konnte nicht abgespielt werden"*) ;;
  *) fail "the message is not German: $text" ;;
esac
for english in "unrecognized file format" "loading failed" "no audio or video data played" \
  "could not be played"; do
  case "$text" in *"$english"*) fail "English in the German message: $text" ;; esac
done
echo "german_errors: ok"
