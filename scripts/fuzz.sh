#!/usr/bin/env bash
# Builds the clang fuzz preset and runs one libFuzzer target for a number of seconds.
# The moc3 fuzzer's corpus is seeded with modelkit images of every preset, version and layout,
# so that it starts past the header checks.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
target=${1:-vtrcore_fuzz}
seconds=${2:-60}
cmake --preset fuzz
cmake --build --preset fuzz -j "$(nproc)" --target "$target" modelkit_cli
corpus=build/fuzz/corpus-$target
mkdir -p "$corpus"
if [ "$target" = vtrcore_fuzz ] && [ -z "$(ls -A "$corpus")" ]; then
  for preset in simple grid features; do
    for version in 1 2 3 4 5 6; do
      for layout in "" --big-endian --packed --share-runs; do
        build/fuzz/tools/modelkit/modelkit write --preset "$preset" --version "$version" $layout \
          -o "$corpus/$preset-v$version${layout//-/_}.moc3"
      done
    done
  done
fi
bin=$(find build/fuzz -type f -executable -name "$target" | head -1)
"$bin" -max_total_time="$seconds" "$corpus"
