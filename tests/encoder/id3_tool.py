#!/usr/bin/python3
"""Independent ID3 reader and writer for the encoder tests, built on mutagen.

dump FILE                      prints the file's ID3v2 tag and ID3v1 record as JSON
write FILE VERSION ENCODING ARTIST TITLE ALBUM YEAR GENRE [picture] [track] [v1] [others]
                               writes an ID3v2 tag (VERSION 3 or 4, ENCODING 0-3) with mutagen and,
                               when 'picture' is given, a cover picture before the text frames whose
                               data contains text frame headers; 'others' adds APIC, TRCK, COMM, TPE2
                               and TXXX frames as other taggers write them
"""
import json
import sys

import hashlib

from mutagen.id3 import (APIC, COMM, ID3, ID3NoHeaderError, ParseID3v1, TALB, TCON, TDRC, TIT2, TPE1,
                         TPE2, TRCK, TXXX, TYER)


def dump(path):
    result = {"v2": None, "v1": None}
    try:
        tag = ID3(path, translate=False)
        frames = []
        for frame in tag.values():
            entry = {"id": frame.FrameID}
            if hasattr(frame, "encoding"):
                entry["encoding"] = int(frame.encoding)
            if hasattr(frame, "text"):
                entry["text"] = [str(t) for t in frame.text]
            if hasattr(frame, "desc"):
                entry["desc"] = str(frame.desc)
            if hasattr(frame, "lang"):
                entry["lang"] = str(frame.lang)
            if hasattr(frame, "data"):
                entry["data_sha1"] = hashlib.sha1(frame.data).hexdigest()
            frames.append(entry)
        result["v2"] = {"version": list(tag.version), "size": tag.size, "frames": frames}
    except ID3NoHeaderError:
        pass
    with open(path, "rb") as f:
        data = f.read()
    if len(data) >= 128 and data[-128:-125] == b"TAG":
        raw = data[-128:]
        parsed = ParseID3v1(raw) or {}
        result["v1"] = {
            "title": raw[3:33].decode("latin-1"),
            "artist": raw[33:63].decode("latin-1"),
            "album": raw[63:93].decode("latin-1"),
            "year": raw[93:97].decode("latin-1"),
            "comment_hex": raw[97:127].hex(),
            "genre": raw[127],
            "mutagen": {k: str(v) for k, v in parsed.items()},
        }
    print(json.dumps(result, ensure_ascii=False))


def write(path, version, encoding, artist, title, album, year, genre, extra):
    tag = ID3()
    if "picture" in extra:
        # Looks like a TPE1 frame inside the picture data: a byte search would take it.
        fake = b"TPE1\x00\x00\x00\x06\x00\x00\x00Fake!" + bytes(range(256)) * 8
        tag.add(APIC(encoding=0, mime="image/png", type=3, desc="", data=fake))
    enc = int(encoding)
    for cls, text in ((TPE1, artist), (TIT2, title), (TALB, album), (TCON, genre)):
        if text:
            tag.add(cls(encoding=enc, text=[text]))
    if year:
        tag.add((TYER if int(version) == 3 else TDRC)(encoding=enc, text=[year]))
    if "track" in extra:
        tag.add(TRCK(encoding=0, text=["7"]))
    if "others" in extra:
        # Frames other taggers write: a picture, a track number, a comment, a band and a user text.
        tag.add(APIC(encoding=enc, mime="image/jpeg", type=3, desc="Cover", data=bytes(range(256)) * 12))
        tag.add(TRCK(encoding=enc, text=["3/12"]))
        tag.add(COMM(encoding=enc, lang="deu", desc="", text=["Ein Kommentar\nmit zwei Zeilen"]))
        tag.add(TPE2(encoding=enc, text=["Die Band"]))
        tag.add(TXXX(encoding=enc, desc="REPLAYGAIN_TRACK_GAIN", text=["-6.5 dB"]))
    v1 = 2 if "v1" in extra else 0
    tag.save(path, v2_version=int(version), v1=v1, padding=lambda info: 100)


if __name__ == "__main__":
    if sys.argv[1] == "dump":
        dump(sys.argv[2])
    elif sys.argv[1] == "write":
        write(*sys.argv[2:10], sys.argv[10:])
    else:
        sys.exit(2)
