#!/usr/bin/env python3
"""Writes the small seed corpus of every fuzz target into fuzz/corpus/<target>/.

The seeds are made here, not taken from anywhere: a few well-formed inputs of each kind, so that the fuzzer
starts inside the formats instead of guessing their magic numbers. Run again after changing it; the files
are committed.
"""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))


def wav_header(data_len, channels=2, rate=44100, bits=16, tag=1):
    align = channels * bits // 8
    return (b'RIFF' + struct.pack('<I', data_len + 36) + b'WAVEfmt ' + struct.pack('<I', 16)
            + struct.pack('<HHIIHH', tag, channels, rate, rate * align, align, bits)
            + b'data' + struct.pack('<I', data_len))


def pcm(frames, channels=2, bits=16):
    out = bytearray()
    for i in range(frames):
        for c in range(channels):
            v = ((i * 331 + c * 97) % 2000) - 1000
            out += struct.pack('<h', v) if bits == 16 else struct.pack('<B', (v // 8 + 128) & 0xFF)
    return bytes(out)


def wav(frames=64, channels=2, rate=44100, bits=16):
    data = pcm(frames, channels, bits)
    return wav_header(len(data), channels, rate, bits) + data


def wav_with_list(frames=64):
    data = pcm(frames)
    fmt = struct.pack('<HHIIHH', 1, 2, 44100, 176400, 4, 16)
    lst = b'LIST' + struct.pack('<I', 4) + b'INFO'
    body = b'WAVE' + b'fmt ' + struct.pack('<I', 16) + fmt + lst + b'data' + struct.pack('<I', len(data)) + data
    return b'RIFF' + struct.pack('<I', len(body)) + body


def wav_extensible(frames=32):
    data = pcm(frames)
    fmt = struct.pack('<HHIIHH', 0xFFFE, 2, 44100, 176400, 4, 16) + struct.pack('<HHI', 22, 16, 3)
    fmt += struct.pack('<H', 1) + bytes(14)
    body = b'WAVE' + b'fmt ' + struct.pack('<I', len(fmt)) + fmt + b'data' + struct.pack('<I', len(data)) + data
    return b'RIFF' + struct.pack('<I', len(body)) + body


def syncsafe(n):
    return bytes([(n >> 21) & 0x7F, (n >> 14) & 0x7F, (n >> 7) & 0x7F, n & 0x7F])


def id3v2(version, frames):
    body = b''
    for fid, text in frames:
        payload = b'\x00' + text.encode('latin-1')
        size = syncsafe(len(payload)) if version == 4 else struct.pack('>I', len(payload))
        body += fid + size + b'\x00\x00' + payload
    return b'ID3' + bytes([version, 0, 0]) + syncsafe(len(body)) + body


def id3v1(title, artist, album, year, genre):
    def field(s, n):
        return s.encode('latin-1')[:n].ljust(n, b'\x00')
    return b'TAG' + field(title, 30) + field(artist, 30) + field(album, 30) + field(year, 4) + bytes(30) + bytes([genre])


FRAMES = [(b'TIT2', 'Titel'), (b'TPE1', 'Interpret'), (b'TALB', 'Album'), (b'TYER', '2006'), (b'TCON', '(17)')]
MP3_FRAME = b'\xff\xfb\x90\x64' + bytes(413)


def margin(tail_frames=16, head_frames=16, track_len=4096):
    tail, head = pcm(tail_frames), pcm(head_frames)
    return wav_header(len(tail)) + tail + wav_header(len(head)) + head + wav_header(track_len)


def services():
    return (b'<?xml version="1.0" encoding="UTF-8"?>\n<zapit>\n<sat name="Astra 19.2E" diseqc="0">\n'
            b'<transponder id="0437" onid="0001" frequency="11836500" inversion="2" symbol_rate="27500000" '
            b'fec_inner="3" polarization="0">\n<channel service_id="6dca" name="Das Erste" service_type="01"/>\n'
            b'<channel service_id="6dcb" name="Bayern 3" service_type="02"/>\n</transponder>\n</sat>\n</zapit>\n')


def bouquets():
    return (b'<?xml version="1.0" encoding="UTF-8"?>\n<zapit>\n<Bouquet type="0" bouquet_id="0001" name="Radio" '
            b'hidden="0" locked="0">\n<channel serviceID="6dcb" name="Bayern 3" tsid="0437" onid="0001" '
            b'sat_position="192"/>\n</Bouquet>\n</zapit>\n')


def satellites():
    return (b'<?xml version="1.0" encoding="UTF-8"?>\n<satellites>\n<sat name="Astra 19.2E" position="192" '
            b'diseqc="0">\n<transponder frequency="11836500" symbol_rate="27500000" polarization="0" '
            b'fec_inner="3"/>\n</sat>\n</satellites>\n')


def cables():
    return (b'<?xml version="1.0" encoding="UTF-8"?>\n<cables>\n<cable name="Kabel" flags="0">\n'
            b'<transponder frequency="3300000" symbol_rate="6900000" fec_inner="0" modulation="3"/>\n'
            b'</cable>\n</cables>\n')


def favorites():
    return ('<?xml version="1.0"?>\n<Favorites>\n    <Artist Name="Die Ärzte"/>\n    <Artist Name="AC/DC"/>\n'
            '</Favorites>\n').encode('utf-8')


def track_audio(track, margin_bytes):
    # The first byte tells where the track file ends and the margin file begins.
    total = len(track) + len(margin_bytes) + 1
    split = (len(track) * 256 + total - 1) // total
    return bytes([min(split, 255)]) + track + margin_bytes


CORPUS = {
    'fuzz_wav': {
        'stereo16.wav': wav(),
        'mono8.wav': wav(64, 1, 22050, 8),
        'list-chunk.wav': wav_with_list(),
        'extensible.wav': wav_extensible(),
        'empty-data.wav': wav(0),
    },
    'fuzz_id3': {
        'v23.mp3': id3v2(3, FRAMES) + MP3_FRAME + id3v1('Titel', 'Interpret', 'Album', '2006', 17),
        'v24.mp3': id3v2(4, FRAMES) + MP3_FRAME,
        'v1-only.mp3': MP3_FRAME + id3v1('Titel', 'Interpret', '', '1999', 255),
    },
    'fuzz_margin': {
        'margin.wav': margin(),
        'no-head.wav': margin(16, 0),
    },
    'fuzz_favorites': {
        'favorites.xml': favorites(),
    },
    'fuzz_zapit_import': {
        'bouquets.xml': b'\x00' + bouquets(),
        'services.xml': b'\x01' + services(),
        'myservices.xml': b'\x02' + services(),
        'satellites.xml': b'\x03' + satellites(),
        'cables.xml': b'\x04' + cables(),
    },
    'fuzz_track_audio': {
        'track-and-margin': track_audio(wav(256), margin(16, 16, 1024)),
        'track-only': track_audio(wav(128), b''),
    },
}

for target, files in CORPUS.items():
    folder = os.path.join(HERE, 'corpus', target)
    os.makedirs(folder, exist_ok=True)
    for name, data in files.items():
        with open(os.path.join(folder, name), 'wb') as out:
            out.write(data)
print('seeds:', sum(len(f) for f in CORPUS.values()), 'in', len(CORPUS), 'targets')
