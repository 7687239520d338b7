"""The receiver's web server, "/control/" interface of nhttpd (version 2) or yhttpd (version 3)."""
import socketserver
import time

from .faults import FaultySender
from .net import read_until_closed

NOT_FOUND_V2 = (b"<html><head><title>404 Not Found</title></head>\n"
                b"<body><h1>404 Not Found</h1>The requested URL was not found on this server.</body></html>\n")
NOT_FOUND_V3 = b"<html><head><title>Error</title></head><body><h1>404 Not Found</h1></body></html>\n"
NOT_IMPL_V3 = b"<html><head><title>Error</title></head><body><h1>501 Not Implemented</h1></body></html>\n"


def response(version, status, body):
    content_type = "text/plain" if status == 200 else "text/html"
    reasons = {200: "OK", 404: "Not Found", 501: "Not Implemented"}
    if version >= 3:
        head = ("HTTP/1.1 %d %s\r\nServer: yhttpd\r\nContent-Type: %s\r\nContent-Length: %d\r\n"
                "Connection: close\r\n\r\n" % (status, reasons[status], content_type, len(body)))
        return head.encode("ascii") + body
    if status == 404:
        return b"HTTP/1.0 404 Not Found\r\nContent-Type: text/html\r\n\r\n" + body
    # Version 2 sends no length: the body ends when the connection closes.
    return ("HTTP/1.0 200 OK\r\nContent-Type: %s\r\n\r\n" % content_type).encode("ascii") + body


class ControlApi:
    def __init__(self, receiver, schedule, log):
        self.receiver = receiver
        self.schedule = schedule
        self.log = log

    def answer(self, target):
        """(status, body bytes) for a request target, as the receiver's web server gives them."""
        rx = self.receiver
        version = rx.httpd_version
        path, _, query = target.partition("?")
        if not path.startswith("/control/"):
            return 404, NOT_FOUND_V3 if version >= 3 else NOT_FOUND_V2
        command = path[len("/control/"):]
        handler = getattr(self, "cmd_" + command, None)
        if handler is None:
            return (501, NOT_IMPL_V3) if version >= 3 else (404, NOT_FOUND_V2)
        text = handler(query)
        return 200, text.encode("latin-1", "replace")

    def _channel(self, text):
        return self.receiver.table.find(text, self.receiver.httpd_version, names=False)

    # Line endings differ on purpose: formatted replies end in LF, line-writer replies in CR LF,
    # "ok" and "error" in nothing, as the firmware writes them.

    def cmd_info(self, query):
        return str(self.receiver.httpd_version) if query == "httpdversion" else "error"

    def cmd_getmode(self, query):
        return self.receiver.mode + "\r\n"

    def cmd_setmode(self, query):
        if query not in ("tv", "radio"):
            return "error"
        time.sleep(self.receiver.setmode_delay)
        self.receiver.set_mode(query)
        return "ok"

    def cmd_zapto(self, query):
        rx = self.receiver
        if not query:
            current = rx.current()
            return (current.channel_id(rx.httpd_version) if current else "0") + "\n"
        channel = self._channel(query)
        if channel is not None:
            rx.zap(channel)
        return "ok"

    def cmd_channellist(self, query):
        rx = self.receiver
        lines = []
        for c in rx.table.of_mode(rx.mode == "radio"):
            lines.append("%s %s\n" % (c.channel_id(rx.httpd_version), c.list_name().decode("latin-1")))
        return "".join(lines)

    def cmd_epg(self, query):
        rx = self.receiver
        if query.startswith("eventid="):
            try:
                event = self.schedule.find_event(int(query[len("eventid="):]))
            except ValueError:
                event = None
            if event is None:
                return "" if rx.httpd_version >= 3 else "error"
            return "%s\r\n%s\r\n%s\r\n" % (event.title, event.info1, event.info2)
        channel = self._channel(query)
        if channel is None:
            return ""
        return "".join("%d %d %d %s\n" % (e.id, e.start, e.duration, e.title)
                       for e in self.schedule.listing(channel, rx.clock.now()))

    def cmd_gettime(self, query):
        if query != "rawtime":
            return "error"
        return "%d\n" % int(self.receiver.clock.now())


class HttpHandler(socketserver.BaseRequestHandler):
    def handle(self):
        ctx = self.server.context
        faults, log, api = ctx["faults"], ctx["log"], ctx["api"]
        sock = self.request
        sock.settimeout(30)
        head = b""
        try:
            while b"\r\n\r\n" not in head and b"\n\n" not in head and len(head) < 16384:
                chunk = sock.recv(4096)
                if not chunk:
                    break
                head += chunk
        except OSError:
            return
        line = head.split(b"\n", 1)[0].decode("latin-1").strip()
        parts = line.split()
        if len(parts) < 2:
            log.write("http", "bad-request", line=line)
            return
        method, target = parts[0], parts[1]
        if "http" in faults.silent:
            log.write("http", "request", method=method, target=target, fault="silent")
            read_until_closed(sock)
            return
        status, body = api.answer(target)
        log.write("http", "request", method=method, target=target, status=status,
                  body=body.decode("latin-1"))
        reply = response(api.receiver.httpd_version, status, body if method != "HEAD" else b"")
        try:
            FaultySender(sock, "http", faults).send(reply)
        except OSError:
            pass
