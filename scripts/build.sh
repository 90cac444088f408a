#!/usr/bin/env bash
# Builds Talvoris into build/ (or $TALVORIS_BUILD_DIR). Extra CMake options
# come from $TALVORIS_CMAKE_ARGS: CI passes -DTALVORIS_WERROR=ON, and the
# sanitizer pass -DTALVORIS_SANITIZE=ON.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="${TALVORIS_BUILD_DIR:-build}"
# Tests and benchmarks on, whatever an earlier scripts/run.sh left in the
# cache (the options given after these win).
# shellcheck disable=SC2086
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON -DTALVORIS_BUILD_BENCHMARKS=ON \
  ${TALVORIS_CMAKE_ARGS:-} >/dev/null
cmake --build "$build_dir" -j"$(nproc)"
