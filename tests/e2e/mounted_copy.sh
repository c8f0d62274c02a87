#!/usr/bin/env bash
# A Video CD's files copied onto an ordinary disk keep the disc's capitals (MPEGAV/AVSEQ01.DAT).
# Mounted as a drive of their own and chosen in the preferences, the strip lists their
# tracks, Play Video CD (Ctrl+V) plays the first, and a click on slot 2 plays track 2.
# The mount is made in a private mount namespace, which needs root.
if [ -z "${E2E_MOUNT_NAMESPACE:-}" ]; then
  [ "$(id -u)" -eq 0 ] || { echo "SKIP: mounting a drive needs root" >&2; exit 77; }
  unshare -m --propagation private true 2>/dev/null ||
    { echo "SKIP: no private mount namespace can be made here (unshare -m)" >&2; exit 77; }
  E2E_MOUNT_NAMESPACE=1 exec unshare -m --propagation private bash "$0" "$@"
fi
source "$(dirname "$0")/lib.sh"
work=$(mktemp -d)
drive="$work/VideoDisc"
on_exit 'umount "$drive" 2>/dev/null; rm -rf "$work"'
mkdir -p "$work/copy" "$drive"
cp -r "$ORVANE_MEDIA_DIR/colourcopy/MPEGAV" "$work/copy/"
mount --bind "$work/copy" "$drive" || fail "could not bind the copy at $drive"
mounted=$(awk -v p="$drive" '$2 == p {print $1, $3}' /proc/self/mounts)
echo "mounted: $drive from $mounted"
# The player lists the mounts of local disks as drives; a folder bound from anything else
# (a container's overlay, say) is no drive to it.
[[ $mounted == /dev/* ]] || skip "the copy's file system ($mounted) is no local disk here"

use_prefs UseDrive="$drive" ContinousPlay=0 LoopPlay=0
tracks="Orvane Player : $(printf '%s' "$drive" | tr '[:upper:]' '[:lower:]')/mpegav"
# A clip named on the command line plays first; the strip lists the drive's tracks already.
cp "$ORVANE_MEDIA_DIR/clip.mpg" "$work/clip.mpg"
start_player "$work/clip.mpg"
wait_slots 3
# Without a CD-ROM drive Play Video CD is offered once playback has stopped: Ctrl+V, again
# until the clip's end has let it work, plays the first track.
for _ in $(seq 1 40); do
  press ctrl+v
  sleep 0.5
  [ "$(title)" = "$tracks/avseq01.dat" ] && break
done
wait_title "$tracks/avseq01.dat"
wait_slots 3
wait_track 1
press_slot 1 1
wait_title "$tracks/avseq02.dat"
wait_track 2
press ctrl+x
expect_exit 5
echo "mounted_copy: ok"
