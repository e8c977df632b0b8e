# Sourced by the Wine scripts: where the prefix lives and how Wine is run.
repo_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export WINEPREFIX="${TAVO_WINEPREFIX:-$repo_root/build/wineprefix}"
# TAVO_WINE_DPI (such as 144 or 192) names a screen of that many dots per inch. Such a screen
# gets a prefix of its own beside the usual one, so the usual prefix never changes its dpi
# under a program that runs in it.
if [ -n "${TAVO_WINE_DPI:-}" ]; then
  [[ "$TAVO_WINE_DPI" =~ ^[1-9][0-9]{1,2}$ ]] || { echo "TAVO_WINE_DPI: not a dpi" >&2; exit 1; }
  export WINEPREFIX="$WINEPREFIX-dpi$TAVO_WINE_DPI"
fi
export WINEARCH=win64
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
export LANG=zh_CN.UTF-8
export LC_ALL=zh_CN.UTF-8
