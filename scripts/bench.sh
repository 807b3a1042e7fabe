#!/usr/bin/env bash
# Builds the default preset and runs every benchmark target; an optional argument filters benchmarks.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset default
cmake --build --preset default -j "$(nproc)"
filter=${1:-.}
# Benchmarks that draw need a display: with-display.sh starts one private Xvfb when there is none.
scripts/with-display.sh bash -c '
  for b in $(find build/default -type f -executable -name "*_bench" | sort); do
    echo "== $b"
    "$b" --benchmark_filter="$1"
  done' bench "$filter"
