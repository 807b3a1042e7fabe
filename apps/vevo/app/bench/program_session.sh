#!/usr/bin/env bash
# The set-up the program benchmarks share, sourced by them (from the repository root, after
# `set -euo pipefail`): the program in a private home on a private Xvfb with a window manager, a
# session bus and an unlocked keyring, the online stand-in on a free port, and the sign-in with the
# stand-in's demo account typed by xdotool as a person would.
#
#   session_prepare              the home, display, bus, keyring and stand-in; sets root, appdata
#                                and settings (the settings file, which a benchmark may extend)
#   session_microphone           the stand-in microphone (tools/microphone) for lip sync
#   session_tracking             face tracking from a stand-in camera clip for the restored scene's
#                                model; sets tracking to on, or off where ffmpeg or the portrait is missing
#   session_plugin_api           the plug-in API switched on (as its switch in the plug-in window
#                                leaves it) on a port free now; sets python and plugin_port
#   session_start [wrapper...]   starts the program (under the wrapper words, e.g. heaptrack) and
#                                signs in; sets program_pid, main (the main X window), title, geometry
#   session_start_heaptrack FILE session_start under heaptrack, its profile into FILE.zst, when
#                                FILE is not empty
#   stat_sum STAT FIELD...       the sum of the fields named of a /proc stat file, numbered as in
#                                proc(5) (10 the minor faults, 14 and 15 the user and system ticks)
#   cpu_of STAT                  the CPU ticks (utime + stime) of a /proc stat file
#   cpu_sum PID...               the CPU ticks of the processes named (and their threads), summed
#   descendants PID              a process's descendants, one a line
#   tracker_pids                 the tracker processes (face, hands) the program started detached, one
#                                a line, found by the program id they watch
#   tracker_family               the tracker processes and their helpers (each tracker's web engine,
#                                whose renderer analyses the frames), one a line
#   tracker_cpu                  the CPU ticks of the tracker_family, summed
#   threads                      the program's threads, one a line: id, CPU ticks, name
#   threads_by ticks|ns          the same with the CPU ticks or the nanoseconds run (the scheduler's
#                                own count, exact where the ticks are sampled)
#   rss                          the program's resident size in kB (0 once gone)
#   window_place ID              an X window's place on the screen and its size, "x y width height";
#                                fails for a window gone
#   window_size ID               its size, "widthxheight"
#   program_alive                0 while the program runs
#   frames_so_far                the frames each window has swapped so far, "count window" a line,
#                                from the scene graph's timing lines (QSG_RENDER_TIMING=1 and the
#                                rule qt.scenegraph.time.renderloop.debug=true, before session_start)
#   frames_between BEFORE AFTER  the frames the busiest window swapped between two such lists
#   session_keep=1               leaves the private home for reading when the benchmark ends
#
# BUILD names the build folder (default build/default). The benchmark names itself in bench_name.
build=${BUILD:-build/default}
program=$build/selvo-vevo/bin/selvo-vevo
standin=$build/tools/onlinestandin/vevo_online_standin
bench_name=${bench_name:-program benchmark}
session_keep=
pids=()

session_fail() {
  echo "$bench_name: $*" >&2
  exit 1
}

session_finish() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  # How the program ended, as the session's end (its display and helpers gone at once) left it:
  # its status, 128 + the signal for a signal.
  # A crash is told by the status (a signal) or by the crash marker the run leaves behind, never
  # by the kernel's log, which names the thread that died ("matroskademux0: segfault").
  program_end=
  program_crashed=
  if [ -n "${program_pid:-}" ]; then
    program_end=0
    wait "$program_pid" 2>/dev/null || program_end=$?
    if [ "$program_end" -gt 128 ] || [ -e "${appdata:-}/running.lock" ]; then program_crashed=1; fi
  fi
  wait 2>/dev/null || true
  if [ -n "$session_keep" ]; then echo "home kept in $root"; else rm -rf "$root"; fi
}

session_prepare() {
  local tool folder line url bus
  for tool in Xvfb openbox xdotool dbus-daemon gnome-keyring-daemon; do
    command -v "$tool" >/dev/null || session_fail "$tool is missing"
  done
  [ -x "$program" ] && [ -x "$standin" ] || session_fail "build selvo_vevo and vevo_online_standin in $build first"

  root=$(mktemp -d)
  trap session_finish EXIT

  # A private home: every XDG folder and the temporary folder inside it.
  for folder in home config data cache runtime tmp; do mkdir -p "$root/$folder"; done
  chmod 700 "$root/runtime"
  export HOME=$root/home XDG_CONFIG_HOME=$root/config XDG_DATA_HOME=$root/data XDG_CACHE_HOME=$root/cache
  export XDG_RUNTIME_DIR=$root/runtime TMPDIR=$root/tmp
  unset QT_QPA_PLATFORM SESSION_MANAGER

  # The display: a free number chosen by the server itself, a window manager on it.
  exec 3>"$root/display"
  Xvfb -displayfd 3 -screen 0 1920x1080x24 +extension GLX +render -noreset -nolisten tcp 2>"$root/xvfb.log" &
  pids+=($!)
  exec 3>&-
  for _ in $(seq 100); do [ -s "$root/display" ] && break; sleep 0.1; done
  [ -s "$root/display" ] || session_fail "Xvfb did not start"
  DISPLAY=:$(head -n1 "$root/display")
  export DISPLAY
  openbox >/dev/null 2>&1 &
  pids+=($!)

  # The session bus and a keyring unlocked with an empty password.
  bus=$(dbus-daemon --session --fork --nopidfile --print-address=1 --print-pid=1)
  export DBUS_SESSION_BUS_ADDRESS=${bus%%$'\n'*}
  pids+=("${bus##*$'\n'}")
  printf '\n' | gnome-keyring-daemon --foreground --unlock --components=secrets >/dev/null 2>&1 &
  pids+=($!)
  for _ in $(seq 300); do
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
      org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2>/dev/null | grep -q 'boolean true' && break
    sleep 0.1
  done

  # The online stand-in on a free port, named as the service in the new home's settings.
  coproc STANDIN { exec "$standin" --port 0 --data "$root/standin" --end-with-stdin; }
  pids+=("$STANDIN_PID")
  read -r -t 30 line <&"${STANDIN[0]}" || session_fail "the online stand-in did not start"
  url=${line##* }
  appdata="$root/data/Tavrin/selvo VEVO"
  settings=$appdata/settings.ini
  mkdir -p "$appdata"
  # The parameter window's tutorial question of its first showing is answered for good (a person
  # does it once), and so is the sign-in's question whether to fill the form in next time ("no").
  mkdir -p "$XDG_CONFIG_HOME/Tavrin"
  printf '[parameterWindow]\nvisibleTutorialVideo=false\n' >"$XDG_CONFIG_HOME/Tavrin/selvo VEVO.ini"
  printf '[Online]\nonlineServiceUrl=%s\n[General]\nglobalDeviceEnabled=0\n' "$url" >"$settings"
}

# The stand-in microphone, as scripts/run.sh starts it where no sound server answers.
session_microphone() {
  local sound=$root/microphone
  command -v pulseaudio >/dev/null || session_fail "pulseaudio is missing (the stand-in microphone)"
  tools/microphone/virtual-microphone.sh "$sound" >/dev/null 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do
    pactl --server="unix:$sound/native" info >/dev/null 2>&1 && break
    sleep 0.1
  done
  pactl --server="unix:$sound/native" info >/dev/null 2>&1 || session_fail "the stand-in microphone did not start"
  export PULSE_SERVER="unix:$sound/native"
}

# Face tracking from a stand-in camera: a clip of the test portrait (.cache/fixtures, turning a
# little) in the user's cameras folder, chosen for the restored scene's model, which is laid in the
# user's models folder here (the program seeds it only after reading the scene).
session_tracking() {
  local portrait=.cache/fixtures/astronaut.png model
  tracking=off
  [ -f "$portrait" ] && command -v ffmpeg >/dev/null || return 0
  [ -f "$build/selvo-vevo/bin/mediapipe/face_mesh/face_mesh.js" ] ||
    session_fail "face tracking needs the tracker's web solution: build vevo_mediapipe_solutions in $build"
  mkdir -p "$appdata/cameras" "$appdata/models"
  ffmpeg -loglevel error -loop 1 -i "$portrait" -t 20 -r 30 \
    -vf "rotate='0.08*sin(2*PI*t/4)':fillcolor=gray,scale=640:640,format=yuv420p" \
    -c:v libx264 -preset veryfast "$appdata/cameras/portrait.mp4"
  cp -r "$build/selvo-vevo/share/selvo-vevo/models/." "$appdata/models/"
  model=$(find "$appdata/models" -name '*.model3.json' | sort | head -n1)
  printf '[Model_0]\npath=%s\ncameraId=file-camera:%s\n' "$model" "$appdata/cameras/portrait.mp4" >>"$settings"
  # shellcheck disable=SC2034 # read by the benchmark that sourced this
  tracking=on
}

# Another program on this machine may hold the plug-in API's usual port.
session_plugin_api() {
  python=/usr/bin/python3
  [ -x "$python" ] || python=python3
  plugin_port=$("$python" -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
  printf '[General]\npluginApiEnabled=true\npluginApiPort=%s\n' "$plugin_port" >>"$settings"
}

session_start() {
  local tries=0 window
  "$@" "$program" 2>"$root/program.err" >/dev/null &
  program_pid=$!
  pids+=("$program_pid")
  # A wrapper (heaptrack) starts the program as its child: the process measured is the program.
  if [ $# -gt 0 ]; then
    for _ in $(seq 300); do
      window=$(pgrep -P "$program_pid" -f "$program" 2>/dev/null | head -n1 || true)
      [ -n "$window" ] && { program_pid=$window; break; }
      sleep 0.1
    done
  fi

  # The sign-in as run.sh does it: the form filled again (each field selected first) while it stays.
  main=
  for _ in $(seq 600); do
    program_alive || { tail "$root/program.err" >&2; session_fail "the program ended"; }
    for window in $(xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null || true); do
      [[ $(xdotool getwindowname "$window" 2>/dev/null) =~ ^[0-9]+\ (.+\ )?selvo\ VEVO\  ]] && main=$window
    done
    [ -n "$main" ] && break
    window=$(xdotool search --onlyvisible --pid "$program_pid" --name '^Sign in$' 2>/dev/null | head -n1 || true)
    if [ -n "$window" ]; then
      [ "$tries" -lt 5 ] || session_fail "the sign-in did not complete"
      tries=$((tries + 1))
      xdotool windowfocus --sync "$window" 2>/dev/null &&
        xdotool key --clearmodifiers ctrl+a && xdotool type --delay 30 demo@selvo.example &&
        xdotool key --clearmodifiers Tab && xdotool key --clearmodifiers ctrl+a &&
        xdotool type --delay 30 vevo-demo-42 && xdotool key --clearmodifiers Return || true
      for _ in $(seq 60); do
        xdotool search --onlyvisible --pid "$program_pid" --name '^Sign in$' 2>/dev/null | grep -qx "$window" || break
        sleep 0.5
      done
    fi
    sleep 0.5
  done
  [ -n "$main" ] || session_fail "no main window came up"
  # shellcheck disable=SC2034 # read by the benchmark that sourced this
  geometry=$(window_size "$main")
  # shellcheck disable=SC2034
  title=$(xdotool getwindowname "$main")
}

session_start_heaptrack() {
  if [ -z "$1" ]; then
    session_start
    return
  fi
  command -v heaptrack >/dev/null || session_fail "heaptrack is missing"
  session_start heaptrack -o "$1"
}

# The fields counted from the state, the third, as the name in brackets before it may hold spaces.
stat_sum() {
  local file=$1
  shift
  { sed 's/.*) //' "$file" 2>/dev/null || true; } |
    awk -v fields="$*" '{ n = split(fields, f, " "); sum = 0; for (i = 1; i <= n; i++) sum += $(f[i] - 2); print sum }'
}
cpu_of() { stat_sum "$1" 14 15; }
cpu_sum() {
  local total=0 process
  for process in "$@"; do total=$((total + $(cpu_of /proc/"$process"/stat || echo 0))); done
  echo "$total"
}
descendants() {
  local child
  for child in $(pgrep -P "$1" 2>/dev/null || true); do
    echo "$child"
    descendants "$child"
  done
}
tracker_pids() { pgrep -f -- "selvo-vevo-mediapipe .*--watch $program_pid\$" || true; }
tracker_family() {
  local tracker
  for tracker in $(tracker_pids); do
    echo "$tracker"
    descendants "$tracker"
  done
}
# shellcheck disable=SC2046 # process ids, one word each
tracker_cpu() { cpu_sum $(tracker_family); }
threads_by() {
  local task name used
  for task in /proc/"$program_pid"/task/*; do
    name=$(cat "$task/comm" 2>/dev/null || true)
    [ -n "$name" ] || continue
    if [ "$1" = ns ]; then
      used=$(cut -d' ' -f1 "$task/schedstat" 2>/dev/null || echo 0)
    else
      used=$(cpu_of "$task/stat")
    fi
    printf '%s %s %s\n' "${task##*/}" "$used" "${name// /_}"
  done
}
threads() { threads_by ticks; }
rss() { awk '/^VmRSS/ { print $2 }' /proc/"$program_pid"/status 2>/dev/null || echo 0; }
program_alive() { kill -0 "$program_pid" 2>/dev/null; }
window_place() {
  xdotool getwindowgeometry "$1" 2>/dev/null |
    sed -n 's/.*Position: \([-0-9]*\),\([-0-9]*\).*/\1 \2/p; s/.*Geometry: \([0-9]*\)x\([0-9]*\).*/\1 \2/p' |
    paste -sd' ' | grep .
}
window_size() { window_place "$1" | awk '{ print $3 "x" $4 }'; }
frames_so_far() { { grep -o 'window 0x[0-9a-f]*\].*frame rendered' "$root/program.err" || true; } | awk '{ print $2 }' | sort | uniq -c; }
frames_between() {
  join -1 2 -2 2 -a 2 -e 0 -o 0,1.1,2.1 <(sort -k2 "$1") <(sort -k2 "$2") |
    awk '{ d = $3 - $2; if (d > best) best = d } END { print best + 0 }'
}
