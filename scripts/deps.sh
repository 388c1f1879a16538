#!/usr/bin/env bash
# Installs the Debian packages the build, the tools and the tests need, when any is missing.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build ccache clang-14 libclang-rt-14-dev lld-14 pkg-config python3
  libsdl2-dev libgl1-mesa-dev libglu1-mesa-dev libgl1-mesa-dri mesa-utils
  libfreetype-dev libfontconfig-dev fonts-nanum fonts-dejavu-core
  libjpeg62-turbo-dev libcrypto++-dev libsqlite3-dev
  libopenal-dev libopenal1 libmpg123-dev libvorbis-dev libmp3lame-dev libcurl4-openssl-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  xvfb xauth xdotool imagemagick x11-utils
  xfonts-base  # the core X fonts that SDL's message box on X11 draws with
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "deps: installing ${missing[*]}"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
