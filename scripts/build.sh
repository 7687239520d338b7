#!/usr/bin/env bash
# Configures and builds Kanalwerk into build/ (Ninja, RelWithDebInfo); extra arguments go to cmake,
# e.g. -DBUILD_TESTING=ON for the tests and benchmarks.
set -euo pipefail
cd "$(dirname "$0")/.."
# A ccache that holds nothing yet (a fresh machine) or is switched off saves nothing on the first build:
# that build precompiles the common Qt headers instead (cmake/PrecompiledHeaders.cmake).
first=()
if [ ! -f build/CMakeCache.txt ]; then
    cached=$(ccache --print-stats 2>/dev/null | awk '$1 == "files_in_cache" { print $2 }' || true)
    if [ "$cached" = 0 ] || [ -n "${CCACHE_DISABLE:-}" ]; then
        first=(-DKANALWERK_CCACHE=OFF)
    fi
fi
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${first[@]}" "$@" >/dev/null
cmake --build build --parallel "$(nproc)"
