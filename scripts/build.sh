#!/usr/bin/env bash
# Builds Talvoris into build/ (or $TALVORIS_BUILD_DIR). Extra CMake options
# come from $TALVORIS_CMAKE_ARGS: CI passes -DTALVORIS_WERROR=ON, and the
# sanitizer pass -DTALVORIS_SANITIZE=ON.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="${TALVORIS_BUILD_DIR:-build}"
# shellcheck disable=SC2086
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo ${TALVORIS_CMAKE_ARGS:-} >/dev/null
cmake --build "$build_dir" -j"$(nproc)"
