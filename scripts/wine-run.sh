#!/usr/bin/env bash
# Runs a Windows program under Wine in the project's prefix, on a display (a private Xvfb when
# there is none). Usage: wine-run.sh PROGRAM.exe [ARGS...]   (exit code is the program's)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/wine-env.sh"
"$here/wine-prefix.sh"
exec "$here/with-display.sh" wine "$@"
