"""Faults on demand, so the program's error paths can be exercised."""
import random
import threading
import time

SERVICES = ("ftp", "telnet", "http")

HELP = """fault forms (repeat --fault for several):
  refuse:SERVICE          do not listen (connection refused)
  silent:SERVICE          accept connections but never send anything
  delay:SERVICE:SECONDS   wait before every reply
  drop:SERVICE:N          close the connection after N bytes were sent
  garbage:SERVICE         answer random bytes instead of the reply
  wrong-password[:SERVICE] reject every password
  no-epg                  no programme information for any channel
  clock-jump:AFTER:DELTA  AFTER seconds after start the clock jumps by DELTA seconds
SERVICE is ftp, telnet or http."""


class Faults:
    def __init__(self, specs=()):
        self.refuse = set()
        self.silent = set()
        self.delay = {}
        self.drop = {}
        self.garbage = set()
        self.wrong_password = set()
        self.no_epg = False
        self.clock_jumps = []
        for spec in specs:
            self._add(spec)

    def _add(self, spec):
        parts = spec.split(":")
        kind, args = parts[0], parts[1:]

        def service(i=0):
            if len(args) <= i or args[i] not in SERVICES:
                raise ValueError("fault %r needs a service (%s)" % (spec, ", ".join(SERVICES)))
            return args[i]

        try:
            if kind == "refuse":
                self.refuse.add(service())
            elif kind == "silent":
                self.silent.add(service())
            elif kind == "delay":
                self.delay[service()] = float(args[1])
            elif kind == "drop":
                self.drop[service()] = int(args[1])
            elif kind == "garbage":
                self.garbage.add(service())
            elif kind == "wrong-password":
                self.wrong_password.update([service()] if args else SERVICES)
            elif kind == "no-epg":
                self.no_epg = True
            elif kind == "clock-jump":
                self.clock_jumps.append((float(args[0]), float(args[1])))
            else:
                raise ValueError("unknown fault %r" % spec)
        except (IndexError, ValueError) as e:
            raise ValueError("bad fault %r: %s\n%s" % (spec, e, HELP))

    def start_clock_jumps(self, clock, log):
        for after, delta in self.clock_jumps:
            def jump(delta=delta):
                clock.jump(delta)
                log.write("clock", "jump", delta=delta, now=int(clock.now()))
            timer = threading.Timer(after, jump)
            timer.daemon = True
            timer.start()


class FaultySender:
    """Sends replies on one connection of our own servers, applying the service's faults."""

    def __init__(self, sock, service, faults):
        self.sock = sock
        self.faults = faults
        self.service = service
        self.sent = 0
        self.dropped = False

    def send(self, data):
        f = self.faults
        if self.dropped or self.service in f.silent:
            return
        if self.service in f.delay:
            time.sleep(f.delay[self.service])
        if self.service in f.garbage:
            data = bytes(random.getrandbits(8) for _ in range(max(1, len(data))))
        limit = f.drop.get(self.service)
        if limit is not None and self.sent + len(data) >= limit:
            data = data[:max(0, limit - self.sent)]
            self.dropped = True
        if data:
            self.sock.sendall(data)
            self.sent += len(data)
        if self.dropped:
            raise ConnectionAbortedError("dropped after %d bytes" % self.sent)
