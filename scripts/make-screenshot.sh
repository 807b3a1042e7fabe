#!/usr/bin/env bash
# Makes the README's picture again: the main window with the sample character, written by the
# program itself (--screenshot). It is scripts/run.sh without a display: the online, relay and
# microphone stand-ins beside the program, a session bus and keyring of the run's own, a private
# Xvfb on which xdotool types the stand-in's demo account into the sign-in window, and the picture
# five seconds after the sign-in. The run has a home and a runtime folder of its own (removed at
# the end), so that the user's settings, sign-in and registered content neither shape the picture
# nor are changed by it, and an English locale, so that the window speaks English.
#   scripts/make-screenshot.sh [OUT.png]      (default docs/main-window.png)
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-docs/main-window.png}
case $out in
  /*) ;;
  *) out=$PWD/$out ;;
esac
mkdir -p "$(dirname "$out")"
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
mkdir -m 700 "$home/runtime"
# A first start's hints stay away from the picture: the tips over the main window (the window's own
# settings) and the question whether to fill the sign-in in next time (answered "No").
mkdir -p "$home/.config/Tavrin" "$home/.local/share/Tavrin/selvo VEVO"
printf '[mainWindow]\ntipsInvisible=true\n' >"$home/.config/Tavrin/selvo VEVO.ini"
printf '[General]\nglobalDeviceEnabled=0\n' >"$home/.local/share/Tavrin/selvo VEVO/settings.ini"
# Without DISPLAY, WAYLAND_DISPLAY and the caller's session bus run.sh takes its private display
# and keyring; VEVO_SCREENSHOT names the picture it has the program write.
env -u DISPLAY -u WAYLAND_DISPLAY -u DBUS_SESSION_BUS_ADDRESS -u PULSE_SERVER \
  HOME="$home" XDG_RUNTIME_DIR="$home/runtime" XDG_CONFIG_HOME="$home/.config" \
  XDG_DATA_HOME="$home/.local/share" XDG_CACHE_HOME="$home/.cache" \
  LC_ALL=C.UTF-8 LANG=C.UTF-8 VEVO_SCREENSHOT="$out" \
  scripts/run.sh
test -s "$out"
echo "main window: $out"
