#!/usr/bin/env bash
# Installs what is missing, builds the default preset and starts selvo VEVO on the bundled sample
# character. With a display the first window stays open until it is closed. Without one the program
# runs on a private Xvfb, writes a picture of its first window (first-window.png, or the path in
# VEVO_SCREENSHOT) after a few seconds and ends. Further arguments go to the program. The stand-in
# for the online service runs beside it on 127.0.0.1:47470 (the deployment settings' address,
# files under build/default/online-standin-data) and ends with it; so does the stand-in microphone
# (tools/microphone) when no sound server is reachable, and the relay stand-in for collaboration rooms
# on 127.0.0.1:5058 (the room client's name server; a second performer: README, Collaboration).
# Every start signs in: the sign-in window asks for the stand-in's demo account (printed below)
# until a start finds a valid sign-in in the keychain; without a display xdotool types it in.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset default
cmake --build --preset default -j "$(nproc)" --target selvo_vevo vevo_online_standin vevo_relay_standin vevo_collab_peer
program=build/default/selvo-vevo/bin/selvo-vevo
# The plug-in host's report of what it loaded, unless the caller chose its own log rules.
export QT_LOGGING_RULES="${QT_LOGGING_RULES:-selvo.check.plugin.debug=true}"
# The maintenance tool stand-in that the build lays beside the program (selvo-vevo/bin/maintenancetool)
# reads the offered versions from this stand-in's "/repository".
build/default/tools/onlinestandin/vevo_online_standin --port 47470 --data build/default/online-standin-data &
standin=$!
build/default/tools/relaystandin/vevo_relay_standin --udp-port 5058 --regions jp,us,eu >/dev/null &
relay=$!
microphone=
trap 'kill "$standin" "$relay" $microphone 2>/dev/null || true' EXIT
# Lip sync listens through the sound server; without one the stand-in microphone serves, speaking a
# sentence over and over.
if ! pactl info >/dev/null 2>&1; then
  sound=$PWD/build/default/virtual-microphone
  tools/microphone/virtual-microphone.sh "$sound" &
  microphone=$!
  for _ in $(seq 100); do
    pactl --server="unix:$sound/native" info >/dev/null 2>&1 && break
    sleep 0.1
  done
  export PULSE_SERVER="unix:$sound/native"
fi
demo_email=demo@selvo.example
demo_password=vevo-demo-42
echo "sign in with the stand-in's demo account: $demo_email, password $demo_password"
if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
  "$program" "$@"
  exit
fi
shot=${VEVO_SCREENSHOT:-first-window.png}
# On the private display a person is missing: xdotool types the demo account into the sign-in
# window when one comes (the e-mail field has the focus), and the picture is taken after the
# sign-in.
signed_in_run() {
  local demo_email=$1 demo_password=$2
  shift 2
  "$@" &
  local run=$!
  local window=
  while [ -z "$window" ] && kill -0 "$run" 2>/dev/null; do
    window=$(xdotool search --onlyvisible --pid "$run" --name '^Sign in$' 2>/dev/null | head -n1 || true)
    [ -n "$window" ] || sleep 0.5
  done
  if [ -n "$window" ]; then
    xdotool windowfocus --sync "$window"
    xdotool type --delay 30 "$demo_email"
    xdotool key --clearmodifiers Tab
    xdotool type --delay 30 "$demo_password"
    xdotool key --clearmodifiers Return
  fi
  wait "$run"
}
# The function goes in the command's text: xvfb-run's shell drops exported bash functions.
scripts/with-display.sh bash -c "$(declare -f signed_in_run); signed_in_run \"\$@\"" signed-in-run "$demo_email" "$demo_password" \
  "$program" --screenshot "$shot" --quit-after 5000 "$@"
echo "first window: $shot"
