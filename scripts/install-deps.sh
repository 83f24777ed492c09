#!/usr/bin/env bash
# Installs every Debian package the project needs. Safe to run again: it only
# installs what is missing, and refreshes the package lists once per run.
set -euo pipefail

packages=(
  build-essential g++ cmake ninja-build pkg-config git clang clang-format
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev
  libfribidi-dev libunibreak-dev libthai-dev
  libbox2d-dev nlohmann-json3-dev libpugixml-dev libsqlite3-dev
  libcairo2-dev libjpeg-dev espeak-ng lame sox
  libgtest-dev libgmock-dev googletest libbenchmark-dev libclang-rt-14-dev
  fonts-roboto fonts-dejavu-core fonts-noto-core fonts-wqy-microhei
  xvfb python3 libx11-6 libxtst6 x11-utils
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: every package is already installed"
  exit 0
fi

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "install-deps: run as root or install sudo" >&2; exit 1; }
  sudo_cmd=(sudo)
fi

echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
