#!/usr/bin/python3
"""Makes the nested collection of the scan benchmark's size series: ROOT/n100/n50/n10 holds 10,000 files,
ROOT/n100/n50 those and 40,000 more, ROOT/n100 all 100,000, so one tree serves three scans. Every file is
BASE.mp3 behind an ID3 version 2.3 tag written here (Latin-1 text frames), in folders of 50.
Usage: make_large_tree.py BASE.mp3 ROOT"""
import os
import struct
import sys


def synchsafe(n):
    return bytes([(n >> 21) & 0x7F, (n >> 14) & 0x7F, (n >> 7) & 0x7F, n & 0x7F])


def frame(name, text):
    body = b"\0" + text.encode("latin-1")
    return name + struct.pack(">I", len(body)) + b"\0\0" + body


def tag(n):
    artist = "Artist %d" % (n // 10)
    frames = (frame(b"TPE1", artist) + frame(b"TIT2", "Title %d of %s" % (n % 10, artist))
              + frame(b"TALB", "Album %d" % (n // 20)) + frame(b"TYER", "1999") + frame(b"TCON", "(17)"))
    return b"ID3\x03\x00\x00" + synchsafe(len(frames)) + frames


base, root = sys.argv[1], sys.argv[2]
audio = open(base, "rb").read()
parts = [("n100/n50/n10", 0, 10000), ("n100/n50/more", 10000, 50000), ("n100/more", 50000, 100000)]
for part, first, end in parts:
    folder_root = os.path.join(root, *part.split("/"))
    for n in range(first, end):
        folder = os.path.join(folder_root, "folder%04d" % (n // 50))
        if n % 50 == 0:
            os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, "track%06d.mp3" % n), "wb") as f:
            f.write(tag(n) + audio)
