#!/usr/bin/env bash
# Installs what is missing, builds, and starts Talvoris; with no data of
# your own yet, it starts with the bundled sample school.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
exec build/talvoris --sample-if-new "$@"
