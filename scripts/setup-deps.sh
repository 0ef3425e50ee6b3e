#!/usr/bin/env bash
# Installs every Debian package needed to build, run and test Morvantile.
# Safe to run again: packages already present are skipped.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config clang-format ccache
  qt6-base-dev qt6-base-dev-tools libqt6svg6
  qt6-image-formats-plugins qt6-qpa-plugins libjpeg-dev
  libical-dev
  libgl-dev libvulkan-dev libxkbcommon-dev
  fonts-dejavu-core
  qt6-translations-l10n
  poppler-utils libtiff-tools
  cups printer-driver-cups-pdf
  xvfb openbox x11-apps
  desktop-file-utils xdg-utils shared-mime-info appstream libglib2.0-bin
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
