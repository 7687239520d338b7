#!/usr/bin/python3
"""Smoke test of the receiver simulator, checked with independent clients: curl, ftplib, a raw socket."""
import ftplib
import io
import json
import math
import os
import select
import socket
import stat
import subprocess
import sys
import tempfile
import unittest
import wave
import warnings

with warnings.catch_warnings():
    warnings.simplefilter("ignore", DeprecationWarning)
    import audioop

HERE = os.path.dirname(os.path.realpath(__file__))
SIM = os.path.join(HERE, "..", "dbox-sim")
REPO = os.path.realpath(os.path.join(HERE, "..", "..", ".."))
REAL = os.path.join(REPO, "tests", "data", "zapit-real")
ADDRESS = "127.0.0.201"
START = 1000000000  # receiver clock, stopped

# Facts of the real satellite file: the first TV and the first radio channel, and its radio count.
TV = {"name": "Sky Anytime 4", 2: "134970", 3: "7d200020f3a"}            # tsid 07d2, onid 0002, sid 0f3a
RADIO = {"name": "EPG Background Audio.", 2: "135224", 3: "7d400021038"}  # tsid 07d4, onid 0002, sid 1038
RADIO_COUNT = 60

SCENARIO = {
    "channels": {
        RADIO["name"]: [
            {"id": 4711, "start": -60, "duration": 180, "form": "interpret",
             "artist": "Nova", "piece": "Blue Day", "album": "Sea", "year": "1990"},
            {"id": 4712, "duration": 200, "form": "dash", "artist": "Laura Fox", "piece": "Träume"},
            {"id": 4713, "duration": 150, "form": "artist", "artist": "Kalte Sonne", "piece": "Regen"},
        ]
    }
}
EPG_LIST = (b"4711 999999940 180 Blue Day\n"
            b"4712 1000000120 200 Laura Fox - Tr\xe4ume\n"
            b"4713 1000000320 150 Regen\n")


def start_sim(tmp, *extra):
    """Starts the simulator; returns (process, served root)."""
    args = [SIM, "--address", ADDRESS, "--services", os.path.join(REAL, "commando-services.xml"),
            "--bouquets", os.path.join(REAL, "commando-bouquets.xml"),
            "--satellites", os.path.join(REAL, "tuxbox_apps-satellites.xml"),
            "--cables", os.path.join(REAL, "tuxbox_apps-cables.xml"),
            "--setmode-delay", "0", "--login-fail-delay", "0", "--time", str(START), "--clock-speed", "0",
            "--channel", TV["name"], "--log", os.path.join(tmp, "sim.log")] + list(extra)
    proc = subprocess.Popen(args, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    ready, _, _ = select.select([proc.stdout], [], [], 20)
    line = proc.stdout.readline() if ready else ""
    if "ready" not in line:
        proc.kill()
        raise RuntimeError("simulator did not start: %r %s" % (line, proc.stderr.read()))
    return proc, line.split("serving ")[1].split(";")[0]


def stop_sim(proc):
    proc.terminate()
    proc.wait(10)
    proc.stdout.close()
    proc.stderr.close()


def curl(path):
    """The whole reply, status line and headers included, as the server sent it."""
    return subprocess.run(["curl", "-s", "-i", "--raw", "--max-time", "10", "http://%s/control/%s" % (ADDRESS, path)],
                          capture_output=True, check=True).stdout


def ok_reply(version, body):
    if version == 2:
        return b"HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\n\r\n" + body
    return (b"HTTP/1.1 200 OK\r\nServer: yhttpd\r\nContent-Type: text/plain\r\nContent-Length: %d\r\n"
            b"Connection: close\r\n\r\n" % len(body)) + body


def log_records(tmp, service):
    with open(os.path.join(tmp, "sim.log"), encoding="utf-8") as f:
        return [r for r in map(json.loads, f) if r["service"] == service]


class HttpControl(unittest.TestCase):
    """Every /control/ request, exact reply bytes, for both web-server versions."""

    def check_version(self, version):
        tmp = tempfile.mkdtemp()
        with open(os.path.join(tmp, "scenario.json"), "w", encoding="utf-8") as f:
            json.dump(SCENARIO, f)
        proc, _ = start_sim(tmp, "--httpd-version", str(version), "--scenario", os.path.join(tmp, "scenario.json"))
        try:
            radio, tv = RADIO[version], TV[version]
            event_text = (b"Blue Day\r\nInterpret: Nova\r\nTitel: Blue Day\nAlbum: Sea\nJahr: 1990\r\n")
            cases = [  # in order: the receiver's state carries over
                ("info?httpdversion", str(version).encode()),
                ("getmode", b"tv\r\n"),
                ("zapto", tv.encode() + b"\n"),
                ("setmode?radio", b"ok"),
                ("getmode", b"radio\r\n"),
                ("setmode", b"error"),
                ("zapto?" + radio, b"ok"),
                ("zapto", radio.encode() + b"\n"),
                ("zapto?" + tv.upper(), b"ok"),       # the program writes the transport stream id in upper case
                ("getmode", b"tv\r\n"),               # zapping took the receiver to the channel's mode
                ("zapto?" + radio, b"ok"),
                ("epg?" + radio, EPG_LIST),
                ("epg?" + tv, b""),                   # a channel without programme information
                ("epg?eventid=4711", event_text),
                ("epg?eventid=4712", b"Laura Fox - Tr\xe4ume\r\n\r\n\r\n"),
                ("epg?eventid=4713", b"Regen\r\nArtist: Kalte Sonne\x8aSong: Regen\x8a\r\n\r\n"),
                ("epg?eventid=999", b"error" if version == 2 else b""),
                ("gettime?rawtime", b"%d\n" % START),
            ]
            for path, body in cases:
                with self.subTest(version=version, path=path):
                    self.assertEqual(curl(path), ok_reply(version, body))

            listing = curl("channellist").split(b"\r\n\r\n", 1)[1]
            lines = listing.split(b"\n")
            self.assertEqual(lines[-1], b"")
            self.assertEqual(len(lines) - 1, RADIO_COUNT)
            self.assertIn(radio.encode() + b" EPG Background Audio.", lines)
            self.assertNotIn(b"\r", listing)

            status = curl("nosuchcommand").split(b"\r\n", 1)[0]
            self.assertEqual(status, b"HTTP/1.0 404 Not Found" if version == 2 else b"HTTP/1.1 501 Not Implemented")

            targets = [r["target"] for r in log_records(tmp, "http")]
            self.assertEqual(targets, ["/control/" + p for p, _ in cases] + ["/control/channellist",
                                                                             "/control/nosuchcommand"])
        finally:
            stop_sim(proc)

    def test_version_2(self):
        self.check_version(2)

    def test_version_3(self):
        self.check_version(3)


class FilesAndShell(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.mkdtemp()
        cls.proc, cls.root = start_sim(cls.tmp)

    @classmethod
    def tearDownClass(cls):
        stop_sim(cls.proc)

    def test_ftp_download_and_upload(self):
        ftp = ftplib.FTP()
        welcome = ftp.connect(ADDRESS, 21, timeout=10)
        self.assertTrue(welcome.startswith("220-") and "\n220 " in welcome, welcome)
        with self.assertRaises(ftplib.error_perm):
            ftp.login("root", "wrong")
        ftp.login("root", "vkrz7")
        ftp.set_pasv(True)
        ftp.cwd("/var/tuxbox/config/zapit/")
        got = io.BytesIO()
        ftp.retrbinary("RETR services.xml", got.write)
        with open(os.path.join(REAL, "commando-services.xml"), "rb") as f:
            self.assertEqual(got.getvalue(), f.read())
        sent = b'<?xml version="1.0" encoding="UTF-8"?>\n<zapit>\n</zapit>\n'
        ftp.storbinary("STOR bouquets.xml", io.BytesIO(sent))
        ftp.quit()
        with open(os.path.join(self.root, "var/tuxbox/config/zapit/bouquets.xml"), "rb") as f:
            self.assertEqual(f.read(), sent)
        uploads = [r for r in log_records(self.tmp, "ftp") if r["event"] == "upload"]
        self.assertEqual(uploads[-1]["path"], "/var/tuxbox/config/zapit/bouquets.xml")
        with open(uploads[-1]["copy"], "rb") as f:
            self.assertEqual(f.read(), sent)

    def test_telnet_login_and_chmod(self):
        target = os.path.join(self.root, "var/tuxbox/config/zapit/services.xml")
        os.chmod(target, 0o600)
        s = socket.create_connection((ADDRESS, 23), timeout=10)
        try:
            first = read_until(s, b"dbox login: ")
            self.assertTrue(first.startswith(bytes([255, 253, 1, 255, 253, 31, 255, 253, 33, 255, 251, 1, 255, 251, 3])))
            s.sendall(b"root\r\n")
            read_until(s, b"Password: ")
            s.sendall(b"nope\r\n")
            self.assertIn(b"Login incorrect", read_until(s, b"dbox login: "))
            # The program's own line ending: text, LF, CR, LF.
            s.sendall(b"root\n\r\n")
            read_until(s, b"Password: ")
            s.sendall(b"vkrz7\n\r\n")
            self.assertIn(b"BusyBox", read_until(s, b"/ # "))
            s.sendall(b"chmod 666 /var/tuxbox/config/zapit/services.xml\r\n")
            read_until(s, b"/ # ")
            self.assertEqual(stat.S_IMODE(os.stat(target).st_mode), 0o666)
            s.sendall(b"reboot\r\n")
            self.assertIn(b"-sh: reboot: not found", read_until(s, b"/ # "))
            s.sendall(b"exit\r\n")
            read_until_closed(s)
        finally:
            s.close()
        commands = [r["line"] for r in log_records(self.tmp, "telnet") if r["event"] == "command"]
        self.assertEqual(commands[-3:], ["chmod 666 /var/tuxbox/config/zapit/services.xml", "reboot", "exit"])

    def test_telnet_three_wrong_logins_close(self):
        s = socket.create_connection((ADDRESS, 23), timeout=10)
        try:
            read_until(s, b"dbox login: ")
            for _ in range(2):
                s.sendall(b"root\r\n")
                read_until(s, b"Password: ")
                s.sendall(b"bad\r\n")
                read_until(s, b"dbox login: ")
            s.sendall(b"root\r\n")
            read_until(s, b"Password: ")
            s.sendall(b"bad\r\n")
            self.assertIn(b"Login incorrect", read_until_closed(s))
        finally:
            s.close()


def read_until(sock, marker):
    data = b""
    while not data.endswith(marker):
        chunk = sock.recv(4096)
        if not chunk:
            raise AssertionError("connection closed before %r; got %r" % (marker, data))
        data += chunk
    return data


def read_until_closed(sock):
    data = b""
    while True:
        chunk = sock.recv(4096)
        if not chunk:
            return data
        data += chunk


class Faults(unittest.TestCase):
    def test_faults(self):
        tmp = tempfile.mkdtemp()
        proc, _ = start_sim(tmp, "--fault", "refuse:ftp", "--fault", "silent:telnet", "--fault", "drop:http:20")
        try:
            with self.assertRaises(ConnectionRefusedError):
                socket.create_connection((ADDRESS, 21), timeout=5).close()
            s = socket.create_connection((ADDRESS, 23), timeout=1)
            with self.assertRaises(socket.timeout):
                s.recv(1)  # accepted, but nothing ever comes
            s.close()
            s = socket.create_connection((ADDRESS, 80), timeout=10)
            s.sendall(b"GET /control/getmode HTTP/1.0\r\n\r\n")
            self.assertEqual(read_until_closed(s), b"HTTP/1.0 200 OK\r\nCon")
            s.close()
        finally:
            stop_sim(proc)

    def test_refuses_addresses_other_than_loopback(self):
        for address in ("192.168.0.23", "0.0.0.0", "::", "localhost"):
            with self.subTest(address=address):
                run = subprocess.run([SIM, "--address", address], capture_output=True, text=True, timeout=20)
                self.assertNotEqual(run.returncode, 0)
                self.assertIn("loopback", run.stderr)


class Sound(unittest.TestCase):
    def test_wav_follows_schedule(self):
        tmp = tempfile.mkdtemp()
        scenario = {"sound": {"pause": 1.0, "depth_db": -60},
                    "channels": {RADIO["name"]: [{"start": 0, "duration": 4, "artist": "A", "piece": "One"},
                                                 {"duration": 4, "artist": "B", "piece": "Two"}]}}
        with open(os.path.join(tmp, "s.json"), "w", encoding="utf-8") as f:
            json.dump(scenario, f)
        out = os.path.join(tmp, "radio.wav")
        subprocess.run([SIM, "--services", os.path.join(REAL, "commando-services.xml"), "--time", str(START),
                        "--channel", RADIO["name"], "--scenario", os.path.join(tmp, "s.json"),
                        "--write-wav", out, "--duration", "8"], check=True, timeout=60)
        with wave.open(out) as w:
            self.assertEqual((w.getframerate(), w.getnchannels(), w.getsampwidth()), (44100, 2, 2))
            frames = w.readframes(w.getnframes())
        self.assertEqual(len(frames), 8 * 44100 * 4)

        def level(t0, t1):  # RMS in dBFS of a stretch
            rms = audioop.rms(frames[int(t0 * 44100) * 4:int(t1 * 44100) * 4], 2)
            return 20 * math.log10(max(rms, 1) / 32768)

        for t0, t1 in ((0.5, 1.5), (4.5, 5.5)):
            self.assertGreater(level(t0, t1), -35)
        for t0, t1 in ((3.1, 3.9), (7.1, 7.9)):
            self.assertLess(level(t0, t1), -50)
        first, second = frames[44100 * 4:int(1.2 * 44100) * 4], frames[5 * 44100 * 4:int(5.2 * 44100) * 4]
        self.assertNotEqual(first, second)


if __name__ == "__main__":
    if not os.path.isdir(REAL):
        sys.exit("real receiver files not found at %s (shared/ must sit beside the clone)" % REAL)
    unittest.main(verbosity=2)
