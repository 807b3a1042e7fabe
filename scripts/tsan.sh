#!/usr/bin/env bash
# Builds the ThreadSanitizer preset (the relay client alone) and runs the relay common, peer and load-balancing layers' tests under it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=$(nproc)
cmake --preset tsan
cmake --build --preset tsan -j "$jobs"
# The compiler's ThreadSanitizer cannot place its shadow memory under the widest address
# randomisation of newer kernels; the tests run without randomisation where the system allows it.
runner=()
if setarch "$(uname -m)" -R true 2>/dev/null; then
  runner=(setarch "$(uname -m)" -R)
fi
TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1 \
  "${runner[@]}" scripts/run-ctest.sh build/tsan -L 'relay-(common|peer|lb)' -j "$jobs"
