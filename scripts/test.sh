#!/usr/bin/env bash
# Fresh Debian 12 machine to a passing test suite: installs what is missing, builds, runs every test.
# Tests start the services they need themselves (receiver simulator on its own loopback address,
# a private PulseAudio for audio tests) and run their windows offscreen.
#
#   --sanitize   the whole suite built with AddressSanitizer and UndefinedBehaviorSanitizer (build-sanitize/)
#   --tsan       the threaded parts (encoding batch, capture ring, live splitter, recording) under
#                ThreadSanitizer (build-tsan/)
# Further arguments go to ctest.
set -euo pipefail
cd "$(dirname "$0")/.."
mode=plain
case "${1:-}" in
--sanitize) mode=sanitize; shift ;;
--tsan) mode=tsan; shift ;;
esac
bash scripts/install-deps.sh
export QT_QPA_PLATFORM=offscreen
suppressions="$PWD/tests/sanitizers"
# The tests of the threaded parts, for ThreadSanitizer (test_Aufnahme and test_RecordCommand run the recording
# session, test_LibraryScan the scan's reader thread, test_ReceiverCommands the receiver control's worker).
TSAN_TESTS="test_EncodingBatch|test_LiveCapture|test_SplitterEngine|test_RecordCommand|test_Aufnahme|test_LibraryScan|test_ReceiverCommands"
if [ "$mode" = sanitize ]; then
    cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBUILD_TESTING=ON \
        -DKANALWERK_SANITIZE=address,undefined >/dev/null
    cmake --build build-sanitize --parallel "$(nproc)"
    # The read-failure shim is preloaded into children; the sanitizer runtime then is not first.
    export ASAN_OPTIONS="detect_leaks=1:verify_asan_link_order=0:abort_on_error=1:detect_stack_use_after_return=0"
    export LSAN_OPTIONS="suppressions=$suppressions/lsan.supp:print_suppressions=0"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:suppressions=$suppressions/ubsan.supp"
    cd build-sanitize
    ctest --output-on-failure --timeout 1200 "$@"
    exit
fi
if [ "$mode" = tsan ]; then
    cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBUILD_TESTING=ON \
        -DKANALWERK_SANITIZE=thread >/dev/null
    # Only the listed tests (and what they depend on): the rest would never run here.
    cmake --build build-tsan --parallel "$(nproc)" --target ${TSAN_TESTS//|/ }
    # QProcess starts children with a vfork-like clone that ThreadSanitizer takes for a fork without exec.
    export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:die_after_fork=0:suppressions=$suppressions/tsan.supp"
    cd build-tsan
    ctest --output-on-failure --timeout 1200 -R "$TSAN_TESTS" "$@"
    exit
fi
bash scripts/build.sh -DBUILD_TESTING=ON
# The sources must keep the project's .clang-format.
cmake --build build --target check-format
# The Debian package builds, passes lintian, and runs from an empty root.
bash scripts/package.sh --check
cd build
ctest --output-on-failure --timeout 600 "$@"
