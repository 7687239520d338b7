"""The receiver's state: clock, channel table, mode and current channel."""
import datetime
import os
import threading
import time
import xml.etree.ElementTree as ET

SERVICES = "var/tuxbox/config/zapit/services.xml"
BOUQUETS = "var/tuxbox/config/zapit/bouquets.xml"


def parse_time(text):
    """Seconds since 1970 from a number or an ISO 8601 date-time (UTC when no zone is given)."""
    if isinstance(text, (int, float)):
        return float(text)
    text = str(text).strip()
    try:
        return float(text)
    except ValueError:
        pass
    value = datetime.datetime.fromisoformat(text.replace("Z", "+00:00"))
    if value.tzinfo is None:
        value = value.replace(tzinfo=datetime.timezone.utc)
    return value.timestamp()


class Clock:
    """Receiver time: a start value that runs at a chosen speed and can be set or jump."""

    def __init__(self, start=None, speed=1.0):  # speed 0 stops the clock
        self._lock = threading.Lock()
        self._base = time.time() if start is None else float(start)
        self._mono = time.monotonic()
        self._speed = float(speed)
        self.start = self._base

    def now(self):
        with self._lock:
            return self._base + (time.monotonic() - self._mono) * self._speed

    def set(self, value):
        with self._lock:
            self._base = float(value)
            self._mono = time.monotonic()

    def jump(self, delta):
        self.set(self.now() + float(delta))

    def set_speed(self, speed):
        now = self.now()
        with self._lock:
            self._base = now
            self._mono = time.monotonic()
            self._speed = float(speed)


class Channel:
    def __init__(self, name, service_type, sid, onid, tsid, index):
        self.name = name
        self.service_type = service_type
        self.sid = sid
        self.onid = onid
        self.tsid = tsid
        self.index = index  # position in services.xml, a stable seed for sound and events

    @property
    def radio(self):
        return self.service_type == 2

    @property
    def id2(self):
        return (self.onid << 16) | self.sid

    @property
    def id3(self):
        return (self.tsid << 32) | (self.onid << 16) | self.sid

    def channel_id(self, version):
        return "%x" % self.id3 if version >= 3 else "%d" % self.id2

    def list_name(self):
        # The control interface writes names in Latin-1 and cuts them at 30 bytes.
        return self.name.encode("latin-1", "replace")[:30]


def _hex(value):
    try:
        return int(value or "0", 16)
    except ValueError:
        return 0


class ChannelTable:
    def __init__(self, channels):
        self.channels = channels

    @classmethod
    def load(cls, root):
        path = os.path.join(root, SERVICES)
        channels = []
        if os.path.exists(path):
            tree = ET.parse(path)
            for network in tree.getroot():
                if network.tag not in ("sat", "cable", "terrestrial"):
                    continue
                for tp in network:
                    tsid, onid = _hex(tp.get("id")), _hex(tp.get("onid"))
                    for ch in tp:
                        channels.append(Channel(ch.get("name", ""), _hex(ch.get("service_type")),
                                                _hex(ch.get("service_id")), onid, tsid, len(channels)))
        return cls(_bouquet_order(root, channels))

    def of_mode(self, radio):
        return [c for c in self.channels if c.radio == radio]

    def find(self, text, version=None, names=True):
        """Channel for an id in either version's form, or for a name (scenario keys)."""
        text = str(text).strip()
        if not text:
            return None
        for c in self.channels if names else ():
            if c.name == text:
                return c
        versions = [version] if version else [2, 3]
        for v in versions:
            try:
                number = int(text, 16 if v >= 3 else 10)
            except ValueError:
                continue
            for c in self.channels:
                if (c.id3 if v >= 3 else c.id2) == number:
                    return c
        return None


def _bouquet_order(root, channels):
    # zapit numbers the channels of the bouquets first, then the rest in scan order.
    path = os.path.join(root, BOUQUETS)
    if not os.path.exists(path):
        return channels
    try:
        tree = ET.parse(path)
    except ET.ParseError:
        return channels
    by_key = {}
    for c in channels:
        by_key.setdefault((c.onid, c.sid), c)
    ordered, seen = [], set()
    for bouquet in tree.getroot().iter("Bouquet"):
        for entry in bouquet:
            c = by_key.get((_hex(entry.get("onid")), _hex(entry.get("serviceID"))))
            if c is not None and id(c) not in seen:
                seen.add(id(c))
                ordered.append(c)
    ordered.extend(c for c in channels if id(c) not in seen)
    return ordered


class Receiver:
    """Mode and current channel, shared by the HTTP server and the sound."""

    def __init__(self, table, clock, httpd_version=2, setmode_delay=1.0):
        self.table = table
        self.clock = clock
        self.httpd_version = httpd_version
        self.setmode_delay = setmode_delay
        self._lock = threading.Lock()
        self.mode = "tv"
        self._current = {"tv": None, "radio": None}
        for radio, mode in ((False, "tv"), (True, "radio")):
            chans = table.of_mode(radio)
            if chans:
                self._current[mode] = chans[0]
        self.listeners = []

    def current(self):
        with self._lock:
            return self._current.get(self.mode)

    def set_mode(self, mode):
        with self._lock:
            self.mode = mode
        self._notify()

    def zap(self, channel):
        with self._lock:
            self.mode = "radio" if channel.radio else "tv"
            self._current[self.mode] = channel
        self._notify()

    def _notify(self):
        for listener in list(self.listeners):
            listener()
