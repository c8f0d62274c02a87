#!/usr/bin/env bash
# with_wm.sh COMMAND... : runs the command on this X display under a window manager
# (openbox), which activates and focuses windows as a desktop does; ends with its status.
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
for _ in $(seq 1 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done
"$@"
status=$?
kill "$wm" 2>/dev/null
wait "$wm" 2>/dev/null
exit "$status"
