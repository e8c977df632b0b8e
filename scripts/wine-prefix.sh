#!/usr/bin/env bash
# Creates, once, a Wine prefix that resembles a Chinese Windows: code page 936 from the
# zh_CN.UTF-8 locale, and 宋体/SimSun replaced by an installed CJK font.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/wine-env.sh"

stamp="$WINEPREFIX/.tavo-ready"
[ -f "$stamp" ] && exit 0

mkdir -p "$(dirname "$WINEPREFIX")"
echo "creating Wine prefix $WINEPREFIX"
wineboot --init >/dev/null 2>&1 || true
wineserver -w

font="WenQuanYi Micro Hei"
reg="$(mktemp --suffix=.reg)"
trap 'rm -f "$reg" "$reg.u16"' EXIT
cat >"$reg" <<REG
Windows Registry Editor Version 5.00

[HKEY_CURRENT_USER\\Software\\Wine\\Fonts\\Replacements]
"宋体"="$font"
"SimSun"="$font"
"NSimSun"="$font"
"新宋体"="$font"
"微软雅黑"="$font"
"Microsoft YaHei"="$font"
REG
# regedit reads version-5 files as UTF-16LE with a byte-order mark.
{ printf '\xff\xfe'; iconv -f UTF-8 -t UTF-16LE "$reg"; } >"$reg.u16"
wine regedit /S "$(winepath -w "$reg.u16")" >/dev/null 2>&1
wineserver -w
touch "$stamp"
