"""Listening sockets that only ever bind loopback addresses."""
import ipaddress
import socket
import socketserver


def loopback_address(text):
    """The address as given when it is a loopback literal; anything else is refused."""
    try:
        address = ipaddress.ip_address(text.strip("[]"))
    except ValueError:
        raise ValueError("%r is not an IP address; the simulator binds loopback addresses only" % text)
    if not address.is_loopback:
        raise ValueError("%s is not a loopback address; the simulator binds 127.0.0.0/8 or ::1 only" % address)
    return str(address)


def family_of(address):
    return socket.AF_INET6 if ":" in address else socket.AF_INET


class LoopbackServer(socketserver.ThreadingTCPServer):
    allow_reuse_address = True
    daemon_threads = True

    def __init__(self, address, port, handler, **context):
        self.address_family = family_of(loopback_address(address))
        self.context = context
        super().__init__((address, port), handler)


def read_until_closed(sock, timeout=None):
    """Holds a connection open without answering until the client gives up."""
    sock.settimeout(timeout)
    try:
        while sock.recv(4096):
            pass
    except OSError:
        pass
