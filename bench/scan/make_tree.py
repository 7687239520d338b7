#!/usr/bin/python3
"""Makes the benchmark's MP3 collection: COUNT copies of one short MP3 file in folders of 50, tagged with
mutagen in mixed versions (2.3 Latin-1, 2.3 UTF-16, 2.4 UTF-8, version 1 only, 2.3 with version 1).
Usage: make_tree.py BASE.mp3 ROOT COUNT"""
import os
import shutil
import sys

from mutagen.id3 import ID3, TALB, TCON, TDRC, TIT2, TPE1, TYER

base, root, count = sys.argv[1], sys.argv[2], int(sys.argv[3])
genres = ["Rock", "(17)", "8", "Pop", "(52)"]
for n in range(count):
    folder = os.path.join(root, "folder%03d" % (n // 50))
    os.makedirs(folder, exist_ok=True)
    path = os.path.join(folder, "track%05d.mp3" % n)
    shutil.copy(base, path)
    artist = "Artist %d Ärzte" % (n // 10)
    title = "Title %d of %s" % (n % 10, artist)
    album = "Album %d" % (n // 20)
    kind = n % 5
    if kind == 3:
        def field(text, width):
            raw = text.encode("latin-1")[:width]
            return raw + b"\0" * (width - len(raw))
        with open(path, "ab") as f:
            f.write(b"TAG" + field(title, 30) + field(artist, 30) + field(album, 30) + b"1999" + b"\0" * 30
                    + bytes([n % 80]))
        continue
    version = 4 if kind == 2 else 3
    encoding = {0: 0, 1: 1, 2: 3, 4: 0}[kind]
    tag = ID3()
    tag.add(TPE1(encoding=encoding, text=artist))
    tag.add(TIT2(encoding=encoding, text=title))
    tag.add(TALB(encoding=encoding, text=album))
    tag.add((TYER if version == 3 else TDRC)(encoding=encoding, text="1999"))
    tag.add(TCON(encoding=encoding, text=genres[n % len(genres)]))
    tag.save(path, v2_version=version, v1=2 if kind == 4 else 0)
