// The Windows side of NativeFiles, built with MinGW and run under Wine: a
// file replaced by another under Arabic names, a file with an Arabic name
// opened through the C library's narrow open() as libmdb opens it, paths
// read line by line as the Access reader reads them. Built a second time
// with the programs' manifest, it checks the same under the UTF-8 code page
// the manifest sets.
#include "data/NativeFiles.h"

#include <cstdio>
#include <string>
#include <windows.h>

namespace {

int failures = 0;

void expect(bool condition, const char *what)
{
    std::printf("%s: %s\n", condition ? "ok" : "FAILED", what);
    failures += condition ? 0 : 1;
}

std::string utf8(const std::wstring &text)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), int(text.size()), nullptr, 0, nullptr, nullptr);
    std::string bytes(size_t(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), int(text.size()), bytes.data(), size, nullptr, nullptr);
    return bytes;
}

void write(const std::wstring &path, const char *text)
{
    FILE *file = _wfopen(path.c_str(), L"wb");
    std::fputs(text, file);
    std::fclose(file);
}

std::string read(FILE *file)
{
    std::string text;
    if (!file)
        return "(none)";
    for (int c; (c = std::fgetc(file)) != EOF;)
        text += char(c);
    std::fclose(file);
    return text;
}

} // namespace

int main()
{
#ifdef EXPECT_UTF8_CODE_PAGE
    expect(GetACP() == CP_UTF8, "the manifest makes UTF-8 the ANSI code page");
#endif
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    const std::wstring folder =
        std::wstring(temp) + L"\u0645\u062c\u0644\u062f-talvoris-" + std::to_wstring(GetCurrentProcessId());
    CreateDirectoryW(folder.c_str(), nullptr);
    const std::wstring older = folder + L"\\\u0642\u062f\u064a\u0645.sqlite"; // «قديم»
    const std::wstring newer = folder + L"\\\u062c\u062f\u064a\u062f.sqlite"; // «جديد»
    write(older, "old");
    write(newer, "new");

    expect(NativeFiles::replaceFile(utf8(newer), utf8(older)), "a file replaces an existing one");
    expect(read(_wfopen(older.c_str(), L"rb")) == "new", "the target holds the new bytes");
    expect(GetFileAttributesW(newer.c_str()) == INVALID_FILE_ATTRIBUTES, "the source is gone");
    expect(!NativeFiles::replaceFile(utf8(newer), utf8(older)), "a missing source is refused");
    expect(read(_wfopen(older.c_str(), L"rb")) == "new", "and the target is untouched");

    const std::string narrow = NativeFiles::narrowOpenName(utf8(older));
    expect(read(std::fopen(narrow.c_str(), "rb")) == "new", "an Arabic name opens through the narrow open()");

    FILE *lines = std::tmpfile();
    std::fputs("C:\\\xd9\x85\\a.mdb\r\nout.sqlite\n", lines);
    std::rewind(lines);
    std::string line;
    expect(NativeFiles::readLine(lines, line) && line == "C:\\\xd9\x85\\a.mdb", "a line ending in CR LF");
    expect(NativeFiles::readLine(lines, line) && line == "out.sqlite", "a line ending in LF");
    expect(!NativeFiles::readLine(lines, line), "the end of the input");
    std::fclose(lines);

    DeleteFileW(older.c_str());
    RemoveDirectoryW(folder.c_str());
    return failures == 0 ? 0 : 1;
}
