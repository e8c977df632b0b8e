#!/usr/bin/env bash
# Runs a command with an X display. When DISPLAY is unset it starts a private Xvfb (which picks
# a free display number itself) and ends it afterwards; a display it did not start is left alone.
# TAVO_SCREEN sets the private screen's size (WIDTHxHEIGHT, 1280x1024 unless set).
# Usage: with-display.sh COMMAND [ARGS...]   (exit code is the command's)
set -euo pipefail

if [ -n "${DISPLAY:-}" ]; then
  exec "$@"
fi

screen="${TAVO_SCREEN:-1280x1024}"
[[ "$screen" =~ ^[1-9][0-9]{2,4}x[1-9][0-9]{2,4}$ ]] || { echo "TAVO_SCREEN: not WxH" >&2; exit 1; }
fifo="$(mktemp -u)"
mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
xvfb_pid=$!
cleanup() {
  kill "$xvfb_pid" 2>/dev/null || true
  wait "$xvfb_pid" 2>/dev/null || true
  rm -f "$fifo"
}
trap cleanup EXIT
read -r -t 20 number <"$fifo" || { echo "with-display: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$number"
set +e
"$@"
status=$?
set -e
exit "$status"
