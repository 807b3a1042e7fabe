#!/usr/bin/env bash
# The refused download, as a person meets it, over and over: the signed-in program on a private
# display (program_session.sh), a catalogue model whose archive holds an entry over the size limit
# (program_windows.sh), and per try the model list opened from its shortcut, the model's download
# button clicked, the refusal box's OK clicked, a few seconds' wait and the list closed. The
# program must live through every try. Run by scripts/bench.sh, never by CTest.
#
#   refused_archive_bench.sh [--tries N] [--keep]
#
# --tries N  the tries (default 10).
# --keep     leaves the private home (its log, the program's error output) for reading.
# Its last line is "tries: T, refusal boxes: B, crashes: K"; it ends with the program's status when
# the program dies. BUILD names the build folder (default build/default).
set -euo pipefail
cd "$(dirname "$0")/../../../.."
tries=10
keep=
while [ $# -gt 0 ]; do
  case $1 in
  --tries) tries=$2; shift 2 ;;
  --keep) keep=1; shift ;;
  *) echo "refused_archive_bench.sh: unknown argument $1" >&2; exit 1 ;;
  esac
done
bench_name=refused_archive_bench.sh
# shellcheck source=apps/vevo/app/bench/program_session.sh
source apps/vevo/app/bench/program_session.sh
# shellcheck source=apps/vevo/app/bench/program_windows.sh
source apps/vevo/app/bench/program_windows.sh
session_keep=$keep
session_prepare
windows_shortcuts
windows_refused_archive
done_tries=0
boxes=0
crashes=0
status=0
refused_summary() {
  session_finish
  echo "tries: $done_tries, refusal boxes: $boxes, crashes: $crashes"
}
trap refused_summary EXIT
session_start
[ -z "$keep" ] || echo "home $root"
echo "refused archive: $tries tries; $(grep -o 'Qt Quick render loop: .*' "$root/program.err" | head -n1)"
sleep 5
windows_close_others
for try in $(seq "$tries"); do
  windows_find_main
  if windows_refusal; then boxes=$((boxes + 1)); result="box closed"; else result="no box"; fi
  if ! program_alive; then
    code=0
    wait "$program_pid" 2>/dev/null || code=$?
    crashes=1
    echo "  try $try: the program died: status $code$([ "$code" -gt 128 ] && echo " (signal $((code - 128)), $(kill -l $((code - 128))))")"
    tail -n 20 "$root/program.err" >&2
    status=$((code == 0 ? 1 : code))
    break
  fi
  done_tries=$try
  printf '  try %3d  %s  %s\n' "$try" "$(date +%H:%M:%S)" "$result"
done
exit "$status"
