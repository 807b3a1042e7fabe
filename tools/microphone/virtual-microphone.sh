#!/usr/bin/env bash
# The stand-in microphone for a machine without a sound server: a private PulseAudio daemon in
# <folder> with a null sink for playback and the default source "virtual_microphone" (listed as
# "Stand-in microphone (speaks a test sentence)"), which records a sentence that espeak-ng speaks (made 48 kHz mono by sox) over and over, two seconds apart.
# Clients reach it at unix:<folder>/native (PULSE_SERVER). Runs until it is stopped; then the daemon
# goes with it. Packages: pulseaudio, pulseaudio-utils, espeak-ng, sox.
#   tools/microphone/virtual-microphone.sh <folder> [sentence]
set -euo pipefail
folder=${1:?usage: virtual-microphone.sh <folder> [sentence]}
sentence=${2:-"Hello, I am your virtual microphone. Lip sync moves the mouth while I speak."}
mkdir -p "$folder"
folder=$(cd "$folder" && pwd)
socket=$folder/native
server="unix:$socket"

cat >"$folder/server.pa" <<PA
load-module module-native-protocol-unix auth-anonymous=1 socket=$socket
load-module module-null-sink sink_name=vevo_null
set-default-sink vevo_null
load-module module-null-sink sink_name=virtual_microphone_feed
load-module module-remap-source master=virtual_microphone_feed.monitor source_name=virtual_microphone source_properties="device.description='Stand-in microphone (speaks a test sentence)'"
set-default-source virtual_microphone
PA
espeak-ng -v en -w "$folder/spoken.wav" "$sentence"
sox "$folder/spoken.wav" -r 48000 -c 1 -b 16 -e signed-integer "$folder/sentence.wav" pad 0 2

HOME=$folder XDG_RUNTIME_DIR=$folder XDG_CONFIG_HOME=$folder/config PULSE_RUNTIME_PATH=$folder/runtime \
  PULSE_STATE_PATH=$folder/state DBUS_SESSION_BUS_ADDRESS= \
  pulseaudio -n -F "$folder/server.pa" --daemonize=no --exit-idle-time=-1 --use-pid-file=no --system=no \
  --realtime=no --high-priority=no --disable-shm=yes --log-target=stderr 2>"$folder/pulseaudio.log" &
daemon=$!
player=
trap 'kill $player $daemon 2>/dev/null || true' EXIT
trap 'exit 0' TERM INT
for _ in $(seq 100); do
  pactl --server="$server" info >/dev/null 2>&1 && break
  kill -0 "$daemon" 2>/dev/null || { cat "$folder/pulseaudio.log" >&2; exit 1; }
  sleep 0.1
done
pactl --server="$server" info >/dev/null
echo "virtual microphone at $server"
while true; do
  paplay --server="$server" --device=virtual_microphone_feed "$folder/sentence.wav" &
  player=$!
  wait "$player" || true
  # Reaped: its number is free for any other program now, and the exit trap must not reach that.
  player=
done
