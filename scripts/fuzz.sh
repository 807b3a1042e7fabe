#!/usr/bin/env bash
# Builds the clang fuzz preset and runs one libFuzzer target for a number of seconds.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
target=${1:-vtrcore_fuzz}
seconds=${2:-60}
cmake --preset fuzz
cmake --build --preset fuzz -j "$(nproc)" --target "$target"
corpus=build/fuzz/corpus-$target
mkdir -p "$corpus"
bin=$(find build/fuzz -type f -executable -name "$target" | head -1)
"$bin" -max_total_time="$seconds" "$corpus"
