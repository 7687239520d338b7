"""Programme information (EPG) per channel: scenario events and an endless music generator."""
import json
import random

from .receiver import parse_time

# DVB text uses 0x8A as its line break; some music stations put it between "Artist:" and "Song:".
DVB_BREAK = "\x8a"

FORMS = ("interpret", "artist", "komponist", "dash")

_FIRST = ["Nova", "Blaue", "Kalte", "Sonic", "Laura", "Max", "Die", "The", "Jürgen", "Señor", "Anna", "Electric"]
_SECOND = ["Sonne", "Welle", "Horizon", "Brenner", "Kollektiv", "Fox", "Straßenbande", "Echo", "Lichter",
           "Mayer", "Tide", "Orchester"]
_WORDS = ["Blue", "Day", "Nacht", "Sommer", "Regen", "Herz", "Lights", "Ocean", "Wind", "Stadt", "Fire",
          "Träume", "Road", "Zeit", "Mond", "Dance"]
_ALBUMS = ["Sea", "Live in Köln", "Greatest Hits", "Nordlicht", "First Light", "Unterwegs"]


class Event:
    def __init__(self, event_id, start, duration, title, info1="", info2="", music=False, seed=0):
        self.id = int(event_id)
        self.start = int(start)
        self.duration = int(duration)
        self.title = title
        self.info1 = info1
        self.info2 = info2
        self.music = music
        self.seed = seed

    @property
    def end(self):
        return self.start + self.duration


def event_texts(form, artist, piece, album="", year=""):
    """Title line, info1 and info2 in one of the naming forms music stations use."""
    if form == "interpret":
        extra = "".join("\n%s: %s" % (k, v) for k, v in (("Album", album), ("Jahr", year)) if v)
        return piece, "Interpret: %s" % artist, "Titel: %s%s" % (piece, extra)
    if form == "artist":
        return piece, "Artist: %s%sSong: %s%s" % (artist, DVB_BREAK, piece, DVB_BREAK), ""
    if form == "komponist":
        return piece, "Komponist: %s" % artist, "Werk: %s" % piece
    if form == "dash":
        return "%s - %s" % (artist, piece), "", ""
    raise ValueError("unknown naming form %r (known: %s)" % (form, ", ".join(FORMS)))


class Generator:
    """Endless music schedule: pieces of one length back to back from an origin."""

    def __init__(self, channel, origin, piece, forms):
        self.channel = channel
        self.origin = int(origin)
        self.piece = max(10, int(piece))
        self.forms = forms or list(FORMS)

    def event(self, k):
        if k < 0:
            return None
        rnd = random.Random(self.channel.id3 * 1000003 + k)
        artist = "%s %s" % (rnd.choice(_FIRST), rnd.choice(_SECOND))
        piece = "%s %s" % (rnd.choice(_WORDS), rnd.choice(_WORDS))
        album = rnd.choice(_ALBUMS) if rnd.random() < 0.6 else ""
        year = str(rnd.randint(1965, 2005)) if rnd.random() < 0.6 else ""
        form = self.forms[k % len(self.forms)]
        title, info1, info2 = event_texts(form, artist, piece, album, year)
        event_id = (self.channel.id2 << 24) | (0x800000 + (k & 0x7FFFFF))
        return Event(event_id, self.origin + k * self.piece, self.piece, title, info1, info2,
                     music=True, seed=event_id)

    def index_at(self, t):
        return int((t - self.origin) // self.piece)


class Schedule:
    def __init__(self, table, clock):
        self.table = table
        self.clock = clock
        self.events = {}      # channel -> [Event] in start order
        self.generators = {}  # channel -> Generator
        self.sound = {}       # channel -> sound options
        self.default_sound = {"pause": 2.0, "depth_db": -60.0, "crossfade": False}
        self.no_epg = False
        self.initial_channel = None
        self.initial_mode = None

    # --- loading

    def load(self, path):
        with open(path, encoding="utf-8") as f:
            data = json.load(f)
        self.default_sound.update(data.get("sound", {}))
        self.initial_mode = data.get("mode")
        if data.get("channel") is not None:
            self.initial_channel = self._channel(data["channel"])
        for key, spec in data.get("channels", {}).items():
            channel = self._channel(key)
            if isinstance(spec, list):
                spec = {"events": spec}
            if "sound" in spec:
                self.sound[channel] = dict(self.default_sound, **spec["sound"])
            self._add_events(channel, spec.get("events", []))
        for spec in data.get("generate", []):
            self.add_generator(self._channel(spec["channel"]), spec.get("piece", 180), spec.get("start", 0),
                               spec.get("forms"))
            if "sound" in spec:
                self.sound[self._channel(spec["channel"])] = dict(self.default_sound, **spec["sound"])

    def _channel(self, key):
        channel = self.table.find(key)
        if channel is None:
            raise ValueError("scenario names a channel that services.xml does not hold: %r" % key)
        return channel

    def _add_events(self, channel, specs):
        events = self.events.setdefault(channel, [])
        t = self.clock.start
        for i, e in enumerate(specs):
            if "start" in e:
                s = e["start"]
                t = self.clock.start + s if isinstance(s, (int, float)) else parse_time(s)
            duration = int(e.get("duration", 180))
            music = e.get("music", "artist" in e)
            if "artist" in e:
                title, info1, info2 = event_texts(e.get("form", "interpret"), e["artist"], e.get("piece", ""),
                                                  e.get("album", ""), e.get("year", ""))
            else:
                title, info1, info2 = "", "", ""
            title = e.get("title", title)
            info1 = e.get("info1", info1)
            info2 = e.get("info2", info2)
            event_id = e.get("id", (channel.id2 << 24) | (len(events) + 1))
            events.append(Event(event_id, t, duration, title, info1, info2, music, seed=event_id))
            t += duration
        events.sort(key=lambda ev: ev.start)

    def add_generator(self, channel, piece, start_offset=0, forms=None):
        for form in forms or ():
            event_texts(form, "", "")  # rejects unknown forms early
        self.generators[channel] = Generator(channel, self.clock.start + start_offset, piece, forms)

    # --- queries

    def sound_for(self, channel):
        return self.sound.get(channel, self.default_sound)

    def listing(self, channel, now, horizon=6 * 3600):
        """Events the receiver lists for a channel: the running one and those to come."""
        if self.no_epg or channel is None:
            return []
        result = [e for e in self.events.get(channel, []) if e.end > now]
        gen = self.generators.get(channel)
        if gen is not None:
            k = max(0, gen.index_at(now))
            while True:
                e = gen.event(k)
                if e.start > now + horizon:
                    break
                if e.end > now:
                    result.append(e)
                k += 1
        result.sort(key=lambda ev: ev.start)
        return result

    def find_event(self, event_id):
        if self.no_epg:
            return None
        for events in self.events.values():
            for e in events:
                if e.id == event_id:
                    return e
        channel_id2, low = event_id >> 24, event_id & 0xFFFFFF
        if low >= 0x800000:
            for channel, gen in self.generators.items():
                if channel.id2 == channel_id2:
                    e = gen.event(low - 0x800000)
                    if e is not None and e.id == event_id:
                        return e
        return None

    def event_at(self, channel, t):
        """The event running at t (for the sound), from the scenario or the generator."""
        for e in self.events.get(channel, []):
            if e.start <= t < e.end:
                return e
        gen = self.generators.get(channel)
        if gen is not None:
            return gen.event(gen.index_at(t))
        return None
