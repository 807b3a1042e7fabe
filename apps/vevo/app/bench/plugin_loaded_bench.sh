#!/usr/bin/env bash
# The signed-in program (program_session.sh) serving plug-ins on a loaded machine: busy loops on
# every core (or --busy N) from the sign-in to the end. A plug-in that asks one thing at a time and
# reads each answer (tools/pluginapi/probe.py --steady) runs throughout; its pace is taken alone over
# a window, then beside 20 and beside 100 plug-ins that never read an answer
# (tools/pluginapi/flood_plugin.py --once) from when all are open over a window as long, or until
# the last of them is closed; and the time from each never-reader's open to the close it saw. Then
# the Python client's burst of 30,000 requests (tools/pluginapi/burst_plugin.py) runs alone, and its
# bursts of 30,000 and 50,000 beside 20 never-readers that connect again whenever closed.
# In every phase the main window's ☺ button is clicked as a person clicks it and the time until
# its window shows is taken. Prints one table. Goals: every never-reader closed within 15 s, the
# steady plug-in at 70 % of its pace alone or more, every burst answered whole and in order, every
# click's window within 1 s. Exits non-zero when a step did nothing (a click that opened no window,
# a window without an answer, no never-reader closed, a burst not answered whole and in order) or
# the program ended. Run by scripts/bench.sh, never by CTest.
#
#   plugin_loaded_bench.sh [--busy N] [--window S] [--rounds N] [--clicks N] [--every MS] [--keep]
#
# --busy N     busy loops (default: one per core); --window S  seconds of each pace window
# (default 15); --rounds N  rounds of the pace alone and beside the never-readers, as the pace
# swings from run to run on a loaded machine (default 2); --clicks N  clicks in each phase
# (default 3); --every MS  the steady plug-in waits so long after each answer before it asks
# again, as a tracking plug-in that sends at its own rate does (default 0: at once); --keep leaves
# the private home.
# BUILD names the build folder (default build/default).
set -euo pipefail
cd "$(dirname "$0")/../../../.."
busy=$(nproc)
window=15
rounds=2
clicks=3
every=0
keep=
while [ $# -gt 0 ]; do
  case $1 in
  --busy) busy=$2; shift 2 ;;
  --window) window=$2; shift 2 ;;
  --rounds) rounds=$2; shift 2 ;;
  --clicks) clicks=$2; shift 2 ;;
  --every) every=$2; shift 2 ;;
  --keep) keep=1; shift ;;
  *) echo "plugin_loaded_bench.sh: unknown argument $1" >&2; exit 1 ;;
  esac
done
bench_name=plugin_loaded_bench.sh
# shellcheck source=apps/vevo/app/bench/program_session.sh
source apps/vevo/app/bench/program_session.sh
# shellcheck source=apps/vevo/app/bench/program_windows.sh
source apps/vevo/app/bench/program_windows.sh
session_keep=$keep
# A kill or ^C ends the run through its exit trap, which stops the busy loops and the plug-ins.
trap 'exit 130' INT
trap 'exit 143' TERM
session_prepare
session_plugin_api
# The main window's tips would take the first click.
printf '[mainWindow]\ntipsInvisible=true\n' >>"$XDG_CONFIG_HOME/Tavrin/selvo VEVO.ini"
session_start
[ -z "$keep" ] || echo "home $root"
sleep 5
windows_close_others

for _ in $(seq "$busy"); do
  yes >/dev/null &
  pids+=($!)
done

now() { date +%s.%N; }
load() { cut -d' ' -f1 /proc/loadavg; }
# Waits up to $2 seconds until the file $1 holds $3 lines matching $4.
await_lines() {
  local _ found
  for _ in $(seq $(($2 * 10))); do
    found=$(grep -c -- "$4" "$1" 2>/dev/null || true)
    [ "${found:-0}" -ge "$3" ] && return 0
    sleep 0.1
  done
  return 1
}
# Sleeps until the wall-clock time $1.
sleep_until() {
  local left
  left=$(echo "$1 - $(now)" | bc -l)
  if [ "$(echo "$left > 0" | bc -l)" = 1 ]; then sleep "$left"; fi
}
steady_log=$root/steady.log
# The steady plug-in's answers a second between the wall-clock times $1 and $2, from its lines
# "answers N at T": the last line at or before each time.
pace() {
  awk -v from="$1" -v to="$2" '
    $1 == "answers" && $4 <= from { n0 = $2; t0 = $4 }
    $1 == "answers" && $4 <= to { n1 = $2; t1 = $4 }
    END { if (t1 > t0) printf "%.1f", (n1 - n0) / (t1 - t0); else print 0 }' "$steady_log"
}
# The longest of the clicks' milliseconds, or "none" when one opened no window.
longest() {
  tr ' ' '\n' <<<"$1" | awk '/none/ { none = 1 } /^[0-9]+$/ && $1 > m { m = $1 } END { print none ? "none" : m + 0 }'
}

nothing=()
rows=()
alone=

# One phase of never-readers beside the steady plug-in: $1 of them, each on a connection of its own
# that ends with its close. The pace window opens once all are open and ends with the last close,
# or after the window's seconds when some are still open then.
never_readers() {
  local count=$1 i start opened end closed opens lasted ms beside share last_close never=()
  rm -f "$root"/never*.log
  start=$(now)
  for i in $(seq "$count"); do
    "$python" tools/pluginapi/flood_plugin.py --port "$plugin_port" --once --seconds 120 >"$root/never$i.log" 2>&1 &
    never+=($!)
    pids+=($!)
  done
  for i in $(seq "$count"); do
    await_lines "$root/never$i.log" 60 1 '^open' || true
  done
  opened=$(now)
  ms=$(windows_clicks_ms "$clicks")
  # Every one closed, or the window's end.
  for _ in $(seq $((window * 10))); do
    [ "$(cat "$root"/never*.log | grep -c '^lasted' || true)" -ge "$count" ] && break
    [ "$(echo "$(now) > $opened + $window" | bc -l)" = 1 ] && break
    sleep 0.1
  done
  last_close=$(cat "$root"/never*.log | awk '$1 == "lasted" && $5 > m { m = $5 } END { printf "%.3f", m }')
  end=$(now)
  if [ "$(cat "$root"/never*.log | grep -c '^lasted' || true)" -ge "$count" ]; then end=$last_close; fi
  [ "$(echo "$end - $opened < 1" | bc -l)" = 0 ] || end=$(echo "$opened + 1" | bc -l)
  beside=$(pace "$opened" "$end")
  # The rest have a minute more to be closed; past it they are counted as not closed.
  for _ in $(seq 600); do
    [ "$(cat "$root"/never*.log | grep -c '^lasted' || true)" -ge "$count" ] && break
    sleep 0.1
  done
  closed=$(cat "$root"/never*.log | grep -c '^lasted' || true)
  lasted=$(cat "$root"/never*.log | awk '$1 == "lasted" && $2 > m { m = $2 } END { printf "%.1f", m }')
  last_close=$(cat "$root"/never*.log | awk '$1 == "lasted" && $5 > m { m = $5 } END { printf "%.3f", m }')
  opens=$(cat "$root"/never*.log | grep -c '^open' || true)
  share=$(echo "scale=0; 100 * $beside / $alone" | bc -l)
  rows+=("$(printf '| %sbeside %d never-readers | %.1f | %s (%s %%) | %d of %d (%d opened); longest open to close %s s; last close %.1f s after the start | %s | %s |' \
    "$round_name" "$count" "$(echo "$end - $opened" | bc -l)" "$beside" "$share" "$closed" "$count" "$opens" "$lasted" \
    "$(echo "${last_close:-0} - $start" | bc -l)" "$(longest "$ms")" "$(load)")")
  [ "$closed" -gt 0 ] || nothing+=("none of the $count never-readers was closed")
  [ "$(echo "$beside > 0" | bc -l)" = 1 ] || nothing+=("the steady plug-in had no answer beside $count never-readers")
  [[ $ms != *none* ]] || nothing+=("a click beside $count never-readers opened no window")
  # Those never closed go before the next phase.
  for i in "${never[@]}"; do kill "$i" 2>/dev/null || true; done
  for i in "${never[@]}"; do wait "$i" 2>/dev/null || true; done
}

# A burst of $1 requests by the Python client beside $2 never-readers that connect again whenever
# closed, with clicks while it runs.
burst_beside_flood() {
  local requests=$1 count=$2 i floods=() burst_pid start result ms beside
  for i in $(seq "$count"); do
    "$python" tools/pluginapi/flood_plugin.py --port "$plugin_port" --seconds 600 >"$root/flood$i.log" 2>&1 &
    floods+=($!)
    pids+=($!)
  done
  for i in $(seq "$count"); do await_lines "$root/flood$i.log" 60 1 '^open' || true; done
  start=$(now)
  "$python" tools/pluginapi/burst_plugin.py --port "$plugin_port" --requests "$requests" >"$root/burst$requests-$count.log" 2>&1 &
  burst_pid=$!
  pids+=("$burst_pid")
  ms=$(windows_clicks_ms "$clicks")
  wait "$burst_pid" || true
  beside=$(pace "$start" "$(now)")
  rows+=("$(printf '| burst of %d beside %d never-readers | %.1f | %s (%s %%) | %s | %s | %s |' \
    "$requests" "$count" "$(echo "$(now) - $start" | bc -l)" "$beside" "$(echo "scale=0; 100 * $beside / $alone" | bc -l)" \
    "$(tail -n1 "$root/burst$requests-$count.log")" "$(longest "$ms")" "$(load)")")
  for i in "${floods[@]}"; do kill "$i" 2>/dev/null || true; done
  for i in "${floods[@]}"; do wait "$i" 2>/dev/null || true; done
  result=$(tail -n1 "$root/burst$requests-$count.log")
  case $result in
  "replies $requests of $requests in order "*" ms") ;;
  *) nothing+=("the burst of $requests requests beside $count never-readers was not answered whole and in order: $result") ;;
  esac
  [[ $ms != *none* ]] || nothing+=("a click beside the burst of $requests opened no window")
}

echo "plug-ins on a loaded machine: \"$title\" $geometry, $busy busy loops, ${window} s windows, $rounds rounds, $clicks clicks a phase, the steady plug-in asking again ${every} ms after each answer"
# The steady plug-in's whole run: long enough for every phase; stopped at the end.
"$python" tools/pluginapi/probe.py --port "$plugin_port" --steady 3600 --every "$every" --timeout 60 >"$steady_log" 2>&1 &
pids+=($!)
await_lines "$steady_log" 60 1 '^answers' || session_fail "the steady plug-in did not connect"
sleep 2
for round in $(seq "$rounds"); do
  round_name=
  [ "$rounds" -eq 1 ] || round_name="round $round: "
  start=$(now)
  ms=$(windows_clicks_ms "$clicks")
  sleep_until "$(echo "$start + $window" | bc -l)"
  alone=$(pace "$start" "$(now)")
  rows+=("$(printf '| %salone | %.1f | %s | | %s | %s |' "$round_name" "$window" "$alone" "$(longest "$ms")" "$(load)")")
  [ "$(echo "$alone > 0" | bc -l)" = 1 ] || session_fail "the steady plug-in had no answer alone"
  [[ $ms != *none* ]] || nothing+=("a click with the steady plug-in alone opened no window")

  never_readers 20
  never_readers 100
done
burst_beside_flood 30000 0
burst_beside_flood 30000 20
burst_beside_flood 50000 20

program_alive || nothing+=("the program ended")
if grep -q '^steady\|^probe:' "$steady_log"; then nothing+=("the steady plug-in ended: $(grep '^steady\|^probe:' "$steady_log")"); fi

echo "| phase | window (s) | steady plug-in's answers a second (share of alone) | never-readers closed / burst | longest click to window (ms) | load at the end |"
echo "| --- | --- | --- | --- | --- | --- |"
printf '%s\n' "${rows[@]}"
echo "load at the end $(cut -d' ' -f1-3 /proc/loadavg)"
if [ ${#nothing[@]} -gt 0 ]; then
  for step in "${nothing[@]}"; do echo "$bench_name: $step" >&2; done
  exit 1
fi
