#!/usr/bin/python3
"""Records the simulator's radio headless with `kanalwerk record` for N minutes (default 10) and, at the same
time from the same source, with parec as the rival. Prints the resident memory of both each minute (as it
goes, so a long run can be watched in its output file), the share of one core each used and their ratio,
the size of the capture journal each minute, our peak memory against the PCM of the longest track, and the delay from an event change in the programme information to
the recorder noticing it (which sets the cut at the event's start).

Usage: bench/record/bench_record.py [MINUTES] (needs a build in build/; runs its own PulseAudio and simulator
on 127.0.0.77, or on $BENCH_RECORD_ADDRESS; $BENCH_RECORD_PROGRAM measures another build of the program). Never
part of the test suite."""
import datetime
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
# BENCH_RECORD_PROGRAM measures another build of the program (e.g. a copy from before a change).
KANALWERK = os.environ.get("BENCH_RECORD_PROGRAM", os.path.join(ROOT, "build", "src", "app", "kanalwerk"))
# BENCH_RECORD_ADDRESS lets a second run share the machine with one on the default address.
ADDRESS = os.environ.get("BENCH_RECORD_ADDRESS", "127.0.0.77")
PIECE = 150.0


def run(*args, **kw):
    return subprocess.run(list(args), check=True, stdout=subprocess.PIPE, stderr=subprocess.PIPE, **kw)


def start_pulse(runtime, env):
    env.update({"XDG_RUNTIME_DIR": runtime, "PULSE_RUNTIME_PATH": runtime + "/pulse",
                "PULSE_STATE_PATH": runtime + "/state", "PULSE_SERVER": "unix:" + runtime + "/pulse/native",
                "PULSE_COOKIE": runtime + "/cookie"})
    subprocess.run(["pulseaudio", "-n", "--daemonize=yes", "--exit-idle-time=-1", "-L",
                    "module-native-protocol-unix auth-anonymous=1", "-L",
                    "module-null-sink sink_name=kwnull rate=44100 channels=2", "-L",
                    "module-remap-source source_name=kwcap master=kwnull.monitor"], env=env, check=True)
    for _ in range(200):
        if subprocess.run(["pactl", "info"], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode == 0:
            break
        time.sleep(0.05)
    run("pactl", "set-default-sink", "kwnull", env=env)
    run("pactl", "set-default-source", "kwcap", env=env)


def measure(proc):
    _, status, usage = os.wait4(proc.pid, 0)
    proc.returncode = os.waitstatus_to_exitcode(status)
    return usage


def rss(pid):
    try:
        with open("/proc/%d/status" % pid) as status:
            for row in status:
                if row.startswith("VmRSS:"):
                    return int(row.split()[1]) * 1024
    except OSError:
        pass
    return 0


def cpu_seconds(pid):
    try:
        with open("/proc/%d/stat" % pid) as stat:
            fields = stat.read().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")
    except (OSError, IndexError, ValueError):
        return 0.0


def journal_bytes(folder):
    return sum(os.path.getsize(os.path.join(folder, f)) for f in os.listdir(folder) if f.endswith(".journal"))


def sample_until_done(ours, rival, folder, t0):
    """Every minute: resident memory of both, CPU so far, the journal's size. Returns our rusage."""
    print("Minute  kanalwerk RSS  parec RSS  CPU kanalwerk  CPU parec  Journal", flush=True)
    samples = []
    next_sample = t0 + 60
    while True:
        pid, status, usage = os.wait4(ours.pid, os.WNOHANG)
        if pid == ours.pid:
            ours.returncode = os.waitstatus_to_exitcode(status)
            return usage, samples
        if time.monotonic() >= next_sample:
            minute = round((time.monotonic() - t0) / 60)
            row = (minute, rss(ours.pid), rss(rival.pid), cpu_seconds(ours.pid), cpu_seconds(rival.pid),
                   journal_bytes(folder))
            samples.append(row)
            print("%6d  %9.1f MiB  %5.1f MiB  %10.1f s  %7.1f s  %5.1f MiB"
                  % (row[0], row[1] / 2**20, row[2] / 2**20, row[3], row[4], row[5] / 2**20), flush=True)
            next_sample += 60
        time.sleep(0.5)


def main():
    minutes = float(sys.argv[1]) if len(sys.argv) > 1 else 10.0
    seconds = int(minutes * 60)
    work = tempfile.mkdtemp(prefix="bench-record.")
    env = dict(os.environ)
    env.update({"KANALWERK_HOME": work + "/data", "XDG_CONFIG_HOME": work + "/config", "KANALWERK_NO_KEYRING": "1"})
    os.makedirs(work + "/config/kanalwerk")
    os.makedirs(work + "/rec")
    with open(work + "/config/kanalwerk/kanalwerk.conf", "w") as f:
        f.write("[login]\nIP=%s\n\n[local]\nmp3recorddir=%s\nmp3OptFilter=1\n" % (ADDRESS, work + "/rec"))
    start_pulse(work + "/pulse", env)
    log = work + "/sim.log"
    sim = subprocess.Popen(["/usr/bin/python3", ROOT + "/tools/dbox-sim/dbox-sim", "--address", ADDRESS, "--log", log,
                            "--mode", "radio", "--channel", "Bayern 3", "--generate", "Bayern 3",
                            "--piece-length", str(PIECE), "--audio-sink", "kwnull"],
                           env=env, stdout=subprocess.PIPE, text=True)
    try:
        while not sim.stdout.readline().startswith("dbox-sim ready"):
            if sim.poll() is not None:
                sys.exit("simulator did not start")
        started = time.time()
        rival = subprocess.Popen(["parec", "-d", "kwcap", "--file-format=wav", work + "/parec.wav"], env=env)
        ours = subprocess.Popen([KANALWERK, "record", "--seconds", str(seconds)], env=env,
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        t0 = time.monotonic()
        # The program's own footprint (libraries, Qt, the capture stream) before any track is held: its
        # resident size a few seconds after the start.
        baseline = 0
        while ours.poll() is None and time.monotonic() - t0 < 5:
            time.sleep(0.2)
        try:
            with open("/proc/%d/status" % ours.pid) as status:
                for row in status:
                    if row.startswith("VmRSS:"):
                        baseline = int(row.split()[1]) * 1024
        except OSError:
            pass
        usage, samples = sample_until_done(ours, rival, work + "/rec", t0)
        wall = time.monotonic() - t0
        rival.terminate()
        rival_usage = measure(rival)
        out, err = ours.stdout.read(), ours.stderr.read()
    finally:
        sim.terminate()
        sim.wait()
        subprocess.run(["pactl", "exit"], env=env, stderr=subprocess.DEVNULL)

    if ours.returncode != 0:
        print(err)
        sys.exit("kanalwerk record failed")
    tracks = [f for f in os.listdir(work + "/rec") if f.endswith(".wav") and not f.startswith("_")]
    longest = max((os.path.getsize(os.path.join(work + "/rec", f)) - 44 for f in tracks), default=0)
    cpu = usage.ru_utime + usage.ru_stime
    rival_cpu = rival_usage.ru_utime + rival_usage.ru_stime
    peak = usage.ru_maxrss * 1024

    # Event changes: the generator's pieces start every PIECE seconds from the receiver clock's start (the
    # first start in any programme reply). The run's audio begins when the recorder asks the receiver's time
    # (right before the capture starts). A track's end in the run, put on the wall clock, against the
    # nearest event change is where the cut fell (the piece's pause lies in the 2 s before the change).
    # The recorder also confirms the change by programme request; that comes later by design.
    starts = set()
    run_start = None
    confirms = []
    seen = None
    for line in open(log, encoding="utf-8"):
        r = json.loads(line)
        target = r.get("target", "")
        if r.get("service") != "http":
            continue
        now = datetime.datetime.fromisoformat(r["time"]).timestamp()
        if target == "/control/gettime?rawtime" and run_start is None:
            run_start = now
        if not target.startswith("/control/epg?") or "eventid" in target:
            continue
        current = None
        for row in r.get("body", "").splitlines():
            parts = row.split(" ", 3)
            if len(parts) >= 3:
                starts.add(int(parts[1]))
                if int(parts[1]) <= now:
                    current = int(parts[1])
        if current is not None and current != seen:
            if seen is not None:
                confirms.append(now - current)
            seen = current
    cuts = []
    if starts and run_start is not None:
        first = min(starts)
        for row in out.splitlines():
            parts = row.split(" ")
            if len(parts) >= 4 and parts[0].isdigit():
                end = run_start + float(parts[2])
                change = first + round((end - first) / PIECE) * PIECE
                cuts.append(end - change)

    print("Aufnahme %d s, %d Titel: %s" % (seconds, len(tracks), ", ".join(sorted(tracks))))
    print("CPU: kanalwerk %.1f s = %.1f %% eines Kerns; parec %.1f s = %.1f %%; Verhältnis %.2f"
          % (cpu, 100 * cpu / wall, rival_cpu, 100 * rival_cpu / wall, cpu / rival_cpu if rival_cpu else 0))
    print("Speicher: Spitze %.1f MiB, längster Titel %.1f MiB PCM, Verhältnis %.2f"
          % (peak / 2**20, longest / 2**20, peak / longest if longest else 0))
    print("          ohne den Grundbedarf nach 5 s (%.1f MiB): %.1f MiB, Verhältnis %.2f"
          % (baseline / 2**20, (peak - baseline) / 2**20, (peak - baseline) / longest if longest else 0))
    print("RATIO\trecording CPU, %d s\t%.2f%%\t%.2f%%\t%.2f\t<=1.5" % (seconds, 100 * cpu / wall, 100 * rival_cpu / wall, cpu / rival_cpu if rival_cpu else 0))
    if cuts:
        print("Schnitt gegen Ereigniswechsel (negativ = davor, in der Pause): %s s"
              % ", ".join("%+.2f" % d for d in cuts))
    if confirms:
        print("Programminformation bestätigt den Wechsel nach: %s s" % ", ".join("%.2f" % d for d in confirms))
    if len(samples) >= 2:
        # Flat memory: the growth from the second minute (capture running, first track held) to the last.
        growth = samples[-1][1] - samples[1][1] if len(samples) > 2 else samples[-1][1] - samples[0][1]
        print("Speicher je Minute: %.1f bis %.1f MiB (parec %.1f bis %.1f MiB); Zuwachs ab Minute 2: %+.1f MiB"
              % (min(r[1] for r in samples) / 2**20, max(r[1] for r in samples) / 2**20,
                 min(r[2] for r in samples) / 2**20, max(r[2] for r in samples) / 2**20, growth / 2**20))
        print("Journal: höchstens %.1f MiB" % (max(r[5] for r in samples) / 2**20))
    print("Dateien: " + work)


if __name__ == "__main__":
    main()
