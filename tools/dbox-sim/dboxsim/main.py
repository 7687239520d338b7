"""Command line: serves FTP, telnet and HTTP of a DBox-2 on one loopback address."""
import argparse
import logging
import os
import shutil
import signal
import sys
import tempfile
import threading

from . import audio, ftpd, httpd, telnetd
from .faults import HELP as FAULT_HELP
from .faults import Faults
from .log import EventLog
from .net import LoopbackServer, loopback_address
from .receiver import ChannelTable, Clock, Receiver, parse_time
from .schedule import FORMS, Schedule

HERE = os.path.dirname(os.path.dirname(os.path.realpath(__file__)))
SAMPLE = os.path.join(HERE, "sample")
SAMPLE_MYSERVICES = os.path.join(HERE, "sample-extra", "myservices.xml")
ZAPIT = "var/tuxbox/config/zapit"
CONFIG = "var/tuxbox/config"
LOOSE = {"services": ZAPIT, "bouquets": ZAPIT, "myservices": ZAPIT, "satellites": CONFIG, "cables": CONFIG}


def parse_args(argv):
    p = argparse.ArgumentParser(
        prog="dbox-sim", formatter_class=argparse.RawDescriptionHelpFormatter,
        description="Simulated DBox-2 receiver (Neutrino): FTP on 21, telnet on 23, HTTP /control/ on 80.",
        epilog=FAULT_HELP)
    p.add_argument("--address", default="127.0.0.23", help="loopback address to serve on (127.0.0.0/8 or ::1)")
    p.add_argument("--root", help="folder laid out as the receiver (var/tuxbox/config/zapit/...), served in place")
    for name in LOOSE:
        p.add_argument("--" + name, metavar="FILE",
                       help="serve a copy of FILE as %s/%s.xml (builds a throwaway receiver folder)" % (LOOSE[name], name))
    p.add_argument("--with-myservices", action="store_true", help="serve the sample myservices.xml as well")
    p.add_argument("--user", default="root")
    p.add_argument("--password", default="vkrz7", help="empty: no password, as on later images")
    p.add_argument("--httpd-version", type=int, choices=(2, 3), default=2)
    p.add_argument("--scenario", metavar="FILE", help="programme information and sound settings (JSON)")
    p.add_argument("--log", metavar="FILE", help="JSON-lines log of requests, commands and uploads")
    p.add_argument("--audio-sink", metavar="NAME", help="play the radio programme into this PulseAudio sink")
    p.add_argument("--write-wav", metavar="FILE", help="write the programme as WAV and exit (with --duration)")
    p.add_argument("--duration", type=float, metavar="S", help="seconds of WAV to write, or of serving")
    p.add_argument("--fault", action="append", default=[], metavar="SPEC", help="see below")
    p.add_argument("--setmode-delay", type=float, default=1.0, metavar="S", help="setmode answers after S seconds")
    p.add_argument("--login-fail-delay", type=float, default=3.0, metavar="S", help="wait after a wrong telnet login")
    p.add_argument("--time", metavar="T", help="receiver clock at start: seconds since 1970 or ISO 8601")
    p.add_argument("--clock-speed", type=float, default=1.0, metavar="F", help="receiver clock runs F times as fast")
    p.add_argument("--mode", choices=("tv", "radio"), help="mode at start")
    p.add_argument("--channel", metavar="ID|NAME", help="channel at start (sets the mode too)")
    p.add_argument("--generate", action="append", default=[], metavar="ID|NAME",
                   help="endless music schedule on this channel (repeatable)")
    p.add_argument("--piece-length", type=float, default=180, metavar="S", help="length of generated pieces")
    p.add_argument("--forms", default=",".join(FORMS), help="naming forms of generated events, comma-separated")
    p.add_argument("--pause", type=float, metavar="S", help="pause after each piece (default 2)")
    p.add_argument("--pause-depth", type=float, metavar="DB", help="level of the pause in dBFS (default -60)")
    p.add_argument("--crossfade", action="store_true", help="cross-fade pieces instead of pausing")
    p.add_argument("--ftp-port", type=int, default=21)
    p.add_argument("--telnet-port", type=int, default=23)
    p.add_argument("--http-port", type=int, default=80)
    args = p.parse_args(argv)
    if args.write_wav and not args.duration:
        p.error("--write-wav needs --duration")
    return args


def prepare_root(args):
    """The folder to serve, and a throwaway folder to remove at the end (or None)."""
    loose = {name: getattr(args, name) for name in LOOSE if getattr(args, name)}
    if args.root and not loose:
        if not os.path.isdir(args.root):
            raise ValueError("--root %s is not a folder" % args.root)
        return os.path.realpath(args.root), None
    temp = tempfile.mkdtemp(prefix="dbox-sim-")
    source = args.root or (None if loose else SAMPLE)
    if source:
        shutil.copytree(source, temp, dirs_exist_ok=True)
    if args.with_myservices and not args.root:
        loose.setdefault("myservices", SAMPLE_MYSERVICES)
    for name, path in loose.items():
        folder = os.path.join(temp, LOOSE[name])
        os.makedirs(folder, exist_ok=True)
        shutil.copyfile(path, os.path.join(folder, name + ".xml"))
    for folder in (ZAPIT, CONFIG):
        os.makedirs(os.path.join(temp, folder), exist_ok=True)
    for dirpath, _, files in os.walk(temp):
        for f in files:
            os.chmod(os.path.join(dirpath, f), 0o644)
    return temp, temp


def build(args, root, log):
    clock = Clock(parse_time(args.time) if args.time else None, args.clock_speed)
    table = ChannelTable.load(root)
    receiver = Receiver(table, clock, args.httpd_version, args.setmode_delay)
    schedule = Schedule(table, clock)
    if args.scenario:
        schedule.load(args.scenario)
    forms = [f for f in args.forms.split(",") if f]
    for key in args.generate:
        channel = table.find(key)
        if channel is None:
            raise ValueError("--generate: services.xml holds no channel %r" % key)
        schedule.add_generator(channel, args.piece_length, 0, forms)
    for option, key in ((args.pause, "pause"), (args.pause_depth, "depth_db")):
        if option is not None:
            schedule.default_sound[key] = option
    if args.crossfade:
        schedule.default_sound["crossfade"] = True
    start_channel = table.find(args.channel) if args.channel else schedule.initial_channel
    if args.channel and start_channel is None:
        raise ValueError("--channel: services.xml holds no channel %r" % args.channel)
    if start_channel is not None:
        receiver.zap(start_channel)
    mode = args.mode or (None if args.channel else schedule.initial_mode)
    if mode:
        receiver.set_mode(mode)
    return clock, receiver, schedule


def main(argv):
    args = parse_args(argv)
    try:
        address = loopback_address(args.address)
        faults = Faults(args.fault)
    except ValueError as e:
        print("dbox-sim: %s" % e, file=sys.stderr)
        return 2
    log = EventLog(args.log)
    temp = None
    try:
        root, temp = prepare_root(args)
        clock, receiver, schedule = build(args, root, log)
        schedule.no_epg = faults.no_epg
        programme = audio.Programme(schedule)
        if args.write_wav:
            audio.write_wav(args.write_wav, programme, receiver.current(), clock.start, args.duration)
            return 0
        return serve(args, address, root, faults, log, clock, receiver, schedule, programme)
    except (ValueError, OSError) as e:
        print("dbox-sim: %s" % e, file=sys.stderr)
        return 1
    finally:
        log.close()
        if temp:
            shutil.rmtree(temp, ignore_errors=True)


def serve(args, address, root, faults, log, clock, receiver, schedule, programme):
    stop = threading.Event()
    servers = []
    context = dict(log=log, faults=faults, root=root, user=args.user, password=args.password,
                   login_fail_delay=args.login_fail_delay,
                   api=httpd.ControlApi(receiver, schedule, log))
    if "http" not in faults.refuse:
        servers.append(LoopbackServer(address, args.http_port, httpd.HttpHandler, **context))
    if "telnet" not in faults.refuse:
        servers.append(LoopbackServer(address, args.telnet_port, telnetd.TelnetHandler, **context))
    for server in servers:
        threading.Thread(target=server.serve_forever, daemon=True).start()
    logging.getLogger("pyftpdlib").setLevel(logging.WARNING)
    if "ftp" not in faults.refuse:
        ftp = ftpd.make_server(address, root, args.user, args.password, faults, log, args.ftp_port)
        threading.Thread(target=ftp.serve_forever, kwargs=dict(timeout=0.5, handle_exit=False),
                         daemon=True).start()
    player = None
    if args.audio_sink:
        player = audio.Player(args.audio_sink, receiver, programme, log)
        player.start()
    faults.start_clock_jumps(clock, log)
    for sig in (signal.SIGINT, signal.SIGTERM):
        signal.signal(sig, lambda *_: stop.set())
    log.write("sim", "start", address=address, root=root, httpd_version=args.httpd_version)
    current = receiver.current()
    print("dbox-sim ready on %s: ftp %d, telnet %d, http %d; httpd version %d; serving %s; %s %s" % (
        address, args.ftp_port, args.telnet_port, args.http_port, args.httpd_version, root, receiver.mode,
        current.name if current else "-"), flush=True)
    stop.wait(args.duration)
    for server in servers:
        server.shutdown()
        server.server_close()
    if player:
        player.stop()
    log.write("sim", "stop")
    return 0
