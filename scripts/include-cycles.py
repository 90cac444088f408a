#!/usr/bin/env python3
"""Prints every cycle of includes between units of a source folder.

A unit is a .cpp with its .h (the same path without the suffix); an edge
goes from a unit to each unit one of its files includes by "quotes". Exits
1 when a cycle exists: the layers point one way, and so do the units within
a layer.

    scripts/include-cycles.py src
"""
import os
import re
import sys

INCLUDE = re.compile(r'\s*#\s*include\s+"([^"]+)"')


def read_units(root):
    units = {}
    for folder, _, files in os.walk(root):
        for name in files:
            if not name.endswith(('.h', '.cpp')):
                continue
            path = os.path.join(folder, name)
            unit = os.path.splitext(os.path.relpath(path, root))[0]
            edges = units.setdefault(unit, set())
            with open(path, encoding='utf-8') as source:
                for line in source:
                    found = INCLUDE.match(line)
                    if found:
                        target = os.path.splitext(found.group(1))[0]
                        if target != unit:
                            edges.add(target)
    return units


def cycles(units):
    """Strongly connected groups of more than one unit (Tarjan)."""
    index, low, stack, on_stack, groups = {}, {}, [], set(), []

    def visit(unit):
        index[unit] = low[unit] = len(index)
        stack.append(unit)
        on_stack.add(unit)
        for target in units[unit]:
            if target not in units:
                continue
            if target not in index:
                visit(target)
                low[unit] = min(low[unit], low[target])
            elif target in on_stack:
                low[unit] = min(low[unit], index[target])
        if low[unit] == index[unit]:
            group = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                group.append(member)
                if member == unit:
                    break
            if len(group) > 1:
                groups.append(sorted(group))

    sys.setrecursionlimit(10000)
    for unit in sorted(units):
        if unit not in index:
            visit(unit)
    return groups


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else 'src'
    found = cycles(read_units(root))
    for group in found:
        print('include cycle: ' + ' -> '.join(group))
    return 1 if found else 0


if __name__ == '__main__':
    sys.exit(main())
