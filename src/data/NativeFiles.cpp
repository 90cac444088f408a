/*
 * Carries out file operations on byte names. On Windows the names are widened from UTF-8 for the
 * wide functions, which are not bound to a code page; elsewhere they go to the C library
 * unchanged.
 */
#include "data/NativeFiles.h"

#include <cstdio>
#include <cstring>

#ifdef _WIN32
#include <windows.h>
#endif

namespace NativeFiles {

#ifdef _WIN32
namespace {

std::wstring wide(const std::string &utf8)
{
    // The first call, without a buffer, gives the length in wide characters; the second fills a
    // string of that size.
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), int(utf8.size()), nullptr, 0);
    std::wstring text(size_t(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), int(utf8.size()), text.data(), length);
    return text;
}

} // namespace
#endif

bool replaceFile(const std::string &from, const std::string &to)
{
#ifdef _WIN32
    return MoveFileExW(wide(from).c_str(), wide(to).c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
#else
    return std::rename(from.c_str(), to.c_str()) == 0;
#endif
}

std::string narrowOpenName(const std::string &name)
{
#ifdef _WIN32
    const std::wstring longName = wide(name);
    const DWORD length = GetShortPathNameW(longName.c_str(), nullptr, 0);
    if (length == 0)
        return name; // no such file: the open that follows says so
    std::wstring shortName(length, L'\0');
    const DWORD written = GetShortPathNameW(longName.c_str(), shortName.data(), length);
    // The call that asks counts the closing null and the one that fills does not: 11 against 10
    // for a ten-letter name, so this cuts the null off.
    shortName.resize(written);
    const int size =
        WideCharToMultiByte(CP_ACP, 0, shortName.c_str(), int(shortName.size()), nullptr, 0, nullptr, nullptr);
    std::string narrow(size_t(size), '\0');
    WideCharToMultiByte(CP_ACP, 0, shortName.c_str(), int(shortName.size()), narrow.data(), size, nullptr, nullptr);
    return narrow;
#else
    return name;
#endif
}

bool readLine(std::FILE *stream, std::string &line)
{
    line.clear();
    int c = 0;
    // Tells an empty line from the end: a lone LF gives true with line empty.
    bool any = false;
    while ((c = std::fgetc(stream)) != EOF) {
        any = true;
        if (c == '\n')
            break;
        line += char(c);
    }
    // Takes off one CR at the end; a CR inside the line stays.
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return any;
}

} // namespace NativeFiles
