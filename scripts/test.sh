#!/usr/bin/env bash
# Fresh Debian 12 machine to a passing test suite: installs what is missing, builds, runs every test.
# Tests start the services they need themselves (receiver simulator on its own loopback address,
# a private PulseAudio for audio tests) and run their windows offscreen.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh -DBUILD_TESTING=ON
# The sources must keep the project's .clang-format.
cmake --build build --target check-format
export QT_QPA_PLATFORM=offscreen
# The Debian package builds, passes lintian, and runs from an empty root.
bash scripts/package.sh --check
cd build
ctest --output-on-failure --timeout 600 "$@"
