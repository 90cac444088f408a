#!/usr/bin/env python3
"""Prints every Arabic text in the sources that the translation file lacks.

A shown text goes through Qt's translation functions, so lupdate files it in
translations/talvoris_ar.ts; an Arabic string literal (with the literals the
compiler joins to it) that is not one of the file's source texts, whole,
was written around them. Stored words (the vocabulary,
table and column names, day names) are not shown texts and are left out:
the files that hold them, and SQL. Exits 1 when a text is missing.

    scripts/untranslated-texts.py src translations/talvoris_ar.ts
"""
import os
import re
import sys
import xml.etree.ElementTree as ET

STORED_WORDS = ('data/Vocabulary', 'data/Schema.h', 'data/BookingTables', 'data/BookingIndexes.h',
                'data/SchoolWeek')
LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
# A literal and the ones the compiler joins to it (blanks and line breaks
# between): one text.
JOINED = re.compile(r'"(?:[^"\\\n]|\\.)*"(?:\s*"(?:[^"\\\n]|\\.)*")*')
ARABIC = re.compile('[\u0600-\u06ff]')
RAW = re.compile(r'R"\((.*?)\)"', re.DOTALL)
SQL = re.compile(r'\b(SELECT|WHERE|CREATE|UPDATE|DELETE|INSERT|FROM|AND)\b|R"\(')
IDENTIFIER = re.compile(r'^[\u0600-\u06ff]+_[\u0600-\u06ff_]+$')  # a column name: words joined by _


def without_comment(line):
    """The line up to a // that stands outside a string."""
    inside = False
    for i, ch in enumerate(line):
        if ch == '"' and (i == 0 or line[i - 1] != '\\'):
            inside = not inside
        elif not inside and line.startswith('//', i):
            return line[:i]
    return line


def translated(ts_file):
    # lupdate writes a carriage return as <byte value="xd"/>, which no reader
    # of the file takes for the text: the sources keep their breaks as LF
    # (LineBreaks.h), and a carriage return in a literal is reported here.
    sources = set()
    for context in ET.parse(ts_file).getroot():
        for message in context.findall('message'):
            sources.add(''.join(message.find('source').itertext()))
    return sources


def missing(root, known):
    for folder, _, files in os.walk(root):
        for name in sorted(files):
            path = os.path.join(folder, name)
            if any(part in path for part in STORED_WORDS) or not name.endswith(('.h', '.cpp')):
                continue
            with open(path, encoding='utf-8') as source:
                lines = source.read().split('\n')
            # Comments, comment blocks and SQL blanked out, lines kept; raw
            # strings hold SQL here, over several lines.
            code = RAW.sub(lambda raw: '\n' * raw.group(0).count('\n'), '\n'.join(lines))
            code = '\n'.join('' if without_comment(line).lstrip().startswith('*') or SQL.search(line)
                              else without_comment(line) for line in code.split('\n'))
            for found in JOINED.finditer(code):
                text = ''.join(LITERAL.findall(found.group(0)))
                if not ARABIC.search(text) or IDENTIFIER.match(text):
                    continue
                plain = (text.replace('\\\\', '\x01').replace('\\r', '\r').replace('\\n', '\n').replace('\\"', '"')
                         .replace('\x01', '\\'))
                if plain not in known:
                    number = code.count('\n', 0, found.start()) + 1
                    yield f'{path}:{number}: {text}'


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else 'src'
    ts_file = sys.argv[2] if len(sys.argv) > 2 else 'translations/talvoris_ar.ts'
    found = list(missing(root, translated(ts_file)))
    for line in found:
        print('not in the translation file: ' + line)
    return 1 if found else 0


if __name__ == '__main__':
    sys.exit(main())
