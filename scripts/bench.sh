#!/usr/bin/env bash
# Builds the default preset and runs every benchmark target; an optional argument filters benchmarks.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset default
cmake --build --preset default -j "$(nproc)"
filter=${1:-.}
for b in $(find build/default -type f -executable -name '*_bench' | sort); do
  echo "== $b"
  "$b" --benchmark_filter="$filter"
done
