#!/usr/bin/env bash
# The plug-in server's serving on a loaded machine, beside another build's in the same run: busy
# loops on every core (or --busy N), then, for each round, this build's pluginapi_protocol_bench and
# the other's, one after the other, on the never-readers beside a steady reader (20 and 100) and the
# Python client's bursts (5,000, 30,000 and 50,000), each in a fast and in a slow program. The pace
# of the reader swings from run to run, so several rounds are taken. Prints one table of both.
# Goals: every burst answered whole and in order, the 5,000 in no more than 1.5 times the other's
# time; all never-readers closed within 15 s with the reader at 70 % of its pace alone or more and
# no event of the serving thread (a click) kept waiting 1 s. Fails when a case did nothing (no
# burst answered, no never-reader closed). Run by hand, never by CTest.
#
#   loaded_side_by_side.sh --against OTHER_BENCH [--busy N] [--rounds N] [--filter REGEX]
#
# OTHER_BENCH is the other build's pluginapi_protocol_bench (built from the same bench source).
# BUILD names this build's folder (default build/default).
set -euo pipefail
cd "$(dirname "$0")/../../../../../.."
ours=${BUILD:-build/default}/apps/vevo/src/pluginapi/protocol/pluginapi_protocol_bench
against=
busy=$(nproc)
rounds=3
filter='neverReadersLetGoBesideASteadyReader|aBurstOfAClientWithItsPings'
while [ $# -gt 0 ]; do
  case $1 in
  --against) against=$2; shift 2 ;;
  --busy) busy=$2; shift 2 ;;
  --rounds) rounds=$2; shift 2 ;;
  --filter) filter=$2; shift 2 ;;
  *) echo "loaded_side_by_side.sh: unknown argument $1" >&2; exit 1 ;;
  esac
done
[ -x "$ours" ] || { echo "loaded_side_by_side.sh: $ours is not built" >&2; exit 1; }
[ -x "$against" ] || { echo "loaded_side_by_side.sh: --against names no bench" >&2; exit 1; }
out=$(mktemp -d)
loops=()
stop_loops() {
  for pid in "${loops[@]}"; do kill "$pid" 2>/dev/null || true; done
  loops=()
}
trap 'stop_loops; rm -rf "$out"' EXIT
for _ in $(seq "$busy"); do
  yes >/dev/null &
  loops+=($!)
done
echo "$busy busy loops; load $(cut -d' ' -f1 /proc/loadavg) at the start"
for round in $(seq "$rounds"); do
  for side in ours against; do
    bench=$ours
    [ "$side" = against ] && bench=$against
    echo "round $round: $side (load $(cut -d' ' -f1 /proc/loadavg))"
    "$bench" --benchmark_filter="$filter" --benchmark_format=console \
      --benchmark_out="$out/$side.$round.json" --benchmark_out_format=json >"$out/$side.$round.log" 2>&1 || true
  done
done
echo "load $(cut -d' ' -f1 /proc/loadavg) at the end"
stop_loops
/usr/bin/python3 - "$out" "$rounds" <<'EOF'
import json, os, sys
out, rounds = sys.argv[1], int(sys.argv[2])
runs = {}
for side in ("against", "ours"):
    for r in range(1, rounds + 1):
        path = os.path.join(out, f"{side}.{r}.json")
        if not os.path.exists(path):
            continue
        for b in json.load(open(path)).get("benchmarks", []):
            runs.setdefault(b["name"].split("/iterations")[0], {}).setdefault(side, []).append(b)

def figures(b):
    if b.get("error_occurred"):
        return "failed: " + b.get("error_message", "")[:60]
    if "closed_all_s" in b:
        return (f'{b["closed_all_s"]:.1f} s, reader {b["reader_share_pct"]:.0f} %, '
                f'click {b["click_max_ms"]:.0f} ms' if "click_max_ms" in b else f'{b["closed_all_s"]:.1f} s')
    return f'{b.get("seconds", 0):.1f} s'

did_nothing = False
print(f'| case | parent, {rounds} rounds | this build, {rounds} rounds |')
print('| --- | --- | --- |')
for name in sorted(runs):
    row = runs[name]
    cells = ["; ".join(figures(b) for b in row.get(side, [])) or "none" for side in ("against", "ours")]
    print(f"| {name.replace('neverReadersLetGoBesideASteadyReader', 'never-readers').replace('aBurstOfAClientWithItsPings', 'burst')} | {cells[0]} | {cells[1]} |")
    for b in row.get("ours", []):
        if b.get("error_occurred") and ("0 of" in b.get("error_message", "") or "replies 0 " in b.get("error_message", "")):
            did_nothing = True
sys.exit(1 if did_nothing or not runs else 0)
EOF
