#!/usr/bin/env bash
# Builds the sanitizer preset and runs the whole test suite under it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=$(nproc)
cmake --preset sanitize
cmake --build --preset sanitize -j "$jobs"
# Leaks of the graphics stack and of Qt's own libraries are suppressed (scripts/lsan.supp).
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  LSAN_OPTIONS=suppressions="$PWD/scripts/lsan.supp" \
  scripts/with-display.sh scripts/run-ctest.sh build/sanitize -j "$jobs"
