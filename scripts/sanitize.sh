#!/usr/bin/env bash
# Builds the sanitizer preset and runs the whole test suite under it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=$(nproc)
cmake --preset sanitize
cmake --build --preset sanitize -j "$jobs"
# Leaks of the graphics stack and of Qt's own libraries are suppressed (scripts/lsan.supp).
# The leak checker does not follow the thread-local blocks of libraries loaded at run time: with
# Debian 12's C library its record of them goes stale once enough such libraries are loaded (Qt's
# SVG image plug-in among the media plug-ins was one too many), and its stop-the-world step then
# faults at exit ("Tracer caught signal 11").
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:intercept_tls_get_addr=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  LSAN_OPTIONS=suppressions="$PWD/scripts/lsan.supp" \
  scripts/with-display.sh scripts/run-ctest.sh build/sanitize -j "$jobs"
