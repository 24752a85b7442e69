#!/usr/bin/env bash
# The first process inside the sandbox: inside.sh own|caller SCREENSHOT COMMAND...
set -eu
display=$1 screenshot=$2
shift 2

if [[ $display == own ]]; then
  mkdir -m 1777 /tmp/.X11-unix
  read -r number < <(Xvfb -displayfd 1 -screen 0 1400x1050x24 -nolisten tcp -noreset 2>/dev/null)
  export DISPLAY=:$number
else
  (until [[ -e /tmp/box/stop ]]; do sleep 0.5; done && wineserver -k) &
fi

if [[ $1 == *.exe ]]; then
  cd "$WINEPREFIX/drive_c"
  set -- wine "$@"
fi

status=0
if [[ -n $screenshot ]]; then
  "$@" &
  sleep "$SHOT_DELAY"
  import -window root -trim "$WINEPREFIX/drive_c/Shots/$screenshot.png"
else
  "$@" || status=$?
  [[ $display == own ]] || wineserver -w
fi
# Ending the server in good order is what saves the registry of a lasting prefix.
wineserver -k 2>/dev/null || true
exit $status
