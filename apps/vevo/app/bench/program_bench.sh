#!/usr/bin/env bash
# The running program's own cost, measured from outside: the program in a private home on a private
# Xvfb with a window manager, signed in with the online stand-in's demo account as a person would
# (xdotool types it), its main window of the restored sample scene open and nothing tracking. Over
# the measured span it reports the CPU seconds per second of the whole process and of its main
# thread, the busiest other threads, the CPU of the threads by kind (GUI thread, render threads,
# the software rasteriser's llvmpipe threads, the rest, the total), and the frames the main window
# drew per second (the scene graph's own timing lines, one per frame swapped). Run by scripts/bench.sh, never by CTest.
#
#   program_bench.sh [--seconds N] [--full] [--warm-up N] [--effects] [--tracking]
#                    [--parameter-window] [--perf FILE] [--keep]
#
# The scenario: the idle window by default; --effects restores the scene with three layers over
# the whole picture (brightness, blur of radius 16, snow), as the effect window leaves them;
# --tracking has the model follow a face from a stand-in camera clip (program_session.sh) and lip
# sync listen to the stand-in microphone; --parameter-window opens the parameter window from the
# main window's menu (a click) before the measurement. They may be combined.
# --seconds N  the measured span (default 20); --full measures 60 s.
# --warm-up N  seconds between the main window coming up and the measurement (default 5).
# --perf FILE  also records the call graphs of every thread into FILE (perf record -g) over the span.
# --keep       leaves the private home (its log, the program's error output) for reading.
# The first start's other windows (the update news) are closed and its tips clicked away first,
# so that the main window is alone. Besides the program itself it reports the CPU seconds per frame
# drawn, the load average of the machine around the span, its own helper processes (its web
# engine) and, apart, the tracker process with its helpers, which the program starts detached and
# which should sleep while no camera is chosen. --tracking needs the tracker's web solution beside
# the program (the target vevo_mediapipe_solutions).
# PROGRAM_BENCH_EFFECT replaces the effect object that --effects restores (the settings' JSON).
# PROGRAM_BENCH_PICTURE names a file for a picture of the display taken before the measurement.
# BUILD names the build folder (default build/default).
set -euo pipefail
cd "$(dirname "$0")/../../../.."
seeder=${BUILD:-build/default}/apps/vevo/app/vevo_bench_settings
effects=
parameter_window=
tracking_on=
seconds=20
warmup=5
perfout=
keep=
while [ $# -gt 0 ]; do
  case $1 in
  --seconds) seconds=$2; shift 2 ;;
  --full) seconds=60; shift ;;
  --warm-up) warmup=$2; shift 2 ;;
  --perf) perfout=$(realpath -m "$2"); shift 2 ;;
  --keep) keep=1; shift ;;
  --effects) effects=1; shift ;;
  --parameter-window) parameter_window=1; shift ;;
  --tracking) tracking_on=1; shift ;;
  *) echo "program_bench.sh: unknown argument $1" >&2; exit 1 ;;
  esac
done
bench_name=program_bench.sh
# shellcheck source=apps/vevo/app/bench/program_session.sh
source apps/vevo/app/bench/program_session.sh
session_keep=$keep
[ -x "$seeder" ] || session_fail "build selvo_vevo, vevo_online_standin and vevo_bench_settings in $build first"
session_prepare
scenario=idle
if [ -n "$effects" ]; then
  scenario="three overall effect layers (brightness, blur 16, snow)"
  layers='{"major": 2, "minor": 1, "type": "selvo VEVO Effect",
    "overall": {"shaderEffect": [{"id": "Brightness", "enabled": true, "value": {"brightness": 0.2}},
                                 {"id": "Blur", "enabled": true, "value": {"radius": 16}},
                                 {"id": "Snow", "enabled": true, "value": {}}]}}'
  "$seeder" "$settings" lastEffect "${PROGRAM_BENCH_EFFECT:-$layers}"
fi
cpu_goal=1
if [ -n "$tracking_on" ]; then
  session_microphone
  printf '[General]\nlipSyncEnabled=true\n' >>"$settings"
  session_tracking
  [ "$tracking" = on ] || session_fail "face tracking needs ffmpeg and .cache/fixtures/astronaut.png"
  if [ "$scenario" = idle ]; then scenario="face tracking"; else scenario="$scenario, face tracking"; fi
  scenario="$scenario from the stand-in camera and lip sync"
  cpu_goal=1.5
fi

# One timing line per frame swapped, per window ("[window 0x…]"): the main window is the busiest.
# PROGRAM_BENCH_RULES adds logging rules (e.g. "qt.scenegraph.renderloop.debug=true": why each
# frame was asked for).
export QSG_RENDER_TIMING=1
export QT_LOGGING_RULES="qt.scenegraph.time.renderloop.debug=true${PROGRAM_BENCH_RULES:+;$PROGRAM_BENCH_RULES}"
session_start # nothing around the program
# The first start's other windows (the update news) are closed with their close button, top right,
# as a person would, so that only the main window stays.
close_others() {
  local window width
  for window in $(xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null || true); do
    [ "$window" = "$main" ] && continue
    width=$(window_size "$window") || continue
    xdotool mousemove --window "$window" $((${width%x*} - 22)) 22 click 1 2>/dev/null || true
  done
  sleep 1
}
# The news comes a moment after the sign-in.
for _ in $(seq 5); do close_others; done
# The first start's tips over the main window go with the first click (on the view's empty top).
xdotool windowactivate --sync "$main" 2>/dev/null || true
xdotool mousemove --window "$main" $((${geometry%x*} / 2)) 60 click 1 2>/dev/null || true
if [ -n "$parameter_window" ]; then
  scenario="$scenario, parameter window open"
  # The first click takes the tips away; the menu's gear button then opens the window.
  opened=
  for _ in $(seq 10); do
    close_others
    windows_before=$(xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null | sort)
    xdotool windowactivate --sync "$main" 2>/dev/null || true
    xdotool mousemove --window "$main" 26 436 click 1 2>/dev/null || true
    sleep 2
    opened=$(comm -13 <(echo "$windows_before") <(xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null | sort) |
      while read -r window; do xdotool getwindowname "$window" 2>/dev/null; done | grep -i param || true)
    [ -n "$opened" ] && break
  done
  if [ -z "$opened" ]; then
    [ -z "${PROGRAM_BENCH_PICTURE:-}" ] || import -window root "$PROGRAM_BENCH_PICTURE" || true
    echo "program_bench.sh: the parameter window did not open" >&2
    exit 1
  fi
fi
if [ -n "$tracking_on" ]; then
  # The camera opens and the tracker process starts some seconds after the scene is restored.
  for _ in $(seq 240); do [ -n "$(tracker_pids)" ] && break; sleep 0.5; done
  [ -n "$(tracker_pids)" ] || session_fail "the tracker process did not start"
fi
sleep "$warmup"
[ -z "${PROGRAM_BENCH_PICTURE:-}" ] || import -window root "$PROGRAM_BENCH_PICTURE" || true

ticks=$(getconf CLK_TCK)
# The program's own helper processes (its web engine); the tracker process with its helpers, which
# the program starts detached, is tracker_cpu.
# shellcheck disable=SC2046 # process ids, one word each
helpers_cpu() { cpu_sum $(descendants "$program_pid"); }
threads >"$root/threads.before"
frames_so_far >"$root/frames.before"
process_before=$(cpu_of /proc/"$program_pid"/stat)
helpers_before=$(helpers_cpu)
tracker_before=$(tracker_cpu)
load_before=$(cut -d' ' -f1-3 /proc/loadavg)
start=$(date +%s.%N)
if [ -n "$perfout" ]; then
  perf record -g -p "$program_pid" -o "$perfout" -- sleep "$seconds" >/dev/null 2>&1 || echo "perf record failed" >&2
else
  sleep "$seconds"
fi
end=$(date +%s.%N)
process_after=$(cpu_of /proc/"$program_pid"/stat)
helpers_after=$(helpers_cpu)
tracker_after=$(tracker_cpu)
load_after=$(cut -d' ' -f1-3 /proc/loadavg)
threads >"$root/threads.after"
frames_so_far >"$root/frames.after"

span=$(echo "$end - $start" | bc -l)
rate() { echo "scale=3; $1 / $ticks / $span" | bc -l; }
frames=$(frames_between "$root/frames.before" "$root/frames.after")
main_thread=$(awk -v p="$program_pid" '$1 == p { print $2 }' "$root/threads.before")
main_thread_after=$(awk -v p="$program_pid" '$1 == p { print $2 }' "$root/threads.after")
if grep -q 'renderloop\].*\[render thread' "$root/program.err"; then loop=threaded; else loop=basic; fi
echo "program benchmark: $scenario, main window \"$title\" $geometry, ${seconds} s"
echo "  render loop: $loop; load average $load_before before, $load_after after ($(nproc) cores)"
printf "  process CPU      %6s s/s   (goal at most $cpu_goal)\n" "$(rate $((process_after - process_before)))"
printf '  main thread CPU  %6s s/s   (goal under 0.2)\n' "$(rate $((main_thread_after - main_thread)))"
printf '  frames drawn     %6s /s    (goal the animation rate, 30)\n' "$(echo "scale=1; $frames / $span" | bc -l)"
if [ "$frames" -gt 0 ]; then
  printf '  CPU per frame    %6s s\n' "$(echo "scale=4; $((process_after - process_before)) / $ticks / $frames" | bc -l)"
fi
printf '  helper processes %6s s/s   (the program'"'"'s web engine)\n' "$(rate $((helpers_after - helpers_before)))"
for child in $(pgrep -P "$program_pid" 2>/dev/null || true); do
  printf '    %s %s\n' "$(cat /proc/"$child"/comm 2>/dev/null || true)" "$(pgrep -P "$child" 2>/dev/null | wc -l) children"
done
if [ -n "$(tracker_pids)" ]; then tracker_state="$(($(tracker_family | wc -l) - $(tracker_pids | wc -l))) helpers"; else tracker_state="not running"; fi
printf '  tracker process  %6s s/s   (apart from the goal; near 0 without a camera; %s)\n' \
  "$(rate $((tracker_after - tracker_before)))" "$tracker_state"
echo "  busiest other threads (CPU s/s):"
join <(sort "$root/threads.before") <(sort "$root/threads.after") |
  awk -v p="$program_pid" -v t="$ticks" -v s="$span" '$1 != p { printf "    %-20s %.3f\n", $3, ($4 - $2) / t / s }' |
  sort -k2 -rn | head -n 8
# The threads by kind: the GUI thread, Qt Quick's render threads, the software rasteriser's own
# (llvmpipe) and the rest; threads that began or ended within the span count in the total only.
echo "  CPU per thread kind (s/s; threads):"
join <(sort "$root/threads.before") <(sort "$root/threads.after") |
  awk -v p="$program_pid" -v t="$ticks" -v s="$span" '
    { d = ($4 - $2) / t / s
      if ($1 == p) kind = "GUI thread"
      else if ($3 ~ /^QSGRenderThread/) kind = "render threads"
      else if ($3 ~ /^llvmpipe/) kind = "llvmpipe threads"
      else kind = "other threads"
      cpu[kind] += d; count[kind]++ }
    END { n = split("GUI thread,render threads,llvmpipe threads,other threads", kinds, ",")
          for (i = 1; i <= n; i++) printf "    %-18s %6.3f  %d\n", kinds[i], cpu[kinds[i]], count[kinds[i]] }'
printf '    %-18s %6s\n' "total (process)" "$(rate $((process_after - process_before)))"

