#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing the player need,
# skipping the download when every one of them is there already.
set -euo pipefail
packages=(
  build-essential cmake pkg-config clang-format ccache
  qt6-base-dev libqt6opengl6-dev libgl-dev libgl1-mesa-dri
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  libmpv-dev libavformat-dev libavcodec-dev libavutil-dev
  libcdio-dev libiso9660-dev libxcb1-dev libxcb-shm0-dev
  ffmpeg vcdimager xvfb xauth xdotool imagemagick x11-utils desktop-file-utils
  appstream dbus-daemon dbus-bin libglib2.0-bin
  openbox xclip procps util-linux python3
  clang libclang-rt-14-dev
  dpkg-dev fakeroot file lintian
  # Chinese and Thai text in the translated windows (tests measure it in these fonts)
  fonts-noto-cjk fonts-thai-tlwg
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
