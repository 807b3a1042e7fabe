#!/bin/sh
# Runs a command on a private D-Bus session with an unlocked, throw-away keyring of its own:
#   dbus-run-session -- run_with_keyring.sh <command...>
set -e
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export HOME="$scratch" XDG_DATA_HOME="$scratch/data" XDG_CONFIG_HOME="$scratch/config" \
       XDG_RUNTIME_DIR="$scratch/run"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
# A password on stdin creates and unlocks the login keyring of this scratch HOME.
eval "$(printf 'vevo-test' | gnome-keyring-daemon --unlock --components=secrets)"
# The daemon claims the secrets name on the bus a little after it forks; a request made before
# that would have the bus start a second daemon of its own (with the bus's HOME, and a prompt).
owned() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2>/dev/null | grep -q 'boolean true'
}
tries=0
until owned || [ "$tries" -ge 200 ]; do
  sleep 0.1
  tries=$((tries + 1))
done
set +e
"$@"
