#!/usr/bin/env bash
# Starts tavo.exe under Wine. With a display it simply runs; without one it runs on a private
# Xvfb, saves a screenshot to build/tavo-run.png after a few seconds and closes the program.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/wine-env.sh"
"$here/wine-prefix.sh"
exe="$(realpath "$1")"

if [ -n "${DISPLAY:-}" ]; then
  exec wine "$exe"
fi

shot="$repo_root/build/tavo-run.png"
"$here/with-display.sh" bash -c '
  wine "$1" & pid=$!
  for _ in $(seq 100); do
    xdotool search --name "Tavo" >/dev/null 2>&1 && break
    sleep 0.2
  done
  sleep 3
  import -window root "$2"
  echo "screenshot: $2"
  wine "$3" close "Tavo菜单工具 vs 1.3" || kill "$pid"
  wait "$pid"; echo "tavo.exe exited with code $?"
' _ "$exe" "$shot" "$repo_root/build/win/tests/e2e/tavo-e2e-helper.exe"
