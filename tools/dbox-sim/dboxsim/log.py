"""JSON-lines log of everything a client did to the simulated receiver."""
import datetime
import hashlib
import json
import os
import shutil
import threading


class EventLog:
    def __init__(self, path=None):
        self._path = path
        self._lock = threading.Lock()
        self._file = None
        self._uploads = 0
        if path:
            self._file = open(path, "a", encoding="utf-8")

    def write(self, service, event, **fields):
        if not self._file:
            return
        record = {
            "time": datetime.datetime.now(datetime.timezone.utc).isoformat(timespec="milliseconds"),
            "service": service,
            "event": event,
        }
        record.update(fields)
        line = json.dumps(record, ensure_ascii=False)
        with self._lock:
            self._file.write(line + "\n")
            self._file.flush()

    def keep_upload(self, local_file, remote_path):
        """Copies an uploaded file beside the log so tests see exactly the bytes sent."""
        if not self._file:
            return None
        with self._lock:
            self._uploads += 1
            number = self._uploads
        folder = self._path + ".uploads"
        os.makedirs(folder, exist_ok=True)
        copy = os.path.join(folder, "%03d-%s" % (number, os.path.basename(remote_path)))
        shutil.copyfile(local_file, copy)
        with open(copy, "rb") as f:
            digest = hashlib.sha256(f.read()).hexdigest()
        return copy, digest

    def close(self):
        if self._file:
            self._file.close()
            self._file = None
