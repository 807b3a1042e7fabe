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
# A performer whose program dies leaves the room after ten silent seconds, as on the service.
build/default/tools/relaystandin/vevo_relay_standin --udp-port 5058 --regions jp,us,eu --session-timeout 10000 >/dev/null &
relay=$!
microphone=
session=
trap 'kill "$standin" "$relay" $microphone $session 2>/dev/null || true' EXIT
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
# The sign-in is kept in the keyring of the desktop session (the Secret Service on the session bus).
# Where none answers (no desktop session, a display of its own) the run has one of its own: a
# session bus and a keyring daemon unlocked with an empty password, its login keyring in the home's
# data folder, so later starts find the sign-in. Both end with the run.
secrets_listed() { # ListNames (running) or ListActivatableNames (started on the first request)
  local names
  names=$(dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    "org.freedesktop.DBus.$1" 2>/dev/null) || return 1
  grep -q '"org.freedesktop.secrets"' <<<"$names"
}
if ! { [ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || [ -S "${XDG_RUNTIME_DIR:-/nonexistent}/bus" ]; } ||
  ! { secrets_listed ListNames || secrets_listed ListActivatableNames; }; then
  bus=$(dbus-daemon --session --fork --nopidfile --print-address=1 --print-pid=1)
  export DBUS_SESSION_BUS_ADDRESS=${bus%%$'\n'*}
  session=${bus##*$'\n'}
  # An empty line: the daemon unlocks (or makes) the login keyring with it; no input at all would
  # leave the keyring locked and every write asking for a password on a prompt nobody sees.
  printf '\n' | gnome-keyring-daemon --foreground --unlock --components=secrets >/dev/null &
  session="$session $!"
  # A request before the daemon owns its name would have the bus start a second, locked one.
  for _ in $(seq 300); do
    secrets_listed ListNames && break
    sleep 0.1
  done
  secrets_listed ListNames || { echo "run.sh: the keyring daemon did not start" >&2; exit 1; }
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
# sign-in. Keys go to the X window that has the focus as they are sent, and Qt may replace the
# sign-in window's X window by one of another surface kind while its page comes up: what went to
# the old one is lost. So the form is filled again (each field selected first) while it stays, up
# to five times; then the run ends.
signed_in_run() {
  local demo_email=$1 demo_password=$2
  shift 2
  "$@" &
  local run=$! tries=0 window
  local search=(search --onlyvisible --pid "$run" --name '^Sign in$')
  while kill -0 "$run" 2>/dev/null; do
    window=$(xdotool "${search[@]}" 2>/dev/null | head -n1 || true)
    if [ -z "$window" ]; then
      sleep 0.5
      continue
    fi
    if [ "$tries" -ge 5 ]; then
      echo "run.sh: the sign-in did not complete after $tries tries" >&2
      kill "$run"
      break
    fi
    tries=$((tries + 1))
    # One command each: chained after windowfocus, xdotool would send the keys to that window as
    # synthetic events, which the web view ignores.
    xdotool windowfocus --sync "$window" 2>/dev/null &&
      xdotool key --clearmodifiers ctrl+a && xdotool type --delay 30 "$demo_email" &&
      xdotool key --clearmodifiers Tab && xdotool key --clearmodifiers ctrl+a &&
      xdotool type --delay 30 "$demo_password" && xdotool key --clearmodifiers Return || true
    # The form goes once the sign-in proceeds; a loaded machine may take a while to send it.
    for _ in $(seq 60); do
      xdotool "${search[@]}" 2>/dev/null | grep -qx "$window" || break
      sleep 0.5
    done
  done
  wait "$run"
}
# The function goes in the command's text: xvfb-run's shell drops exported bash functions.
scripts/with-display.sh bash -c "$(declare -f signed_in_run); signed_in_run \"\$@\"" signed-in-run "$demo_email" "$demo_password" \
  "$program" --screenshot "$shot" --quit-after 5000 "$@"
echo "first window: $shot"
