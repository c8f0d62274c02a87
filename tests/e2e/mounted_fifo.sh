#!/usr/bin/env bash
# A disc's files on a mounted drive whose menu file VCD/INFO.VCD is a FIFO, then a link to
# one, and (the first time) whose track 3 is a FIFO too: nothing ever writes to them, so a
# player that opened one to read would wait for ever. The player refuses them as it reads
# the drive: the strip lists the tracks that are files, the tracks play, the title follows,
# and the Action menu, which asks the drive for its menus whenever it opens, opens and
# closes at once. The mount is made in a private mount namespace, which needs root.
if [ -z "${E2E_MOUNT_NAMESPACE:-}" ]; then
  [ "$(id -u)" -eq 0 ] || { echo "SKIP: mounting a drive needs root" >&2; exit 77; }
  unshare -m --propagation private true 2>/dev/null ||
    { echo "SKIP: no private mount namespace can be made here (unshare -m)" >&2; exit 77; }
  E2E_MOUNT_NAMESPACE=1 exec unshare -m --propagation private bash "$0" "$@"
fi
source "$(dirname "$0")/lib.sh"
work=$(mktemp -d)
drive="$work/VideoDisc"
on_exit 'umount -l "$drive" 2>/dev/null; rm -rf "$work"'
use_prefs UseDrive="$drive" ContinousPlay=0 LoopPlay=0
tracks="Orvane Player : $(printf '%s' "$drive" | tr '[:upper:]' '[:lower:]')/mpegav"
cp "$ORVANE_MEDIA_DIR/clip.mpg" "$work/clip.mpg"

# one_drive HOW SLOTS : the drive's copy with INFO.VCD made HOW (fifo, link), played.
one_drive() {
  rm -rf "$work/copy"
  mkdir -p "$work/copy/VCD" "$drive"
  cp -r "$ORVANE_MEDIA_DIR/colourcopy/MPEGAV" "$work/copy/"
  if [ "$1" = fifo ]; then
    mkfifo "$work/copy/VCD/INFO.VCD"
    rm "$work/copy/MPEGAV/AVSEQ03.DAT"
    mkfifo "$work/copy/MPEGAV/AVSEQ03.DAT"
  else
    mkfifo "$work/copy/pipe"
    ln -s ../pipe "$work/copy/VCD/INFO.VCD"
  fi
  mount --bind "$work/copy" "$drive" || fail "could not bind the copy at $drive"
  mounted=$(awk -v p="$drive" '$2 == p {print $1, $3}' /proc/self/mounts)
  # The player lists the mounts of local disks as drives; a folder bound from anything else
  # (a container's overlay, say) is no drive to it.
  [[ $mounted == /dev/* ]] || skip "the copy's file system ($mounted) is no local disk here"

  start_player "$work/clip.mpg"
  wait_slots "$2"
  # Play Video CD once the clip's end lets it work; each change of what plays asks the drive
  # for its menus.
  for _ in $(seq 1 40); do
    press ctrl+v
    sleep 0.5
    [ "$(title)" = "$tracks/avseq01.dat" ] && break
  done
  wait_title "$tracks/avseq01.dat"
  wait_track 1
  for _ in 1 2 3; do
    menu=$(open_menu 1)
    xdotool key Escape
    wait_gone "$menu"
  done
  wait_slots "$2"
  press_slot 1 1
  wait_title "$tracks/avseq02.dat"
  wait_track 2
  press ctrl+x
  expect_exit 5
  umount "$drive"
  echo "INFO.VCD as a $1: the player answers"
}

one_drive fifo 2
one_drive link 3
echo "mounted_fifo: ok"
