#!/usr/bin/env bash
# The program's resident memory while two saved scenes are applied by their keys again and again,
# as a streamer switches them: signed in on a private display (program_session.sh), the scene
# folder holding "Opening" (Ctrl+1: the sample character alone) and "Live" (Ctrl+2: the same
# character with face and hand tracking from the sample cameras, lip sync from the stand-in
# microphone and the Snow layer over the whole picture; scene_session.sh). Each round presses Ctrl+1, then Ctrl+2,
# in the main window (xdotool), each once the scene before it has settled, and prints the resident
# size after it. The CPU of the idle window with "Live" applied is measured once before the rounds
# and once after them, per second and per frame the main window drew. Run by scripts/bench.sh,
# never by CTest.
#
#   scene_bench.sh [--rounds N] [--from R] [--limit KB] [--pace S] [--idle S] [--heaptrack FILE] [--keep]
#
# --rounds N       the rounds of the two keys (default 100).
# --from R         the round whose resident size the growth is counted from (default 5).
# --limit KB       the growth the goal allows (default 5120; a short run, "--rounds 12 --from 4",
#                  is held to 30720, its trend drawn through few of the swinging samples).
# --pace S         seconds a scene is left on before the next key (default 4).
# --idle S         the span of each CPU measurement of the idle window (default 20).
# --heaptrack FILE runs the program under heaptrack, its profile written to FILE(.zst) when the
#                  program ends after the rounds.
# --keep           leaves the private home (its log, the program's error output) for reading.
#
# Goals: from round 5 (--from) to the last, the resident size grows by at most 5 MB (--limit;
# along the least-squares line through those rounds, the samples swinging by tens of megabytes); the idle
# window's CPU per frame drawn after the rounds is that before them (per frame, as the frames
# drawn follow the machine's load). A key that applied no scene, or the
# program's end, fails the bench (status 1). Its last line is "rounds: R, keys that applied no
# scene: U, growth after round F: G kB".
# BUILD names the build folder (default build/default).
set -euo pipefail
cd "$(dirname "$0")/../../../.."
rounds=100
from=5
limit=5120
pace=4
idle=20
heapout=
keep=
while [ $# -gt 0 ]; do
  case $1 in
  --rounds) rounds=$2; shift 2 ;;
  --from) from=$2; shift 2 ;;
  --limit) limit=$2; shift 2 ;;
  --pace) pace=$2; shift 2 ;;
  --idle) idle=$2; shift 2 ;;
  --heaptrack) heapout=$(realpath -m "$2"); shift 2 ;;
  --keep) keep=1; shift ;;
  *) echo "scene_bench.sh: unknown argument $1" >&2; exit 1 ;;
  esac
done
bench_name=scene_bench.sh
# shellcheck source=apps/vevo/app/bench/program_session.sh
source apps/vevo/app/bench/program_session.sh
# shellcheck source=apps/vevo/app/bench/scene_session.sh
source apps/vevo/app/bench/scene_session.sh
session_keep=$keep
session_prepare
scene_prepare
scene_pace=$pace
session_start_heaptrack "$heapout"
[ -z "$keep" ] || echo "home $root"

ticks=$(getconf CLK_TCK)
# The CPU seconds of the program over the idle span, per second into cpu and per frame the main
# window drew into per_frame (empty when it drew none); the number of its threads and the busiest
# of them into busiest.
idle_cpu() {
  local before start end used frames
  threads >"$root/threads.before"
  frames_so_far >"$root/frames.before"
  before=$(cpu_of /proc/"$program_pid"/stat)
  start=$(date +%s.%N)
  sleep "$idle"
  end=$(date +%s.%N)
  used=$(($(cpu_of /proc/"$program_pid"/stat) - before))
  frames_so_far >"$root/frames.after"
  frames=$(frames_between "$root/frames.before" "$root/frames.after")
  cpu=$(echo "scale=3; $used / $ticks / ($end - $start)" | bc -l)
  per_frame=
  [ "$frames" -eq 0 ] || per_frame=$(echo "scale=4; $used / $ticks / $frames" | bc -l)
  threads >"$root/threads.after"
  busiest="$(wc -l <"$root/threads.after") threads; busiest: $(join <(sort "$root/threads.before") <(sort "$root/threads.after") |
    awk -v t="$ticks" -v s="$(echo "$end - $start" | bc -l)" '{ printf "%s %.2f\n", $3, ($4 - $2) / t / s }' |
    sort -k2 -rn | head -n 5 | tr '\n' ' ')"
}
round=0
first=
growth=
summary() {
  local ended=$?
  session_finish
  echo "rounds: $round, keys that applied no scene: $scene_unapplied, growth after round $from: ${growth:-?} kB"
  exit "$ended"
}
trap summary EXIT

scene_settle

echo "scene benchmark: \"$title\" $geometry, $rounds rounds of Ctrl+1 (Opening) and Ctrl+2 (Live:" \
  "face and hand tracking on the sample cameras, lip sync, Snow), ${pace} s each"
round=0
scene_apply Live Ctrl+2
idle_cpu
cpu_before=$per_frame
printf '  idle window with Live before the rounds: CPU %s s/s, %s s a frame, RSS %d kB\n    %s\n' "$cpu" \
  "${per_frame:-?}" "$(rss)" "$busiest"
status=0
for round in $(seq "$rounds"); do
  scene_round=$round
  scene_apply Opening Ctrl+1
  scene_apply Live Ctrl+2
  program_alive || { tail -n 20 "$root/program.err" >&2; echo "  the program ended in round $round" >&2; status=1; break; }
  now=$(rss)
  echo "$round $now" >>"$root/rss"
  [ "$round" -ne "$from" ] || first=$now
  since=
  [ -z "$first" ] || since="  since round $from: $((now - first)) kB"
  printf '  round %3d  RSS %8d kB%s  load %s\n' "$round" "$now" "$since" "$(cut -d' ' -f1 /proc/loadavg)"
done
# The resident size swings by tens of megabytes from one round to the next (camera frames, the
# tracker's buffers); what stays is read from the least-squares line through the rounds from
# round F on: its rise from round F to the last.
if [ -n "$first" ] && [ "$round" -gt "$from" ]; then
  growth=$(awk -v f="$from" '$1 >= f { n++; x += $1; y += $2; xx += $1 * $1; xy += $1 * $2; last = $1 }
    END { slope = (n * xy - x * y) / (n * xx - x * x); printf "%d", slope * (last - f) }' "$root/rss")
  printf '  resident size from round %d to %d: %d kB as measured, %d kB along the trend\n' "$from" "$round" \
    "$((now - first))" "$growth"
fi
if program_alive; then
  idle_cpu
  cpu_after=$per_frame
  printf '  idle window with Live after the rounds:  CPU %s s/s, %s s a frame, RSS %d kB\n    %s\n' "$cpu" \
    "${per_frame:-?}" "$(rss)" "$busiest"
  # The same within a tenth: a scene left running unseen costs more at every frame.
  if [ -z "$cpu_before" ] || [ -z "$cpu_after" ]; then
    echo "  the main window drew no frame while idle"
    status=1
  elif [ "$(echo "$cpu_after > $cpu_before * 1.1" | bc -l)" -eq 1 ]; then
    echo "  the idle window takes more CPU a frame after the rounds than before (goal: the same)"
    status=1
  fi
fi
if [ -n "$growth" ] && [ "$growth" -gt "$limit" ]; then
  echo "  the resident size grows $growth kB after round $from (goal at most $limit kB)"
  status=1
fi
[ "$scene_unapplied" -eq 0 ] || status=1
if [ -n "$heapout" ] && program_alive; then
  # heaptrack writes its profile when the program ends.
  kill -TERM "$program_pid" 2>/dev/null || true
  for _ in $(seq 600); do program_alive || break; sleep 0.5; done
  echo "  heap profile: $(ls "$heapout".zst "$heapout".gz 2>/dev/null | head -n1)"
fi
exit "$status"
