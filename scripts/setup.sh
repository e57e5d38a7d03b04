#!/usr/bin/env bash
# Installs the Debian packages Lumenta builds and runs with, when they are missing.
# Safe to run again; uses sudo when not run as root.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev libmobi-dev qt6-l10n-tools qt6-tools-dev
  clang libclang-rt-14-dev
  fonts-dejavu-core culmus fonts-sil-ezra
  xvfb xauth xdotool x11-utils x11-xkb-utils openbox
  weston qt6-wayland
  desktop-file-utils appstream dpkg-dev
  libpcre2-dev
  python3-icalendar
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  echo "==> All build packages are installed"
  exit 0
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "Please run as root or install sudo" >&2; exit 1; }
  sudo="sudo"
fi
echo "==> Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update
$sudo apt-get install -y --no-install-recommends "${missing[@]}"
