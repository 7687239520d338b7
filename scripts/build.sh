#!/usr/bin/env bash
# Configures and builds Kanalwerk into build/ (Ninja, RelWithDebInfo); extra arguments go to cmake,
# e.g. -DBUILD_TESTING=ON for the tests and benchmarks.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build build --parallel "$(nproc)"
