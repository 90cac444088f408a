#!/usr/bin/env bash
# Installs the Debian packages Talvoris needs to build, run and test.
# The one list of packages; the README commands and CI both call this script.
set -euo pipefail

PACKAGES=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite libqt6sql6-psql postgresql libgl-dev qt6-tools-dev qt6-l10n-tools qt6-qpa-plugins qt6-translations-l10n
  mdbtools mdbtools-dev libglib2.0-dev libsqlite3-dev
  libzip-dev zlib1g-dev libicu-dev
  coinor-libcbc-dev
  fonts-noto-core fonts-dejavu-core
  xvfb xauth
  libxml2-utils poppler-utils python3 python3-icalendar
  desktop-file-utils appstream dpkg-dev file
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update
$SUDO apt-get install -y --no-install-recommends "${missing[@]}"
