#!/usr/bin/env bash
# Installs every Debian package the build, the tests and `make run` need.
# Idempotent and quiet: when everything is present it only asks dpkg and returns.
set -euo pipefail

packages=(
  cmake ninja-build make g++ python3
  mingw-w64 g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
  zlib1g-dev
  googletest libgtest-dev libbenchmark-dev
  clang libfuzzer-14-dev libclang-rt-14-dev
  wine wine64 xvfb xauth x11-utils xdotool imagemagick
  fonts-wqy-microhei fonts-arphic-uming locales icoutils nsis unicode-data
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if ((${#missing[@]})); then
  echo "installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" = 0 ] || sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# The Chinese locale gives Wine the ANSI code page 936.
if ! locale -a 2>/dev/null | grep -qi '^zh_CN\.utf-\?8$'; then
  sudo_cmd=()
  [ "$(id -u)" = 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" localedef -i zh_CN -f UTF-8 zh_CN.UTF-8
fi
