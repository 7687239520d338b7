#!/usr/bin/env bash
# Fresh Debian 12 machine to running program: installs what is missing, builds, starts Kanalwerk.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "Kein Bildschirm gefunden (DISPLAY ist leer): Kanalwerk startet unter xvfb-run." >&2
    exec xvfb-run -a build/src/app/kanalwerk "$@"
fi
exec build/src/app/kanalwerk "$@"
