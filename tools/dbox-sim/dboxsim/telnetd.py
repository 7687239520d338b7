"""BusyBox telnetd with login and an ash shell that knows chmod."""
import os
import posixpath
import re
import shlex
import socketserver
import time

from .faults import FaultySender
from .net import read_until_closed

IAC, DONT, DO, WONT, WILL, SB, SE = 255, 254, 253, 252, 251, 250, 240
ECHO, SGA, NAWS, LFLOW = 1, 3, 31, 33

# What BusyBox telnetd sends first: IAC DO ECHO, DO NAWS, DO LFLOW, WILL ECHO, WILL SGA.
NEGOTIATION = bytes([IAC, DO, ECHO, IAC, DO, NAWS, IAC, DO, LFLOW, IAC, WILL, ECHO, IAC, WILL, SGA])
ISSUE = b"\r\nDBox2 - Neutrino (Linux 2.4.27-dbox2)\r\n\r\n"
LOGIN_PROMPT = b"dbox login: "
SHELL_BANNER = (b"\r\n\r\nBusyBox v1.00 (2004.10.14-21:56+0000) Built-in shell (ash)\r\n"
                b"Enter 'help' for a list of built-in commands.\r\n\r\n")
LOGIN_TRIES = 3


def strip_telnet_commands(data, state):
    """Drops IAC sequences; state carries an unfinished sequence across chunks."""
    out = bytearray()
    pending = state.get("pending", b"") + data
    i = 0
    while i < len(pending):
        b = pending[i]
        if b != IAC:
            out.append(b)
            i += 1
            continue
        if i + 1 >= len(pending):
            break
        cmd = pending[i + 1]
        if cmd == IAC:
            out.append(IAC)
            i += 2
        elif cmd in (DO, DONT, WILL, WONT):
            if i + 2 >= len(pending):
                break
            i += 3
        elif cmd == SB:
            end = pending.find(bytes([IAC, SE]), i + 2)
            if end < 0:
                break
            i = end + 2
        else:
            i += 2
    state["pending"] = pending[i:]
    return bytes(out)


def split_lines(buffer):
    """Complete input lines and the rest; CR LF, CR NUL, CR and LF each end a line."""
    lines = []
    start = i = 0
    while i < len(buffer):
        b = buffer[i]
        if b in (10, 13):
            lines.append(buffer[start:i])
            if b == 13 and i + 1 < len(buffer) and buffer[i + 1] in (0, 10):
                i += 1
            elif b == 13 and i + 1 == len(buffer):
                # A CR at the chunk's end: its LF may follow in the next chunk.
                return lines, b"", True
            start = i + 1
        i += 1
    return lines, buffer[start:], False


class TelnetHandler(socketserver.BaseRequestHandler):
    def setup(self):
        ctx = self.server.context
        self.log = ctx["log"]
        self.faults = ctx["faults"]
        self.root = ctx["root"]
        self.user = ctx["user"]
        self.password = ctx["password"]
        self.fail_delay = ctx["login_fail_delay"]
        self.out = FaultySender(self.request, "telnet", self.faults)

    def handle(self):
        sock = self.request
        self.log.write("telnet", "connect", peer=self.client_address[0])
        if "telnet" in self.faults.silent:
            read_until_closed(sock)
            self.log.write("telnet", "close")
            return
        try:
            self.out.send(NEGOTIATION)
            self.out.send(ISSUE + LOGIN_PROMPT)
            self.converse(sock)
        except OSError:
            pass
        self.log.write("telnet", "close")

    def converse(self, sock):
        telnet_state = {}
        buffer = b""
        skip_lf = False
        self.state = "login"
        self.tries = 0
        self.name = ""
        while True:
            data = sock.recv(4096)
            if not data:
                return
            data = strip_telnet_commands(data, telnet_state)
            if skip_lf and data[:1] in (b"\n", b"\0"):
                data = data[1:]
            buffer += data
            lines, buffer, skip_lf = split_lines(buffer)
            output = bytearray()
            for raw in lines:
                line = raw.decode("latin-1")
                keep_going, flush_input = self.on_line(line, output)
                if not keep_going:
                    if output:
                        self.out.send(bytes(output))
                    return
                if flush_input:
                    # login asks with the input queue flushed: what was typed ahead is lost.
                    buffer = b""
                    break
            if output:
                self.out.send(bytes(output))

    def on_line(self, line, output):
        """Handles one input line; returns (keep the connection, drop typed-ahead input)."""
        if self.state == "login":
            output += line.encode("latin-1") + b"\r\n"
            self.name = line.strip()
            if not self.name:
                output += LOGIN_PROMPT
                return True, False
            if self.password or "telnet" in self.faults.wrong_password:
                self.state = "password"
                output += b"Password: "
                return True, True
            return self.finish_login(True, output), True
        if self.state == "password":
            output += b"\r\n"
            ok = self.name == self.user and line == self.password and "telnet" not in self.faults.wrong_password
            self.log.write("telnet", "login", user=self.name, ok=ok)
            return self.finish_login(ok, output), True
        return self.shell(line, output), False

    def finish_login(self, ok, output):
        if self.state == "login":
            ok = self.name == self.user
            self.log.write("telnet", "login", user=self.name, ok=ok)
        if ok:
            self.state = "shell"
            output += SHELL_BANNER + b"/ # "
            return True
        self.tries += 1
        if self.fail_delay:
            time.sleep(self.fail_delay)
        output += b"Login incorrect\r\n"
        if self.tries >= LOGIN_TRIES:
            return False
        self.state = "login"
        output += LOGIN_PROMPT
        return True

    def shell(self, line, output):
        output += line.encode("latin-1") + b"\r\n"
        command = line.strip()
        if not command:
            output += b"/ # "
            return True
        try:
            words = shlex.split(command)
        except ValueError:
            words = command.split()
        reply = self.run(words)
        self.log.write("telnet", "command", line=command, output=reply)
        if reply is None:
            return False
        output += reply.encode("latin-1", "replace") + b"/ # "
        return True

    def run(self, words):
        name = words[0]
        if name in ("exit", "logout"):
            return None
        if name == "chmod":
            return self.chmod(words[1:])
        return "-sh: %s: not found\r\n" % name

    def local_path(self, path):
        return os.path.join(self.root, posixpath.normpath("/" + path).lstrip("/"))

    def chmod(self, args):
        if len(args) < 2:
            return "BusyBox v1.00 (2004.10.14-21:56+0000) multi-call binary\r\n\r\nUsage: chmod [-R] MODE[,MODE]... FILE...\r\n"
        mode, paths = args[0], args[1:]
        if not re.fullmatch(r"[0-7]{1,4}", mode):
            return "chmod: invalid mode: %s\r\n" % mode
        out = ""
        for path in paths:
            try:
                os.chmod(self.local_path(path), int(mode, 8))
            except FileNotFoundError:
                out += "chmod: %s: No such file or directory\r\n" % path
            except OSError as e:
                out += "chmod: %s: %s\r\n" % (path, e.strerror)
        return out
