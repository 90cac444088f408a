#!/usr/bin/env bash
# Installs the Debian packages Talvoris needs: to build and run the program
# (scripts/run.sh), and with --tests to run its tests as well
# (scripts/test.sh, CI). The one list of packages: the README commands and
# CI both call this script.
set -euo pipefail

PROGRAM=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite libqt6sql6-psql libgl-dev qt6-tools-dev qt6-l10n-tools qt6-qpa-plugins qt6-translations-l10n
  mdbtools mdbtools-dev libglib2.0-dev libsqlite3-dev
  libzip-dev zlib1g-dev libicu-dev
  coinor-libcbc-dev
  fonts-noto-core fonts-dejavu-core
)
# The tests' own: a PostgreSQL server they start themselves, the readers of
# the documents and files they check, the packaging checks (lintian,
# hardening-check from devscripts, man and lexgrog from man-db), and MinGW
# with Wine for the file helpers' Windows side.
TESTS=(
  postgresql
  xvfb xauth
  libxml2-utils poppler-utils unzip python3 python3-icalendar
  desktop-file-utils appstream dpkg-dev file lintian devscripts man-db
  g++-mingw-w64-x86-64-posix wine64
)

packages=("${PROGRAM[@]}")
tests=false
if [ "${1:-}" = "--tests" ]; then
  tests=true
  packages+=("${TESTS[@]}")
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
server=false
for p in "${missing[@]}"; do [ "$p" = postgresql ] && server=true; done
if $server; then
  # The tests start a server of their own: installing one must not make and
  # start a system cluster on port 5432.
  conf=/etc/postgresql-common/createcluster.conf
  $SUDO mkdir -p "$(dirname "$conf")"
  if ! grep -qs '^[[:space:]]*create_main_cluster' "$conf"; then
    echo "create_main_cluster = false" | $SUDO tee -a "$conf" >/dev/null
  fi
fi
$SUDO apt-get update
# Our cluster setting is kept when postgresql-common brings its own file.
$SUDO apt-get install -y --no-install-recommends \
  -o Dpkg::Options::=--force-confdef -o Dpkg::Options::=--force-confold "${missing[@]}"
