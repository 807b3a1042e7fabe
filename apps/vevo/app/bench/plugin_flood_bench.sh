#!/usr/bin/env bash
# How soon the signed-in program (program_session.sh) answers a click while plug-ins flood its
# plug-in API. The main window's ☺ button ("Expression/Motion") is clicked as a person clicks it
# and the time until its window is on the screen is measured, a few times with no plug-in and then
# a few times while N plug-ins (tools/pluginapi/flood_plugin.py) send requests as fast as they can
# and read none of the answers. The log's growth over the flood, the closes the plug-ins saw and the
# answers of a plug-in that waits for each (tools/pluginapi/probe.py) are reported too, and those of
# plug-ins that send 5,000 and 10,000 requests at once and read every answer
# (tools/pluginapi/burst_plugin.py) while the others flood. Goal: every click's window within 1 s,
# every burst answered whole and in order. Run by scripts/bench.sh, never by CTest.
#
#   plugin_flood_bench.sh [--plugins N] [--clicks N] [--seconds S] [--keep]
#
# --plugins N   flooding plug-ins (default 20); --clicks N clicks with and without them (default 5);
# --seconds S   how long they flood (default 60); --keep leaves the private home for reading.
# BUILD names the build folder (default build/default).
set -euo pipefail
cd "$(dirname "$0")/../../../.."
plugins=20
clicks=5
seconds=60
keep=
while [ $# -gt 0 ]; do
  case $1 in
  --plugins) plugins=$2; shift 2 ;;
  --clicks) clicks=$2; shift 2 ;;
  --seconds) seconds=$2; shift 2 ;;
  --keep) keep=1; shift ;;
  *) echo "plugin_flood_bench.sh: unknown argument $1" >&2; exit 1 ;;
  esac
done
bench_name=plugin_flood_bench.sh
# shellcheck source=apps/vevo/app/bench/program_session.sh
source apps/vevo/app/bench/program_session.sh
# shellcheck source=apps/vevo/app/bench/program_windows.sh
source apps/vevo/app/bench/program_windows.sh
session_keep=$keep
session_prepare
session_plugin_api
# The main window's tips would take the first click.
printf '[mainWindow]\ntipsInvisible=true\n' >>"$XDG_CONFIG_HOME/Tavrin/selvo VEVO.ini"
session_start
[ -z "$keep" ] || echo "home $root"
# The log's files together, as it rotates.
log_bytes() { cat "$appdata"/log/*.txt | wc -c; }
sleep 5
windows_close_others

echo "plug-in flood benchmark: \"$title\" $geometry, $plugins plug-ins flooding for ${seconds} s, $clicks clicks"
echo "  alone:          click to window (ms): $(windows_clicks_ms "$clicks")"
log_before=$(log_bytes)
floods=()
for i in $(seq "$plugins"); do
  "$python" tools/pluginapi/flood_plugin.py --port "$plugin_port" --seconds "$seconds" >"$root/flood$i.log" 2>&1 &
  floods+=($!)
  pids+=($!)
done
sleep 3
echo "  while flooding: click to window (ms): $(windows_clicks_ms "$clicks")"
probe=$("$python" tools/pluginapi/probe.py --port "$plugin_port" --timeout 30 2>&1 | cut -f1,2 | tr '\t\n' '= ' || true)
echo "  a plug-in that waits for its answers, each with its delay (ms): $probe"
for requests in 5000 10000; do
  burst=$("$python" tools/pluginapi/burst_plugin.py --port "$plugin_port" --requests "$requests" 2>&1 || true)
  echo "  a plug-in that sends $requests requests at once: $burst"
  case $burst in
  "replies $requests of $requests in order "*" ms") ;;
  *) session_fail "the burst of $requests requests was not answered whole and in order" ;;
  esac
done
for pid in "${floods[@]}"; do wait "$pid" || true; done
program_alive || session_fail "the program ended"
closed=$(cat "$root"/flood*.log | grep -c '^closed' || true)
echo "  the flooding plug-ins' connections closed by the program: $closed"
echo "  the log grew by $((($(log_bytes) - log_before) / 1024)) KiB over the flood"
