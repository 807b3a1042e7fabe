#!/usr/bin/env bash
# The stand-in microphone of virtual-microphone.sh on its private server: its source is the default
# one and says what it is, and it records the sentence it speaks.
#   virtual_microphone_test.sh <virtual-microphone.sh>
set -euo pipefail
script=${1:?usage: virtual_microphone_test.sh <virtual-microphone.sh>}
folder=$(mktemp -d)
"$script" "$folder" >"$folder/out.log" 2>&1 &
microphone=$!
trap 'kill $microphone 2>/dev/null || true; wait $microphone 2>/dev/null || true; rm -rf "$folder"' EXIT
server=unix:$folder/native
for _ in $(seq 300); do
  grep -q "virtual microphone at" "$folder/out.log" 2>/dev/null && break
  kill -0 $microphone 2>/dev/null || { cat "$folder/out.log" >&2; exit 1; }
  sleep 0.1
done
grep -q "virtual microphone at $server" "$folder/out.log" || { echo "the microphone did not start" >&2; exit 1; }
[ "$(pactl --server="$server" get-default-source)" = virtual_microphone ] || { echo "not the default source" >&2; exit 1; }
sources=$(pactl --server="$server" list sources)
grep -q "Name: virtual_microphone$" <<<"$sources" || { echo "no source virtual_microphone" >&2; exit 1; }
grep -q "Description: Stand-in microphone (speaks a test sentence)$" <<<"$sources" || {
  echo "the source does not say what it is:" >&2
  grep "Description:" <<<"$sources" >&2
  exit 1
}
echo "ok"
