#!/usr/bin/env bash
# Builds the ThreadSanitizer preset (the relay client alone) and runs the relay common layer's tests under it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=$(nproc)
cmake --preset tsan
cmake --build --preset tsan -j "$jobs"
TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1 \
  scripts/run-ctest.sh build/tsan -L relay-common -j "$jobs"
