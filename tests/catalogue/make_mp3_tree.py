#!/usr/bin/python3
"""Builds the MP3 tree of the library scan tests: copies of one short MP3 file tagged with mutagen in
ID3 versions 2.3 and 2.4 with every text encoding, by hand in version 2.2 and version 1, plus damaged
and foreign files. Usage: make_mp3_tree.py BASE.mp3 ROOT"""
import os
import shutil
import struct
import sys

from mutagen.id3 import ID3, TALB, TCON, TDRC, TIT2, TPE1, TYER

base, root = sys.argv[1], sys.argv[2]


def copy(rel):
    path = os.path.join(root, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    shutil.copy(base, path)
    return path


def v2(rel, version, encoding, artist=None, title=None, album=None, year=None, genre=None):
    path = copy(rel)
    tag = ID3()
    if artist is not None:
        tag.add(TPE1(encoding=encoding, text=artist))
    if title is not None:
        tag.add(TIT2(encoding=encoding, text=title))
    if album is not None:
        tag.add(TALB(encoding=encoding, text=album))
    if year is not None:
        tag.add((TYER if version == 3 else TDRC)(encoding=encoding, text=year))
    if genre is not None:
        tag.add(TCON(encoding=encoding, text=genre))
    tag.save(path, v2_version=version, v1=0)
    return path


def synchsafe(n):
    return bytes([(n >> 21) & 0x7F, (n >> 14) & 0x7F, (n >> 7) & 0x7F, n & 0x7F])


def v22(rel, frames):
    """Version 2.2 by hand: mutagen writes only 2.3 and 2.4."""
    body = b""
    for frame_id, text in frames:
        data = b"\x00" + text.encode("latin-1")
        body += frame_id.encode() + struct.pack(">I", len(data))[1:] + data
    path = copy(rel)
    with open(path, "rb") as f:
        audio = f.read()
    with open(path, "wb") as f:
        f.write(b"ID3\x02\x00\x00" + synchsafe(len(body)) + body + audio)


def raw23(rel, frames):
    """Version 2.3 by hand, for texts that mutagen would rewrite (a year that is no date)."""
    body = b""
    for frame_id, text in frames:
        data = b"\x00" + text.encode("latin-1")
        body += frame_id.encode() + struct.pack(">I", len(data)) + b"\x00\x00" + data
    path = copy(rel)
    with open(path, "rb") as f:
        audio = f.read()
    with open(path, "wb") as f:
        f.write(b"ID3\x03\x00\x00" + synchsafe(len(body)) + body + audio)


def v1(path, title, artist, album, year, genre, pad=b"\x00"):
    """A 128-byte version 1 record appended; fields padded with `pad` (spaces: no NUL at all)."""
    def field(text, width):
        raw = text.encode("latin-1")[:width]
        return raw + pad * (width - len(raw))
    record = b"TAG" + field(title, 30) + field(artist, 30) + field(album, 30) + field(year, 4) \
        + b"\x00" * 30 + bytes([genre])
    with open(path, "ab") as f:
        f.write(record)


LATIN1, UTF16, UTF16BE, UTF8 = 0, 1, 2, 3

# Folder a: every version 2.3 and 2.4 text encoding; names outside Latin-1 and with apostrophes.
v2("a/v23-latin1.mp3", 3, LATIN1, "Die Ärzte", "Schrei nach Liebe", "Die Bestie in Menschengestalt", "1993", "Rock")
v2("a/v23-utf16.mp3", 3, UTF16, "Кино", "Группа крови", None, None, "(17)")
v2("a/v24-utf8.mp3", 4, UTF8, "Guns N' Roses", "Don't Cry", "Use Your Illusion I", "1991", "17")
v2("a/v24-utf16be.mp3", 4, UTF16BE, "Björk", "Jóga", "Homogenic", "1997", "Electronic")
# Album and year longer than their columns.
raw23("a/v23-long.mp3", [("TPE1", "Nova"), ("TIT2", "Long Story"), ("TALB", "A" * 60),
                         ("TYER", "1991-01-01 (Original Release)"), ("TCON", "(8)")])
# Folder b: version 2.2 and version 1.
v22("b/v22.mp3", [("TP1", "Nova"), ("TT2", "Blue Day"), ("TAL", "Sea"), ("TYE", "1990"), ("TCO", "(8)")])
v1(copy("b/v1-only.mp3"), "The Boxer", "Simon & Garfunkel".ljust(30), "", "1969", 17, pad=b" ")
v1(copy("b/v1-no-genre.mp3"), "Mrs. Robinson", "Simon & Garfunkel", "Bookends", "1968", 255)
v1(v2("b/v2-without-year.mp3", 3, LATIN1, "Nova", "Red Night"), "Red Night", "Nova", "", "1999", 255)
# Folder c: what is skipped, and a name in capitals.
damaged = copy("c/damaged.mp3")
with open(damaged, "rb") as f:
    audio = f.read()
with open(damaged, "wb") as f:
    # A frame that claims to run far past the end of its tag.
    f.write(b"ID3\x03\x00\x00" + synchsafe(20) + b"TPE1" + struct.pack(">I", 5000) + b"\x00\x00\x00Nova" + b"\x00" * 5
            + audio)
with open(os.path.join(root, "c/not-audio.mp3"), "wb") as f:
    f.write(b"This is a text file that only calls itself an MP3 file.\n" * 10)
v2("c/UPPER.MP3", 3, LATIN1, "Nova", "Shouting")
v2("c/no-artist.mp3", 3, LATIN1, None, "Lonely Title")
with open(os.path.join(root, "c/notes.txt"), "w") as f:
    f.write("not scanned\n")
# Folder d: the same title and album twice, another album, and no album twice (null and empty are one).
v2("d/1.mp3", 3, LATIN1, "NOVA", "Blue Day", "Sea")
v2("d/2.mp3", 3, LATIN1, "Nova", "Blue Day", "Sky")
v2("d/3.mp3", 3, LATIN1, "Nova", "Green")
v2("d/4.mp3", 4, UTF8, "Nova", "Green")
# A link back up to the root: never followed.
os.symlink("..", os.path.join(root, "d/loop"))
# A file in the root itself.
v2("top.mp3", 3, LATIN1, "Top", "Level")
