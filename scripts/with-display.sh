#!/usr/bin/env bash
# Runs a command with an X display: the current one, or a private Xvfb with a 24-bit screen
# (Mesa gives an OpenGL 4.5 compatibility context there).
set -euo pipefail
if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
  exec "$@"
fi
exec xvfb-run -a -s "-screen 0 1920x1080x24 +extension GLX +render -noreset" "$@"
