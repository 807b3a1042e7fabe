#!/usr/bin/env bash
# The program's resident memory over a long use: signed in on a private display (program_session.sh),
# lip sync listening to the stand-in microphone, the parameter window opened (its shortcut, F9, on
# the main window) and closed (by its id, through the window manager) at a steady pace, and a plug-in
# (tools/pluginapi/steady_plugin.py) setting a model parameter ten times a second over the plug-in
# API. The plug-in is enabled as a person does it: the plug-in window opened from its shortcut (F8),
# the plug-in's switch clicked and its access allowed. The resident size is sampled each minute; the
# growth from the first sample (after the parameter window opened once and a warm-up) to the last
# is reported, and the resident size right before each opening of the parameter window and a few
# seconds after its closing. Run by scripts/bench.sh, never by CTest.
#
#   soak_bench.sh [--minutes N] [--full] [--every S] [--warm-up S] [--heaptrack FILE] [--no-tracking]
#                 [--no-plugin] [--keep]
#   soak_bench.sh --windows [--minutes N] [--room-every C] [--refusal-every C] [--gl-threads FILE]
#                 [--keep]
#
# --minutes N      the measured span (default 3); --full measures 30 minutes, a window each minute.
# --every S        seconds between two openings of the parameter window (default 20, 60 with --full).
# --warm-up S      seconds from the first opening to the first sample (default 30).
# --heaptrack FILE runs the program under heaptrack, its profile written to FILE(.zst).
# --no-tracking    leaves face tracking off (it is on where ffmpeg and the test portrait are).
# --no-plugin      runs no plug-in.
# --keep           leaves the private home (its log, the program's error output) for reading.
# --windows       instead cycles through every tool window as a person does (program_windows.sh:
#                 its shortcut, a scroll, a click inside, its close) for N minutes (default 3),
#                 with snow, lip sync from the stand-in microphone, face tracking from the test
#                 portrait's clip and hand tracking from the sample hand clip on; every C cycles
#                 (--room-every, default 3) it joins the room of the collaboration peer (tools/
#                 collabpeer, beside the relay stand-in) and leaves it, and every C cycles
#                 (--refusal-every, default 5) it downloads a catalogue model whose archive the
#                 program refuses from the model list and clicks the refusal box's OK. When the
#                 program dies it says how (and what its log says ended the run) and ends with the
#                 program's status; a key that opens no window, a room not joined or left, a
#                 refusal box that does not come, and the main window gone fail the soak
#                 (status 1). Its last line is "cycles: C, crashes: K, keys that opened no
#                 window: U, steps that did nothing: S".
# --gl-threads FILE  runs the program under gdb (gl_threads.py): the threads that call into the
#                 OpenGL driver, per entry point, with the first call's backtrace, into FILE;
#                 gdb's own output (a fatal signal and every thread's backtrace) into FILE.gdb.
# SOAK_BENCH_PICTURE names a file prefix for pictures of the display while the plug-in is enabled.
# BUILD names the build folder (default build/default).
set -euo pipefail
cd "$(dirname "$0")/../../../.."
minutes=3
every=
heapout=
keep=
no_tracking=
no_plugin=
warmup=30
windows=
room_every=3
refusal_every=5
gl_threads=
while [ $# -gt 0 ]; do
  case $1 in
  --minutes) minutes=$2; shift 2 ;;
  --full) minutes=30; every=${every:-60}; shift ;;
  --every) every=$2; shift 2 ;;
  --warm-up) warmup=$2; shift 2 ;;
  --heaptrack) heapout=$(realpath -m "$2"); shift 2 ;;
  --keep) keep=1; shift ;;
  --no-tracking) no_tracking=1; shift ;;
  --no-plugin) no_plugin=1; shift ;;
  --windows) windows=1; shift ;;
  --room-every) room_every=$2; shift 2 ;;
  --refusal-every) refusal_every=$2; shift 2 ;;
  --gl-threads) gl_threads=$(realpath -m "$2"); shift 2 ;;
  *) echo "soak_bench.sh: unknown argument $1" >&2; exit 1 ;;
  esac
done
every=${every:-20}
bench_name=soak_bench.sh
# shellcheck source=apps/vevo/app/bench/program_session.sh
source apps/vevo/app/bench/program_session.sh
# shellcheck source=apps/vevo/app/bench/program_windows.sh
source apps/vevo/app/bench/program_windows.sh
session_keep=$keep
session_prepare
session_microphone
if [ -n "$windows" ]; then
  # shellcheck source=apps/vevo/app/bench/soak_windows.sh
  source apps/vevo/app/bench/soak_windows.sh
  exit
fi
session_plugin_api
printf '[General]\nlipSyncEnabled=true\n' >>"$settings"
printf '[Shortcut]\nopenParameterWindowKey=F9\nopenPluginWindowKey=F8\n' >>"$settings"
tracking=off
[ -n "$no_tracking" ] || session_tracking
session_start_heaptrack "$heapout"
[ -z "$keep" ] || echo "home $root"

# The program's end fails the soak, told with the end of its error output (rss reads 0 by then).
running() { program_alive || { tail "$root/program.err" >&2; session_fail "the program ended"; }; }
# The program's visible window whose title matches, if any.
shown() {
  local window
  for window in $(xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null || true); do
    [[ $(xdotool getwindowname "$window" 2>/dev/null) =~ $1 ]] && { echo "$window"; return 0; }
  done
  return 1
}
parameter='^(Parameter settings|パラメータ設定)'
# Closes the window of the title by its id through the window manager (window_close), never by
# a key, which lands on whatever has the focus by then. Qt may replace a window's X window while it
# comes up, so the window is looked up again each try.
close_window() {
  local window
  for _ in $(seq 40); do
    window=$(shown "$1") || return 0
    window_close "$window"
    sleep 0.5
  done
  echo "  a window did not close: $1" >&2
}
opened=0
# Opens the parameter window from the main window's shortcut, lets it live a few seconds, closes
# it. The update offer that comes up once is closed as a person would first.
# The resident size right before the opening and five seconds after the closing is printed.
open_and_close() {
  local before
  close_window '^(Update Information|アップデート)'
  before=$(rss)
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
  sleep 5
  printf '  parameter window %3d  RSS %8d kB before opening, %8d kB after closing\n' "$opened" "$before" "$(rss)"
}

picture() { [ -z "${SOAK_BENCH_PICTURE:-}" ] || import -window root "$SOAK_BENCH_PICTURE$1.png" || true; }
# The plug-in window's first row has the plug-in's switch at its right end; the question whether
# to allow the plug-in then comes in a popup in the window's middle, its Allow button bottom right.
plugin_window='^(Plugin|Plug-in|プラグイン)$'
enable_plugin() {
  local window geometry width height
  for _ in $(seq 3); do
    close_window '^(Update Information|アップデート)'
    xdotool windowactivate --sync "$main" 2>/dev/null || true
    xdotool key --clearmodifiers F8
    window=
    for _ in $(seq 50); do
      window=$(shown "$plugin_window") && break
      sleep 0.2
    done
    [ -n "$window" ] || continue
    sleep 2
    window=$(shown "$plugin_window") || continue
    geometry=$(window_size "$window") || continue
    width=${geometry%x*}
    height=${geometry#*x}
    # The window's first showing on this display stays unpainted until it is resized: a pixel
    # wider and back.
    xdotool windowsize "$window" $((width + 1)) "$height" 2>/dev/null || true
    sleep 1
    xdotool windowsize "$window" "$width" "$height" 2>/dev/null || true
    sleep 1
    picture -window
    xdotool windowactivate --sync "$window" 2>/dev/null || true
    xdotool mousemove --window "$window" $((width - 50)) 76 click 1 2>/dev/null || true
    sleep 1.5
    picture -question
    xdotool mousemove --window "$window" $((width / 2 + 135)) $((height / 2 + 44)) click 1 2>/dev/null || true
    for _ in $(seq 20); do
      grep -qx enabled "$root/plugin.log" && break
      sleep 0.5
    done
    picture -allowed
    close_window "$plugin_window"
    grep -qx enabled "$root/plugin.log" && return 0
  done
  return 1
}
plugin=off
if [ -z "$no_plugin" ]; then
  "$python" tools/pluginapi/steady_plugin.py -p "$plugin_port" --parameter ParamCheek --token-file "$root/plugin.token" >"$root/plugin.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 120); do
    grep -qx disabled "$root/plugin.log" && break
    sleep 0.5
  done
  grep -qx disabled "$root/plugin.log" || { cat "$root/plugin.log" >&2; session_fail "the plug-in did not register"; }
  enable_plugin || { cat "$root/plugin.log" >&2; session_fail "the plug-in could not be enabled in the plug-in window"; }
  plugin=on
fi

sleep 10
open_and_close
# The start-up's own peaks (the tracker's first frames, the first window) settle first.
sleep "$warmup"
first=$(rss)
running
echo "soak benchmark: \"$title\" $geometry, ${minutes} min, face tracking $tracking, lip sync on, plug-in $plugin, the parameter window every ${every} s"
printf '  minute %3d  RSS %8d kB\n' 0 "$first"
start=$(date +%s)
next_window=$((start + every))
for minute in $(seq "$minutes"); do
  until_sample=$((start + minute * 60))
  while [ "$(date +%s)" -lt "$until_sample" ]; do
    running
    if [ "$(date +%s)" -ge "$next_window" ]; then
      open_and_close
      next_window=$((next_window + every))
    fi
    sleep 1
  done
  last=$(rss)
  running
  printf '  minute %3d  RSS %8d kB  load average %s\n' "$minute" "$last" "$(cut -d' ' -f1-3 /proc/loadavg)"
done
echo "  parameter window opened and closed $opened times"
if [ "$plugin" = on ]; then
  # The plug-in reads the value back through the API every ten seconds.
  echo "  plug-in: $(grep '^parameter\|^model' "$root/plugin.log" | tail -n1); $(grep '^sent' "$root/plugin.log" | tail -n1)"
  if grep -q '^error' "$root/plugin.log"; then echo "  plug-in ended: $(grep '^error' "$root/plugin.log")"; fi
fi
printf '  RSS %d kB -> %d kB, growth %s %%   (goal under 10 %%)\n' "$first" "$last" \
  "$(echo "scale=1; ($last - $first) * 100 / $first" | bc -l)"
if [ -n "$heapout" ]; then
  # heaptrack writes its profile when the program ends.
  kill -TERM "$program_pid" 2>/dev/null || true
  for _ in $(seq 600); do program_alive || break; sleep 0.5; done
  echo "  heap profile: $(ls "$heapout"* 2>/dev/null | head -n1)"
fi
