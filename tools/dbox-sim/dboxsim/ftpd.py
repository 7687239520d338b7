"""The receiver's FTP server (vsftpd: local users, writing allowed, no anonymous login)."""
import os
import random

from pyftpdlib.authorizers import AuthenticationFailed, DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer

from .net import family_of, loopback_address

BANNER_LINES = [
    "220-",
    "220-  Welcome to the DBox2 (Neutrino)",
    "220-",
    "220 (vsFTPd 1.2.1)",
]
UPLOAD_MODE = 0o600  # vsftpd's local_umask 077


class Authorizer(DummyAuthorizer):
    def __init__(self, faults):
        super().__init__()
        self.faults = faults

    def validate_authentication(self, username, password, handler):
        if "ftp" in self.faults.wrong_password:
            raise AuthenticationFailed("Login incorrect.")
        super().validate_authentication(username, password, handler)


class ReceiverFtpHandler(FTPHandler):
    event_log = None
    faults = None
    root = None
    passive_ports = None
    msg_login = "Login successful."
    msg_quit = "Goodbye."

    def handle(self):
        self.on_connect()
        if self._closed or self._closing:
            return
        if "ftp" in self.faults.silent:
            return
        for line in BANNER_LINES[:-1]:
            self.push(line + "\r\n")
        self.respond(BANNER_LINES[-1])

    def on_connect(self):
        self._sent_bytes = 0
        self.event_log.write("ftp", "connect", peer=self.remote_ip)

    def pre_process_command(self, line, cmd, arg):
        if "ftp" in self.faults.silent:
            return
        self.event_log.write("ftp", "command", cmd=cmd, arg=arg)
        super().pre_process_command(line, cmd, arg)

    def push(self, s):
        data = s.encode("utf-8") if isinstance(s, str) else s
        f = self.faults
        if "ftp" in f.silent:
            return
        if "ftp" in f.garbage:
            data = bytes(random.getrandbits(8) for _ in range(len(data)))
        limit = f.drop.get("ftp")
        if limit is not None:
            if self._sent_bytes >= limit:
                return
            if self._sent_bytes + len(data) >= limit:
                data = data[:limit - self._sent_bytes]
                self._sent_bytes = limit
                super(FTPHandler, self).push(data)
                self.close_when_done()
                return
        self._sent_bytes += len(data)
        delay = f.delay.get("ftp")
        if delay:
            self.ioloop.call_later(delay, super(FTPHandler, self).push, data)
        else:
            super(FTPHandler, self).push(data)

    def on_file_sent(self, file):
        self.event_log.write("ftp", "download", path=self._remote(file))

    def on_file_received(self, file):
        os.chmod(file, UPLOAD_MODE)
        remote = self._remote(file)
        kept = self.event_log.keep_upload(file, remote)
        fields = {"path": remote, "size": os.path.getsize(file)}
        if kept:
            fields.update(copy=kept[0], sha256=kept[1])
        self.event_log.write("ftp", "upload", **fields)

    def on_incomplete_file_received(self, file):
        self.event_log.write("ftp", "upload-incomplete", path=self._remote(file))

    def on_login(self, username):
        self.event_log.write("ftp", "login", user=username, ok=True)

    def on_login_failed(self, username, password):
        self.event_log.write("ftp", "login", user=username, ok=False)

    def _remote(self, file):
        return "/" + os.path.relpath(file, self.root)


def make_server(address, root, user, password, faults, log, port=21):
    loopback_address(address)
    authorizer = Authorizer(faults)
    authorizer.add_user(user, password, root, perm="elradfmwMT")
    handler = type("Handler", (ReceiverFtpHandler,), {})
    handler.authorizer = authorizer
    handler.event_log = log
    handler.faults = faults
    handler.root = os.path.realpath(root)
    handler.permit_foreign_addresses = False
    handler.use_sendfile = False
    server = FTPServer((address, port), handler)
    assert server.socket.family == family_of(address)
    return server
