#!/usr/bin/python3
"""The rival of the scan benchmark: reads artist, title, album, year and genre of every *.mp3 file below
ROOT with mutagen (version 2 tags, version 1 merged in), and nothing else. Prints the number of files read."""
import os
import sys

from mutagen.id3 import ID3, ID3NoHeaderError

read = 0
for folder, _, files in os.walk(sys.argv[1]):
    for name in files:
        if not name.lower().endswith(".mp3"):
            continue
        try:
            tag = ID3(os.path.join(folder, name))
        except ID3NoHeaderError:
            continue
        fields = [str(tag.get(frame, "")) for frame in ("TPE1", "TIT2", "TALB", "TDRC", "TCON")]
        if fields[0] and fields[1]:
            read += 1
print(read)
