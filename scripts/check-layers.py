#!/usr/bin/env python3
"""Fails when the source tree leaves its floors.

- Logic (every folder of src/ but gui/ and app/) includes no Qt Widgets header and no window header.
- Every project include names its folder from its root ("catalogue/Catalogue.h", "tests/support/Simulator.h").
- An include only reaches down: a folder may include the folders listed under it in FLOORS and what those
  reach in turn (the same order as the libraries' link dependencies in the CMake files).
"""
import os
import re
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))

# Folder under src/ -> the folders it builds on directly (mirrors target_link_libraries).
FLOORS = {
    'core': [],
    'platform': ['core'],
    'db': ['core'],
    'zapit': ['core', 'db'],
    'encoder': ['core', 'platform'],
    'receiver': ['core', 'db', 'zapit', 'platform'],
    'catalogue': ['core', 'db', 'encoder'],
    'channels': ['core', 'db', 'receiver'],
    'recorder': ['core', 'db', 'catalogue', 'platform', 'receiver'],
    'encoding': ['encoder', 'catalogue', 'recorder', 'db', 'core'],
    'audio': ['core', 'platform', 'recorder', 'catalogue', 'encoding'],
    'cli': ['core', 'db', 'zapit', 'receiver', 'channels', 'catalogue', 'encoder', 'recorder', 'encoding'],
    'gui/ui': ['core'],
    'gui/core': ['core', 'db'],
    'gui/zapit': ['zapit', 'gui/ui'],
    'gui/receiver': ['receiver', 'gui/zapit', 'gui/ui'],
    'gui': ['db', 'platform', 'gui/receiver'],
    'gui/channels': ['channels', 'gui', 'gui/core', 'gui/receiver', 'gui/ui', 'db'],
    'gui/catalogue': ['catalogue', 'core'],
    'gui/encoding': ['encoding'],
    'gui/audio': ['audio', 'gui/encoding', 'gui/catalogue', 'gui/ui'],
    'gui/recorder': ['recorder', 'gui', 'gui/core', 'gui/catalogue', 'gui/encoding', 'gui/audio', 'gui/ui'],
    'app': ['cli', 'gui', 'gui/recorder', 'gui/channels', 'gui/core'],
}
WIDGETS = re.compile(r'QtWidgets|QWidget|QDialog|QMessageBox|QApplication\b|QMainWindow')
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def reach(folder, seen=None):
    seen = set() if seen is None else seen
    for lower in FLOORS[folder]:
        if lower not in seen:
            seen.add(lower)
            reach(lower, seen)
    return seen


def src_folder(path):
    """'src/gui/recorder/Aufnahme.h' -> 'gui/recorder'; 'src/gui/Workbench.h' -> 'gui'."""
    return os.path.dirname(os.path.relpath(path, os.path.join(ROOT, 'src'))).replace(os.sep, '/')


def sources(top):
    for base, _, files in os.walk(os.path.join(ROOT, top)):
        for name in sorted(files):
            if name.endswith(('.h', '.cpp')):
                yield os.path.join(base, name)


def main():
    problems = []
    for folder in FLOORS:
        if folder in reach(folder):
            problems.append(f'FLOORS: {folder} reaches itself')
    for top in ('src', 'tests', 'bench', 'fuzz'):
        for path in sources(top):
            rel = os.path.relpath(path, ROOT)
            text = open(path, encoding='utf-8').read()
            folder = src_folder(path) if top == 'src' else None
            if folder is not None and folder not in FLOORS:
                problems.append(f'{rel}: folder src/{folder} has no floor in scripts/check-layers.py')
                continue
            logic = folder is not None and not (folder == 'gui' or folder.startswith('gui/') or folder == 'app')
            if logic and WIDGETS.search(text):
                problems.append(f'{rel}: logic uses Qt Widgets')
            for match in INCLUDE.finditer(text):
                name = match.group(1)
                if name.endswith('.moc'):
                    continue
                if '/' not in name:
                    problems.append(f'{rel}: include "{name}" does not name its folder')
                    continue
                target = os.path.join(ROOT, 'src', name)
                if not os.path.exists(target):
                    if top != 'src' and os.path.exists(os.path.join(ROOT, name)):
                        continue  # a test or benchmark helper, from the project root
                    problems.append(f'{rel}: include "{name}" is not a file under src/')
                    continue
                if folder is None:
                    continue
                lower = src_folder(target)
                if lower != folder and lower not in reach(folder):
                    problems.append(f'{rel}: include "{name}" runs from src/{folder} up to src/{lower}')
    for problem in problems:
        print(problem)
    print(f'{len(problems)} layering problem(s)' if problems else 'layers: every include runs down')
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main())
