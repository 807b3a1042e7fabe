#!/usr/bin/env bash
# Builds the clang fuzz preset and runs one libFuzzer target for a number of seconds.
# The moc3 fuzzer's corpus is seeded with modelkit images of every preset, version and layout,
# so that it starts past the header checks; the relay readers' corpora with their golden bytes.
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
# A reader's corpus starts from the golden byte strings kept beside its target, one hex line each.
seeds=$(find realtime -name "${target#relay_}.seeds" | head -1)
if [ -n "$seeds" ] && [ -z "$(ls -A "$corpus")" ]; then
  n=0
  while read -r line; do
    [ -z "$line" ] && continue
    n=$((n + 1))
    printf "$(echo "$line" | sed 's/ *\([0-9A-Fa-f][0-9A-Fa-f]\)/\\x\1/g')" >"$corpus/seed-$n"
  done <"$seeds"
fi
bin=$(find build/fuzz -type f -executable -name "$target" | head -1)
"$bin" -max_total_time="$seconds" "$corpus"
