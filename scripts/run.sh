#!/usr/bin/env bash
# Installs what is missing, builds, and starts Talvoris; with no data of
# your own yet, it starts with the bundled sample school.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
# Only the program and its reader: the tests and benchmarks are scripts/test.sh's.
cmake --build build -j"$(nproc)" --target talvoris talvoris-mdb-reader
exec build/talvoris "$@"
