"""Radio sound matching the schedule: a piece of "music" per event, pauses between pieces."""
import array
import math
import random
import subprocess
import threading
import time
import wave
import warnings

with warnings.catch_warnings():
    warnings.simplefilter("ignore", DeprecationWarning)
    import audioop  # C speed for gains and mixing; Debian 12's Python still has it

RATE = 44100
CHANNELS = 2
BLOCK = RATE // 100           # 10 ms: the level envelope changes per block
TABLE = RATE // 2             # half a second loops seamlessly: every partial has an even frequency
UNSCHEDULED_PIECE = 150       # seconds per piece on channels without programme information
FADE_IN, FADE_OUT = 0.3, 1.5


class Piece:
    """Tones and noise of one piece: a few loops of chords that follow each other."""

    def __init__(self, seed, talk=False):
        rnd = random.Random(seed)
        self.talk = talk
        self.tables = []
        for _ in range(2 if talk else 4):
            self.tables.append(self._table(rnd, talk))
        self.bar = rnd.choice((1.5, 2.0, 2.5))
        self.swell = rnd.uniform(5.0, 13.0)
        self.phase = rnd.uniform(0, 2 * math.pi)
        self.pan = rnd.uniform(0.6, 1.0)

    @staticmethod
    def _table(rnd, talk):
        if talk:
            partials = [(2 * rnd.randint(50, 110), 0.5)]
            noise = 0.5
        else:
            root = 2 * rnd.randint(55, 220)
            partials = [(root * m, a) for m, a in ((1, 1.0), (2, 0.45), (3, 0.25))]
            partials += [(2 * rnd.randint(150, 600), rnd.uniform(0.2, 0.5)) for _ in range(2)]
            noise = rnd.uniform(0.05, 0.2)
        total = sum(a for _, a in partials) + noise
        scale = 14000.0 / total
        two_pi_t = [2 * math.pi * i / RATE for i in range(TABLE)]
        samples = [0.0] * TABLE
        for freq, amp in partials:
            a = amp * scale
            samples = [s + a * math.sin(freq * w) for s, w in zip(samples, two_pi_t)]
        n = noise * scale
        data = [int(s + n * (2 * rnd.random() - 1)) for s in samples]
        return array.array("h", data).tobytes()

    def mono(self, pos, frames):
        """frames of this piece's sound at full level, pos seconds into it."""
        table = self.tables[int(pos / self.bar) % len(self.tables)]
        start = (int(pos * RATE) % TABLE) * 2
        out = b""
        need = frames * 2
        while len(out) < need:
            chunk = table[start:start + need - len(out)]
            out += chunk
            start = 0
        return out

    def level(self, pos):
        if self.talk:
            # Syllables: short bursts with small gaps, never as quiet as a pause.
            return 0.25 + 0.35 * max(0.0, math.sin(2 * math.pi * pos * 3.1 + self.phase))
        return 0.65 + 0.3 * math.sin(2 * math.pi * pos / self.swell + self.phase)


class Programme:
    def __init__(self, schedule):
        self.schedule = schedule
        self._pieces = {}

    def _piece(self, seed, talk):
        key = (seed, talk)
        piece = self._pieces.get(key)
        if piece is None:
            if len(self._pieces) > 6:
                self._pieces.clear()
            piece = self._pieces[key] = Piece(seed, talk)
        return piece

    def _slot(self, channel, t):
        """(seed, start, duration, music) of what plays on the channel at time t."""
        event = self.schedule.event_at(channel, t) if channel is not None else None
        if event is not None:
            return event.seed, event.start, event.duration, event.music
        index = int(t // UNSCHEDULED_PIECE)
        seed = (channel.id3 if channel else 0) * 7919 + index
        return seed, index * UNSCHEDULED_PIECE, UNSCHEDULED_PIECE, True

    def block(self, channel, t, frames=BLOCK):
        """Stereo 16-bit frames of the channel's programme from time t."""
        seed, start, duration, music = self._slot(channel, t)
        sound = self.schedule.sound_for(channel)
        pos = t - start
        if not music:
            piece = self._piece(seed, True)
            return self._stereo(piece, piece.mono(pos, frames), piece.level(pos))
        piece = self._piece(seed, False)
        pause = max(0.0, float(sound.get("pause", 2.0)))
        floor = 10 ** (float(sound.get("depth_db", -60.0)) / 20)
        if sound.get("crossfade"):
            fade = max(1.0, pause or 3.0)
            gain = piece.level(pos) * min(1.0, (duration - pos) / fade)
            out = self._stereo(piece, piece.mono(pos, frames), gain)
            if duration - pos < fade:
                nseed, nstart, _, nmusic = self._slot(channel, start + duration)
                npiece = self._piece(nseed, not nmusic)
                ngain = npiece.level(0) * (1 - (duration - pos) / fade)
                # Negative positions run on into the next piece's own start without a jump.
                out = audioop.add(out, self._stereo(npiece, npiece.mono(pos - duration, frames), ngain), 2)
            return out
        end = duration - pause
        if pos >= end:
            return self._stereo(piece, piece.mono(pos, frames), floor)
        gain = piece.level(pos) * min(1.0, pos / FADE_IN if FADE_IN else 1.0, (end - pos) / FADE_OUT)
        return self._stereo(piece, piece.mono(pos, frames), max(gain, floor))

    @staticmethod
    def _stereo(piece, mono, gain):
        return audioop.tostereo(mono, 2, gain, gain * piece.pan)

    def render(self, channel, t0, seconds):
        frames = int(seconds * RATE)
        t, done = t0, 0
        while done < frames:
            n = min(BLOCK, frames - done)
            yield self.block(channel, t, n)
            done += n
            t += n / RATE


def write_wav(path, programme, channel, t0, seconds):
    with wave.open(path, "wb") as w:
        w.setnchannels(CHANNELS)
        w.setsampwidth(2)
        w.setframerate(RATE)
        for data in programme.render(channel, t0, seconds):
            w.writeframes(data)


class Player:
    """Plays the current channel's programme in real time into a PulseAudio sink via pacat."""

    def __init__(self, sink, receiver, programme, log):
        self.sink = sink
        self.receiver = receiver
        self.programme = programme
        self.log = log
        self._stop = threading.Event()
        self._thread = threading.Thread(target=self._run, name="sound", daemon=True)
        self._proc = None

    def start(self):
        self._proc = subprocess.Popen(
            ["pacat", "--playback", "--device=" + self.sink, "--format=s16le", "--rate=%d" % RATE,
             "--channels=%d" % CHANNELS, "--latency-msec=200", "--client-name=dbox-sim",
             "--stream-name=DBox-2 radio"],
            stdin=subprocess.PIPE, bufsize=0, start_new_session=True)  # Ctrl-C reaches us, not pacat
        self._thread.start()

    def _run(self):
        clock = self.receiver.clock
        t = clock.now()
        chunk = 10  # blocks per write: 100 ms
        try:
            while not self._stop.is_set():
                now = clock.now()
                if abs(now - t) > 2.0:
                    t = now  # the clock was set, jumped or runs fast: follow it
                channel = self.receiver.current()
                data = b"".join(self.programme.block(channel, t + i * BLOCK / RATE) for i in range(chunk))
                t += chunk * BLOCK / RATE
                view = memoryview(data)
                while view:
                    view = view[self._proc.stdin.write(view):]
        except (BrokenPipeError, ValueError, OSError) as e:
            if not self._stop.is_set():
                self.log.write("sound", "error", error=str(e))

    def stop(self):
        self._stop.set()
        if self._proc:
            # Ending pacat first frees a write that blocks on a full pipe.
            self._proc.terminate()
            try:
                self._proc.stdin.close()
            except OSError:
                pass
            try:
                self._proc.wait(3)
            except subprocess.TimeoutExpired:
                self._proc.kill()
