#!/usr/bin/env bash
# The program's resident memory over a long use: signed in on a private display (program_session.sh),
# lip sync listening to the stand-in microphone, the parameter window opened (its shortcut, F9, on
# the main window) and closed (Alt+F4 through the window manager) at a steady pace. The resident
# size is sampled each minute; the growth from the first sample (after the parameter window opened
# once and a warm-up) to the last is reported. Run by scripts/bench.sh, never by CTest.
#
#   soak_bench.sh [--minutes N] [--full] [--every S] [--warm-up S] [--heaptrack FILE] [--no-tracking] [--keep]
#
# --minutes N      the measured span (default 3); --full measures 30 minutes, a window each minute.
# --every S        seconds between two openings of the parameter window (default 20, 60 with --full).
# --warm-up S      seconds from the first opening to the first sample (default 30).
# --heaptrack FILE runs the program under heaptrack, its profile written to FILE(.zst).
# --no-tracking    leaves face tracking off (it is on where ffmpeg and the test portrait are).
# --keep           leaves the private home (its log, the program's error output) for reading.
# BUILD names the build folder (default build/default).
set -euo pipefail
cd "$(dirname "$0")/../../../.."
minutes=3
every=
heapout=
keep=
no_tracking=
warmup=30
while [ $# -gt 0 ]; do
  case $1 in
  --minutes) minutes=$2; shift 2 ;;
  --full) minutes=30; every=${every:-60}; shift ;;
  --every) every=$2; shift 2 ;;
  --warm-up) warmup=$2; shift 2 ;;
  --heaptrack) heapout=$(realpath -m "$2"); shift 2 ;;
  --keep) keep=1; shift ;;
  --no-tracking) no_tracking=1; shift ;;
  *) echo "soak_bench.sh: unknown argument $1" >&2; exit 1 ;;
  esac
done
every=${every:-20}
bench_name=soak_bench.sh
# shellcheck source=apps/vevo/app/bench/program_session.sh
source apps/vevo/app/bench/program_session.sh
session_keep=$keep
session_prepare
session_microphone
printf '[General]\nlipSyncEnabled=true\n[Shortcut]\nopenParameterWindowKey=F9\n' >>"$settings"
tracking=off
[ -n "$no_tracking" ] || session_tracking
# The tutorial question of the window's first showing is answered for good (a person does it once).
mkdir -p "$XDG_CONFIG_HOME/Tavrin"
printf '[parameterWindow]\nvisibleTutorialVideo=false\n' >"$XDG_CONFIG_HOME/Tavrin/selvo VEVO.ini"
wrapper=()
if [ -n "$heapout" ]; then
  command -v heaptrack >/dev/null || session_fail "heaptrack is missing"
  wrapper=(heaptrack -o "$heapout")
fi
session_start "${wrapper[@]}"
[ -z "$keep" ] || echo "home $root"

rss() { awk '/^VmRSS/ { print $2 }' /proc/"$program_pid"/status; }
# The program's visible window whose title matches, if any.
shown() {
  local window
  for window in $(xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null || true); do
    [[ $(xdotool getwindowname "$window" 2>/dev/null) =~ $1 ]] && { echo "$window"; return 0; }
  done
  return 1
}
parameter='^(Parameter settings|パラメータ設定)'
# Closes the window of the title with the window manager's key once it is the active one. Qt may
# replace a window's X window while it comes up, so the window is looked up again each try.
close_window() {
  local window
  for _ in $(seq 40); do
    window=$(shown "$1") || return 0
    xdotool windowactivate --sync "$window" 2>/dev/null || true
    [ "$(xdotool getactivewindow 2>/dev/null || true)" = "$window" ] && xdotool key --clearmodifiers alt+F4
    sleep 0.5
  done
  echo "  a window did not close: $1" >&2
}
opened=0
# Opens the parameter window from the main window's shortcut, lets it live a few seconds, closes
# it. The update offer that comes up once is closed as a person would first.
open_and_close() {
  close_window '^(Update Information|アップデート)'
  xdotool windowactivate --sync "$main" 2>/dev/null || true
  xdotool key --clearmodifiers F9
  for _ in $(seq 100); do
    shown "$parameter" >/dev/null && break
    sleep 0.2
  done
  shown "$parameter" >/dev/null || { echo "  the parameter window did not open" >&2; return 0; }
  opened=$((opened + 1))
  sleep 5
  close_window "$parameter"
}

sleep 10
open_and_close
# The start-up's own peaks (the tracker's first frames, the first window) settle first.
sleep "$warmup"
first=$(rss)
echo "soak benchmark: \"$title\" $geometry, ${minutes} min, face tracking $tracking, lip sync on, the parameter window every ${every} s"
printf '  minute %3d  RSS %8d kB\n' 0 "$first"
start=$(date +%s)
next_window=$((start + every))
for minute in $(seq "$minutes"); do
  until_sample=$((start + minute * 60))
  while [ "$(date +%s)" -lt "$until_sample" ]; do
    kill -0 "$program_pid" 2>/dev/null || { tail "$root/program.err" >&2; session_fail "the program ended"; }
    if [ "$(date +%s)" -ge "$next_window" ]; then
      open_and_close
      next_window=$((next_window + every))
    fi
    sleep 1
  done
  last=$(rss)
  printf '  minute %3d  RSS %8d kB\n' "$minute" "$last"
done
echo "  parameter window opened and closed $opened times"
printf '  RSS %d kB -> %d kB, growth %s %%   (goal under 10 %%)\n' "$first" "$last" \
  "$(echo "scale=1; ($last - $first) * 100 / $first" | bc -l)"
if [ -n "$heapout" ]; then
  # heaptrack writes its profile when the program ends.
  kill -TERM "$program_pid" 2>/dev/null || true
  for _ in $(seq 600); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.5; done
  echo "  heap profile: $(ls "$heapout"* 2>/dev/null | head -n1)"
fi
