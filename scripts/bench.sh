#!/usr/bin/env bash
# Builds the default preset and runs every benchmark target; an optional argument filters benchmarks.
# The running program's own cost is a script (apps/vevo/app/bench/program_bench.sh, on a display of
# its own): it runs when the filter matches "program", for the idle window, three effect layers,
# the open parameter window, face tracking with lip sync, and face tracking with lip sync and the
# parameter window; PROGRAM_BENCH_ARGS passes it options, e.g. "--full" for the 60 s measurement. The soak of resident memory (apps/vevo/app/bench/soak_bench.sh:
# face tracking, lip sync, the parameter window opened and closed, a plug-in setting a parameter) runs 3 minutes when the filter
# matches "soak"; SOAK_BENCH_ARGS passes it options, e.g. "--full" for 30 minutes, or "--windows
# --minutes 60" for every tool window in turn with a room and the refused archive. The refused
# catalogue download (apps/vevo/app/bench/refused_archive_bench.sh) runs 10 tries when the filter
# matches "refused"; REFUSED_BENCH_ARGS passes it options, e.g. "--tries 100". The clicks answered while
# twenty plug-ins flood the plug-in API (apps/vevo/app/bench/plugin_flood_bench.sh) run when the filter
# matches "flood"; FLOOD_BENCH_ARGS passes it options, e.g. "--plugins 40". The plug-ins served on a
# loaded machine (apps/vevo/app/bench/plugin_loaded_bench.sh: busy loops on every core, a steady
# plug-in beside 20 and 100 never-readers, the 30,000 and 50,000 bursts, clicks meanwhile) run when
# the filter matches "loaded"; LOADED_BENCH_ARGS passes it options, e.g. "--busy 30". The resident
# memory while two saved scenes (one with face and hand tracking, lip sync and snow) are applied
# by their keys 100 times (apps/vevo/app/bench/scene_bench.sh) runs when the filter matches
# "scene"; SCENE_BENCH_ARGS passes it options, e.g. "--rounds 12 --from 4 --limit 30720". The cost of the running
# "Live" scene of that bench (apps/vevo/app/bench/live_bench.sh: minor page faults a second, the
# program's own CPU without the software rasteriser's, resident size), side by side with the same
# program under glibc's own heap threshold, runs 60 s when the filter matches "live";
# LIVE_BENCH_ARGS passes it options, e.g. "--seconds 120".
# The threads and resident memory that the main window's pop-ups hold once each has shown (every
# button's name, the menus, the message area), on the threaded and the basic render loop
# (apps/vevo/app/bench/popup_bench.sh), run when the filter matches "popup"; POPUP_BENCH_ARGS
# passes it options, e.g. "--settle 60".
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
if grep -Eq -- "$filter" <<<program; then
  # One run each.
  for scenario in "" --effects --parameter-window --tracking "--tracking --parameter-window"; do
    echo "== apps/vevo/app/bench/program_bench.sh $scenario"
    # shellcheck disable=SC2086 # the options are words
    apps/vevo/app/bench/program_bench.sh $scenario ${PROGRAM_BENCH_ARGS:-}
  done
fi
if grep -Eq -- "$filter" <<<soak; then
  echo "== apps/vevo/app/bench/soak_bench.sh"
  # shellcheck disable=SC2086 # the options are words
  apps/vevo/app/bench/soak_bench.sh ${SOAK_BENCH_ARGS:-}
fi
if grep -Eq -- "$filter" <<<refused; then
  echo "== apps/vevo/app/bench/refused_archive_bench.sh"
  # shellcheck disable=SC2086 # the options are words
  apps/vevo/app/bench/refused_archive_bench.sh ${REFUSED_BENCH_ARGS:-}
fi
if grep -Eq -- "$filter" <<<flood; then
  echo "== apps/vevo/app/bench/plugin_flood_bench.sh"
  # shellcheck disable=SC2086 # the options are words
  apps/vevo/app/bench/plugin_flood_bench.sh ${FLOOD_BENCH_ARGS:-}
fi
if grep -Eq -- "$filter" <<<loaded; then
  echo "== apps/vevo/app/bench/plugin_loaded_bench.sh"
  # shellcheck disable=SC2086 # the options are words
  apps/vevo/app/bench/plugin_loaded_bench.sh ${LOADED_BENCH_ARGS:-}
fi
if grep -Eq -- "$filter" <<<scene; then
  echo "== apps/vevo/app/bench/scene_bench.sh"
  # shellcheck disable=SC2086 # the options are words
  apps/vevo/app/bench/scene_bench.sh ${SCENE_BENCH_ARGS:-}
fi
if grep -Eq -- "$filter" <<<live; then
  echo "== apps/vevo/app/bench/live_bench.sh"
  # shellcheck disable=SC2086 # the options are words
  apps/vevo/app/bench/live_bench.sh ${LIVE_BENCH_ARGS:-}
fi
if grep -Eq -- "$filter" <<<popup; then
  echo "== apps/vevo/app/bench/popup_bench.sh"
  # shellcheck disable=SC2086 # the options are words
  apps/vevo/app/bench/popup_bench.sh ${POPUP_BENCH_ARGS:-}
fi
