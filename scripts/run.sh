#!/usr/bin/env bash
# Installs what is missing, builds, and starts Talvoris; with no data of
# your own yet, it starts with the bundled sample school.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
# Only the program and its helpers: the tests and benchmarks are
# scripts/test.sh's (which configures them back on).
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF -DTALVORIS_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build build -j"$(nproc)" --target talvoris talvoris-mdb-reader talvoris-plan-solver
exec build/talvoris "$@"
