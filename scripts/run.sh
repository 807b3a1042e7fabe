#!/usr/bin/env bash
# Installs what is missing, builds the default preset and runs the main job on the sample model.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset default
cmake --build --preset default -j "$(nproc)" --target vevo_sample
build/default/tools/sampletool/vevo_sample "$@"
