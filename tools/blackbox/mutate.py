#!/usr/bin/env python3
"""Black-box run of mutated input files through the command line.

Makes one short WAV recording (pieces with pauses) and one tagged MP3, mutates each N times (flipped,
inserted and removed bytes, cut ends, changed header fields), and runs `split` and `encode` on every WAV,
`tags show` and `tags write` on every MP3, and one `library scan` over all the MP3s. Counts crashes (a
signal), hangs (past the time limit) and messages without German: every line on stderr must be one of the
program's own ("Fehler: …", "Warnung: …") and no known English library text may reach the user.

    tools/blackbox/mutate.py PATH/TO/kanalwerk [N]     (default 1000 of each)
"""
import os
import random
import re
import shutil
import struct
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

LIMIT = 60  # seconds a single command may take on a busy machine
ENGLISH = re.compile(r'\b(error|failed|cannot|unable|invalid|unknown|not a|only 16 bit|buffer|'
                     r'no such|permission denied|database|disk is full|readonly|transaction)\b', re.I)
OWN = ('Fehler: ', 'Warnung: ')
PROGRESS = ('Kodiere: ', 'Gelesene Dateien: ')


def wav_bytes(seconds=6, rate=22050):
    frames = bytearray()
    for i in range(seconds * rate):
        t = i / rate
        loud = (t % 2.0) < 1.6  # 1.6 s of tone, 0.4 s of silence
        v = int(8000 * ((i * 440 * 2 // rate) % 2 * 2 - 1)) if loud else 0
        frames += struct.pack('<hh', v, v)
    data = bytes(frames)
    fmt = struct.pack('<HHIIHH', 1, 2, rate, rate * 4, 4, 16)
    return (b'RIFF' + struct.pack('<I', 36 + len(data)) + b'WAVEfmt ' + struct.pack('<I', 16) + fmt
            + b'data' + struct.pack('<I', len(data)) + data)


def mutate(data, rng):
    b = bytearray(data)
    kind = rng.randrange(6)
    head = min(len(b), 256)
    if kind == 0:  # flip bytes, mostly in the header where the parsers decide
        for _ in range(rng.randint(1, 12)):
            i = rng.randrange(head) if rng.random() < 0.8 else rng.randrange(len(b))
            b[i] = rng.randrange(256)
    elif kind == 1:  # cut the end
        del b[rng.randrange(len(b)):]
    elif kind == 2:  # insert bytes
        i = rng.randrange(head)
        b[i:i] = bytes(rng.randrange(256) for _ in range(rng.randint(1, 64)))
    elif kind == 3:  # remove bytes
        i = rng.randrange(head)
        del b[i:i + rng.randint(1, 64)]
    elif kind == 4:  # a size field set to an extreme
        i = rng.randrange(0, max(1, head - 4))
        b[i:i + 4] = rng.choice([b'\x00\x00\x00\x00', b'\xff\xff\xff\xff', b'\xff\xff\xff\x7f', b'\x01\x00\x00\x00'])
    else:  # several of the above
        for _ in range(3):
            b = bytearray(mutate(bytes(b), rng)) if len(b) > 8 else b
    return bytes(b)


def run(args, env):
    try:
        p = subprocess.run(args, env=env, capture_output=True, timeout=LIMIT)
    except subprocess.TimeoutExpired:
        return 'hang', ''
    err = p.stderr.decode('utf-8', 'replace')
    if p.returncode < 0:
        return 'crash %d' % -p.returncode, err
    # Progress lines ("Kodiere: 12.0 %") are overwritten with a carriage return; a message may run over
    # several lines. A line is bad when it speaks English, or when it is neither the program's own
    # ("Fehler: ", "Warnung: ", progress) nor the German continuation of one.
    lines = [line for line in re.split(r'[\r\n]', err) if line.strip()]
    bad = [line for line in lines
           if (ENGLISH.search(line) and not german(line))
           or not (line.startswith(OWN) or line.startswith(PROGRESS) or german(line))]
    return ('english' if bad else 'ok'), '\n'.join(bad)


def german(line):
    return bool(re.search(r'[äöüß]|\b(nicht|kein|keine|Datei|lässt|Ordner|ist|sich|gibt)\b', line))


def main():
    program = os.path.abspath(sys.argv[1])
    n = int(sys.argv[2]) if len(sys.argv) > 2 else 1000
    rng = random.Random(20261213)
    work = tempfile.mkdtemp(prefix='kanalwerk-blackbox-')
    env = dict(os.environ, KANALWERK_HOME=os.path.join(work, 'home'), XDG_CONFIG_HOME=os.path.join(work, 'config'),
               KANALWERK_NO_KEYRING='1', QT_QPA_PLATFORM='offscreen')
    os.makedirs(env['KANALWERK_HOME'])
    base_wav = wav_bytes()
    wav = os.path.join(work, 'base.wav')
    open(wav, 'wb').write(base_wav)
    mp3 = os.path.join(work, 'base.mp3')
    subprocess.run([program, 'encode', wav, mp3, '--artist', 'Nena', '--title', '99 Luftballons', '--album',
                    'Nena', '--year', '1983', '--genre', 'Pop'], env=env, check=True, capture_output=True)
    base_mp3 = open(mp3, 'rb').read()
    wavs, mp3s = os.path.join(work, 'wavs'), os.path.join(work, 'mp3s')
    os.makedirs(wavs)
    os.makedirs(mp3s)
    jobs = []
    for i in range(n):
        w = os.path.join(wavs, 'w%04d.wav' % i)
        open(w, 'wb').write(mutate(base_wav, rng))
        jobs.append(('split', [program, 'split', w, '--into', os.path.join(work, 'split%d' % (i % 2))]))
        jobs.append(('encode', [program, 'encode', w, os.path.join(work, 'e%04d.mp3' % i)]))
        m = os.path.join(mp3s, 'm%04d.mp3' % i)
        open(m, 'wb').write(mutate(base_mp3, rng))
        jobs.append(('tags show', [program, 'tags', 'show', m]))
        jobs.append(('tags write', [program, 'tags', 'write', m, '--title', 'Neu']))
    for d in ('split0', 'split1'):
        os.makedirs(os.path.join(work, d))
    results = {}
    findings = []
    # split takes the data folder: one at a time; the rest runs two at a time.
    def one(job):
        return job[0], job[1], run(job[1], env)
    serial = [j for j in jobs if j[0] == 'split']
    parallel = [j for j in jobs if j[0] != 'split']
    outcomes = [one(j) for j in serial]
    with ThreadPoolExecutor(2) as pool:
        outcomes += list(pool.map(one, parallel))
    outcomes.append(one(('library scan', [program, 'library', 'scan', mp3s])))
    for name, args, (result, detail) in outcomes:
        results.setdefault(name, {}).setdefault(result.split()[0], 0)
        results[name][result.split()[0]] += 1
        if result != 'ok':
            findings.append('%s: %s: %s\n  %s' % (result, name, ' '.join(args[1:3]), detail[:300]))
    print('command        runs   crashes  hangs  messages without German')
    total_bad = 0
    for name in ('split', 'encode', 'tags show', 'tags write', 'library scan'):
        r = results.get(name, {})
        runs = sum(r.values())
        crash, hang, english = r.get('crash', 0), r.get('hang', 0), r.get('english', 0)
        total_bad += crash + hang + english
        print('%-13s %5d %9d %6d %8d' % (name, runs, crash, hang, english))
    for f in findings[:20]:
        print(f)
    shutil.rmtree(work, ignore_errors=True)
    return 1 if total_bad else 0


if __name__ == '__main__':
    sys.exit(main())
