#pragma once

// File operations that differ between Windows and the rest, without Qt, so
// that they build with any C++ compiler and are tried on Windows's own C
// runtime (the project's MinGW test runs them under Wine).
//
// A name here is a file system name in bytes: the bytes the system takes
// on Linux and macOS (QFile::encodeName), UTF-8 on Windows.

#include <cstdio>
#include <string>

namespace NativeFiles {

// Puts the file from in to's place in one step, replacing a file there.
// std::rename refuses an existing target on Windows, where MoveFileExW
// with MOVEFILE_REPLACE_EXISTING does it. False, from untouched, when it
// cannot.
bool replaceFile(const std::string &from, const std::string &to);

// The name to hand a library that opens files through the C library's
// narrow open() (libmdb): on Windows that reads the ANSI code page, which
// has no Arabic letters in most of the world, so the file's short (8.3)
// name is given, ASCII wherever the volume keeps short names. Elsewhere,
// the name itself.
std::string narrowOpenName(const std::string &name);

// One line of a stream, without its line end (LF or CR LF); false at the
// stream's end with nothing read.
bool readLine(std::FILE *stream, std::string &line);

} // namespace NativeFiles
