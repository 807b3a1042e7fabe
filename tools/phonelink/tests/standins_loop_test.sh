#!/usr/bin/env bash
# The phone and motion-capture stand-ins with standard input closed: without --loop they end
# at once (the motion-capture one after its script), with --loop they keep sending until killed.
#   standins_loop_test.sh <phone stand-in> <motion-capture stand-in>
set -uo pipefail
phone=${1:?} mocap=${2:?}
fail() { echo "$*" >&2; exit 1; }
# Runs for at most 3 s; prints the exit status (124 when it had to be killed) and the record count.
run() { local out; out=$(timeout 3 "$@" </dev/null); echo "$? $(wc -l <<<"$out")"; }

read -r status lines < <(run "$phone" --udp 9 --interval 50)
[ "$status" = 0 ] || fail "the phone stand-in did not end with its input: $status"
read -r status lines < <(run "$phone" --udp 9 --interval 50 --loop)
[ "$status" = 124 ] || fail "the looping phone stand-in ended: $status"

read -r status lines < <(run "$mocap" --port 9 --rate 50 --frames 5)
[ "$status" = 0 ] || fail "the motion-capture stand-in did not end: $status"
read -r status lines < <(run "$mocap" --port 9 --rate 50 --frames 5 --loop)
[ "$status" = 124 ] || fail "the looping motion-capture stand-in ended: $status"
# The five-frame script played over and over: far more than five frames in three seconds.
[ "$lines" -gt 40 ] || fail "the looping motion-capture stand-in sent only $lines records"
echo ok
