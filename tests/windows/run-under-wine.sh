#!/usr/bin/env bash
# Builds the Windows side of the Qt-free helpers with MinGW and runs it
# under Wine, twice: the helpers themselves, and under the programs'
# manifest (UTF-8 code page). Status 77 (skipped) where MinGW or Wine is
# missing.
set -euo pipefail
source_dir="$1"
work="$2"
compiler=""
for c in x86_64-w64-mingw32-g++-posix x86_64-w64-mingw32-g++; do
  command -v "$c" >/dev/null && { compiler="$c"; break; }
done
wine=""
for w in wine64 /usr/lib/wine/wine64 wine; do
  command -v "$w" >/dev/null && { wine="$(command -v "$w")"; break; }
done
if [ -z "$compiler" ] || [ -z "$wine" ] || ! command -v x86_64-w64-mingw32-windres >/dev/null; then
  echo "MinGW (g++-mingw-w64-x86-64-posix) or Wine (wine64) is not installed"
  exit 77
fi
mkdir -p "$work"
flags=(-std=c++20 -O1 -Wall -Wextra -Werror -static -I"$source_dir/src")
"$compiler" "${flags[@]}" "$source_dir/tests/windows/native_files_test.cpp" \
  "$source_dir/src/data/NativeFiles.cpp" "$source_dir/src/data/HelperProcess.cpp" -o "$work/native_files_test.exe"
# The console attachment has nothing to try without a console: built only.
"$compiler" "${flags[@]}" -c "$source_dir/src/cli/ParentConsole.cpp" -o "$work/parent_console.o"
(cd "$source_dir/packaging/windows" &&
  x86_64-w64-mingw32-windres manifest.rc -O coff -o "$work/manifest.o")
"$compiler" "${flags[@]}" -DEXPECT_UTF8_CODE_PAGE "$source_dir/tests/windows/native_files_test.cpp" \
  "$source_dir/src/data/NativeFiles.cpp" "$source_dir/src/data/HelperProcess.cpp" "$work/manifest.o" -o "$work/code_page_test.exe"

# A Wine prefix of the test's own, made on the first run (about ten seconds).
export WINEPREFIX="$work/prefix" WINEDEBUG=-all
"$wine" "$work/native_files_test.exe"
"$wine" "$work/code_page_test.exe"
