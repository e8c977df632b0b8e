#!/usr/bin/env bash
# Makes a Wine prefix that resembles a Chinese Windows: code page 936 from the zh_CN.UTF-8
# locale, 宋体/SimSun replaced by an installed CJK font, the file associations a Windows
# machine has for the files a launcher meets, and with TAVO_WINE_DPI a screen of that dpi. The
# stamp holds a hash of the settings, so a prefix made with older settings gets the current ones
# on its next use.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/wine-env.sh"

stamp="$WINEPREFIX/.tavo-ready"
mkdir -p "$(dirname "$WINEPREFIX")"
# One script at a time per prefix: test runs start several programs at once.
exec 9>"$WINEPREFIX.lock"
flock 9

# 宋体 by a Song (Ming) face of close metrics: its digits and Latin letters are half as wide as
# its Chinese characters, as 宋体's are, so texts measured for 宋体 fit. 微软雅黑 is a Hei face.
song="AR PL UMing CN"
hei="WenQuanYi Micro Hei"
reg="$(mktemp --suffix=.reg)"
trap 'rm -f "$reg" "$reg.u16"' EXIT
cat >"$reg" <<REG
Windows Registry Editor Version 5.00

[HKEY_CURRENT_USER\\Software\\Wine\\Fonts\\Replacements]
"宋体"="$song"
"SimSun"="$song"
"NSimSun"="$song"
"新宋体"="$song"
"微软雅黑"="$hei"
"Microsoft YaHei"="$hei"
REG

# --- File associations, as Windows 10 has them. Where Wine's own prefix already holds a class
# (exefile, cplfile, lnkfile, InternetShortcut, txtfile) its values stay; the extension keys
# that point to them, and the classes Wine lacks, are added. dllfile, batfile and cmdfile name
# imageres.dll, which Wine does not ship: their files then take the search's later steps.
# An expandable string (REG_EXPAND_SZ), as regedit writes it: UTF-16LE bytes in hex.
expand_sz() {
  printf 'hex(2):%s00,00' "$(printf '%s' "$1" | iconv -f UTF-8 -t UTF-16LE | od -An -tx1 -v |
    tr -s ' \n' ',' | sed 's/^,//')"
}
dll_icon="$(expand_sz '%SystemRoot%\System32\imageres.dll,-67')"
script_icon="$(expand_sz '%SystemRoot%\System32\imageres.dll,-68')"
mmc_open="$(expand_sz '%SystemRoot%\system32\mmc.exe "%1" %*')"
cat >>"$reg" <<REG
[HKEY_CLASSES_ROOT\\.exe]
@="exefile"
[HKEY_CLASSES_ROOT\\exefile\\DefaultIcon]
@="%1"
[HKEY_CLASSES_ROOT\\exefile\\shell\\open\\command]
@="\\"%1\\" %*"
[HKEY_CLASSES_ROOT\\.dll]
@="dllfile"
[HKEY_CLASSES_ROOT\\dllfile]
@="Application extension"
[HKEY_CLASSES_ROOT\\dllfile\\DefaultIcon]
@=$dll_icon
[HKEY_CLASSES_ROOT\\.cpl]
@="cplfile"
[HKEY_CLASSES_ROOT\\.ico]
@="icofile"
[HKEY_CLASSES_ROOT\\icofile]
@="Icon"
[HKEY_CLASSES_ROOT\\icofile\\DefaultIcon]
@="%1"
[HKEY_CLASSES_ROOT\\.cur]
@="curfile"
[HKEY_CLASSES_ROOT\\curfile]
@="Cursor"
[HKEY_CLASSES_ROOT\\curfile\\DefaultIcon]
@="%1"
[HKEY_CLASSES_ROOT\\.lnk]
@="lnkfile"
[HKEY_CLASSES_ROOT\\.url]
@="InternetShortcut"
[HKEY_CLASSES_ROOT\\.txt]
@="txtfile"
[HKEY_CLASSES_ROOT\\.bat]
@="batfile"
[HKEY_CLASSES_ROOT\\batfile]
@="Windows Batch File"
[HKEY_CLASSES_ROOT\\batfile\\DefaultIcon]
@=$script_icon
[HKEY_CLASSES_ROOT\\batfile\\shell\\open\\command]
@="\\"%1\\" %*"
[HKEY_CLASSES_ROOT\\.cmd]
@="cmdfile"
[HKEY_CLASSES_ROOT\\cmdfile]
@="Windows Command Script"
[HKEY_CLASSES_ROOT\\cmdfile\\DefaultIcon]
@=$script_icon
[HKEY_CLASSES_ROOT\\cmdfile\\shell\\open\\command]
@="\\"%1\\" %*"
[HKEY_CLASSES_ROOT\\.msc]
@="MSCFile"
[HKEY_CLASSES_ROOT\\MSCFile]
@="Microsoft Common Console Document"
[HKEY_CLASSES_ROOT\\MSCFile\\DefaultIcon]
@="%1"
[HKEY_CLASSES_ROOT\\MSCFile\\shell\\open\\command]
@=$mmc_open
REG
# --- end of the file associations.

# A screen of another dpi (TAVO_WINE_DPI, see wine-env.sh): Windows keeps the user's choice
# under Control Panel\Desktop and the display's under the current configuration's Fonts key;
# Wine reads either, so both say the same.
if [ -n "${TAVO_WINE_DPI:-}" ]; then
  cat >>"$reg" <<REG
[HKEY_CURRENT_USER\\Control Panel\\Desktop]
"LogPixels"=dword:$(printf '%08x' "$TAVO_WINE_DPI")
"Win8DpiScaling"=dword:00000001
[HKEY_CURRENT_CONFIG\\Software\\Fonts]
"LogPixels"=dword:$(printf '%08x' "$TAVO_WINE_DPI")
REG
fi

settings="$(sha256sum "$reg" | cut -c1-16)"
[ -f "$stamp" ] && [ "$(cat "$stamp")" = "$settings" ] && exit 0
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  echo "creating Wine prefix $WINEPREFIX"
  wineboot --init >/dev/null 2>&1 || true
  wineserver -w
fi
# regedit reads version-5 files as UTF-16LE with a byte-order mark.
{ printf '\xff\xfe'; iconv -f UTF-8 -t UTF-16LE "$reg"; } >"$reg.u16"
wine regedit /S "$(winepath -w "$reg.u16")" >/dev/null 2>&1
wineserver -w
echo "$settings" >"$stamp"
