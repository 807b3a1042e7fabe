#!/usr/bin/env bash
# What the "Live" scene costs while it runs (face and hand tracking from the sample cameras, lip
# sync from the stand-in microphone, Snow over the whole picture; scene_session.sh): two programs
# side by side over the same span, each signed in on a private display of its own with the scene
# applied by its key, one as it is and one with glibc's mallopt ignored (a shim preloaded into it),
# so that glibc's own heap tuning stands beside the program's. For each it prints the minor page
# faults a second (the whole process), the CPU seconds a second of the program's own threads (the
# software rasteriser's llvmpipe threads left out, which draw what either program draws), of its
# main thread and of the llvmpipe threads, the resident size at the end, the frames the main window
# drew and the CPU of the tracker processes with their helpers (each tracker's web engine, whose
# renderer analyses the camera frames). Run by scripts/bench.sh, never by CTest.
#
#   live_bench.sh [--seconds N] [--warm-up N] [--keep]
#
# --seconds N  the measured span (default 60).
# --warm-up N  seconds between the scene applied and the measurement (default 20: the trackers
#              start and the cameras stream).
# --keep       leaves the private homes (their logs, the programs' error output) for reading.
#
# Goals: the program takes under 200 minor faults a second, and its own CPU is at most 5 % above
# that of the program under glibc's own threshold. A scene that was not applied, a main window that
# drew no frame or trackers that analysed nothing fail the bench (status 1), as does a program that
# ended. The last line is "live: faults F/s (glibc's own threshold G/s), own CPU C s/s (D s/s)".
# BUILD names the build folder (default build/default).
set -euo pipefail
cd "$(dirname "$0")/../../../.."
seconds=60
warmup=20
keep=
instance=
shim=
while [ $# -gt 0 ]; do
  case $1 in
  --seconds) seconds=$2; shift 2 ;;
  --warm-up) warmup=$2; shift 2 ;;
  --keep) keep=1; shift ;;
  # One of the two programs, its results in the folder (the runner's own options).
  --instance) instance=$2; shift 2 ;;
  --preload) shim=$2; shift 2 ;;
  *) echo "live_bench.sh: unknown argument $1" >&2; exit 1 ;;
  esac
done

if [ -z "$instance" ]; then
  # The runner: the shim, both programs at once, the same span for both.
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  command -v cc >/dev/null || { echo "live_bench.sh: a C compiler is missing (the shim)" >&2; exit 1; }
  printf '#include <malloc.h>\nint mallopt(int param, int value) { (void)param; (void)value; return 1; }\n' >"$work/shim.c"
  cc -shared -fPIC -O2 -o "$work/mallopt_ignored.so" "$work/shim.c"
  mkdir "$work/program" "$work/glibc"
  options=(--seconds "$seconds" --warm-up "$warmup")
  [ -z "$keep" ] || options+=(--keep)
  "$0" --instance "$work/program" "${options[@]}" >"$work/program/out" 2>&1 &
  first=$!
  "$0" --instance "$work/glibc" --preload "$work/mallopt_ignored.so" "${options[@]}" >"$work/glibc/out" 2>&1 &
  second=$!
  # Both measure once both are ready; one that ended before is told with its output.
  for _ in $(seq 1200); do
    { [ -e "$work/program/ready" ] || ! kill -0 "$first" 2>/dev/null; } &&
      { [ -e "$work/glibc/ready" ] || ! kill -0 "$second" 2>/dev/null; } && break
    sleep 0.5
  done
  touch "$work/program/go" "$work/glibc/go"
  status=0
  wait "$first" || status=1
  wait "$second" || status=1
  echo "live benchmark: the Live scene, ${seconds} s, two programs side by side"
  for variant in program glibc; do
    if [ "$variant" = program ]; then echo "== the program"; else echo "== glibc's own threshold (mallopt ignored)"; fi
    sed 's/^/  /' "$work/$variant/out"
  done
  [ -s "$work/program/result" ] && [ -s "$work/glibc/result" ] || { echo "live: a program gave no figures"; exit 1; }
  # shellcheck disable=SC1091 # written by the instances: faults= own= …
  { source "$work/glibc/result"; glibc_faults=$faults; glibc_own=$own; source "$work/program/result"; }
  if [ "$(echo "$faults >= 200" | bc -l)" -eq 1 ]; then
    echo "  the program takes $faults minor faults a second (goal under 200)"
    status=1
  fi
  if [ "$(echo "$own > $glibc_own * 1.05" | bc -l)" -eq 1 ]; then
    echo "  the program's own CPU $own s/s is more than 5 % above glibc's own threshold's $glibc_own s/s"
    status=1
  fi
  echo "live: faults $faults/s (glibc's own threshold $glibc_faults/s), own CPU $own s/s ($glibc_own s/s)"
  exit "$status"
fi

bench_name="live_bench.sh ($(basename "$instance"))"
# shellcheck source=apps/vevo/app/bench/program_session.sh
source apps/vevo/app/bench/program_session.sh
# shellcheck source=apps/vevo/app/bench/scene_session.sh
source apps/vevo/app/bench/scene_session.sh
session_keep=$keep
session_prepare
scene_prepare
scene_pace=0
if [ -n "$shim" ]; then
  export LD_PRELOAD=$shim
  session_start
  unset LD_PRELOAD
else
  session_start
fi
[ -z "$keep" ] || echo "home $root"
scene_settle
scene_apply Live Ctrl+2
[ "$scene_unapplied" -eq 0 ] || session_fail "Ctrl+2 applied no scene"
for _ in $(seq 240); do [ "$(tracker_pids | wc -l)" -ge 2 ] && break; sleep 0.5; done
[ "$(tracker_pids | wc -l)" -ge 2 ] || session_fail "the face and hand trackers did not start"
sleep "$warmup"
touch "$instance/ready"
for _ in $(seq 1200); do [ -e "$instance/go" ] && break; sleep 0.1; done

ticks=$(getconf CLK_TCK)
faults_of() { stat_sum /proc/"$program_pid"/stat 10; }
threads_by ns >"$root/times.before"
frames_so_far >"$root/frames.before"
faults_before=$(faults_of)
trackers_before=$(tracker_cpu)
start=$(date +%s.%N)
sleep "$seconds"
end=$(date +%s.%N)
program_alive || session_fail "the program ended"
faults_after=$(faults_of)
trackers_after=$(tracker_cpu)
threads_by ns >"$root/times.after"
frames_so_far >"$root/frames.after"
resident=$(rss)

span=$(echo "$end - $start" | bc -l)
rate() { echo "scale=3; $1 / $ticks / $span" | bc -l; }
frames=$(frames_between "$root/frames.before" "$root/frames.after")
# The seconds a second each kind of thread ran: a thread that began within the span counts from
# its start (one that ended within it is missed).
read -r own main_thread llvmpipe < <(join -a 2 -e 0 -o 0,1.2,2.2,2.3 <(sort "$root/times.before") <(sort "$root/times.after") |
  awk -v p="$program_pid" -v s="$span" '
    { d = ($3 - $2) / 1e9 / s
      if ($4 ~ /^llvmpipe/) rasteriser += d; else own += d
      if ($1 == p) main = d }
    END { printf "%.3f %.3f %.3f\n", own, main, rasteriser }')
faults=$(echo "scale=1; ($faults_after - $faults_before) / $span" | bc -l)
printf '  minor faults     %8s /s\n' "$faults"
printf '  own CPU          %8s s/s  (llvmpipe left out)\n' "$own"
printf '  main thread CPU  %8s s/s\n' "$main_thread"
printf '  llvmpipe CPU     %8s s/s\n' "$llvmpipe"
printf '  resident size    %8d kB\n' "$resident"
printf '  frames drawn     %8s /s\n' "$(echo "scale=1; $frames / $span" | bc -l)"
trackers=$(tracker_pids | wc -l)
printf '  trackers CPU     %8s s/s  (%d processes, %d helpers)\n' "$(rate $((trackers_after - trackers_before)))" \
  "$trackers" "$(($(tracker_family | wc -l) - trackers))"
[ "$frames" -gt 0 ] || session_fail "the main window drew no frame"
[ "$trackers_after" -gt "$trackers_before" ] || session_fail "the trackers analysed no camera frame"
printf 'faults=%s\nown=%s\n' "$faults" "$own" >"$instance/result"
