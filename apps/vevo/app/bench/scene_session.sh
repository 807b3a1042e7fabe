#!/usr/bin/env bash
# The two saved scenes that the scene benchmarks apply by their keys, sourced by them after
# program_session.sh (from the repository root, after `set -euo pipefail`): the scene folder holds
# "Opening" (Ctrl+1: the sample character alone) and "Live" (Ctrl+2: the same character with face
# and hand tracking from the sample cameras, lip sync from the stand-in microphone and the Snow
# layer over the whole picture), laid in the user's folders as the scene window leaves them (a
# person saved them once and gave them their keys).
#
#   scene_prepare            after session_prepare: the stand-in microphone, the settings (lip sync,
#                            cameras on) and the two scenes; asks the scene graph for one timing
#                            line per frame swapped (frames_so_far)
#   scene_settle             after session_start: the first start's other windows (the update news)
#                            closed by their id through the window manager, the tips over the main
#                            window clicked away on its empty top
#   scene_apply NAME KEY     presses the key of the scene in the main window and waits until the
#                            program says it applied it, then leaves it on for scene_pace seconds
#                            (default 4); a key that applied none is counted in scene_unapplied and
#                            told with the round in scene_round
# shellcheck disable=SC2154 # build, root, settings, appdata, program_pid, main, geometry: program_session.sh
scene_pace=4
scene_round=0
scene_unapplied=0

scene_prepare() {
  local share face hand model
  session_microphone
  share=$build/selvo-vevo/share/selvo-vevo
  face=$(realpath -m "$share/cameras/Sample face.webm")
  hand=$(realpath -m "$share/cameras/Sample hand.webm")
  [ -f "$face" ] && [ -f "$hand" ] || session_fail "the sample cameras are missing: build selvo_vevo_sample_cameras in $build"
  [ -f "$build/selvo-vevo/bin/mediapipe/face_mesh/face_mesh.js" ] ||
    session_fail "face tracking needs the tracker's web solution: build vevo_mediapipe_solutions in $build"
  printf '[General]\nlipSyncEnabled=true\nautoCamera=true\n' >>"$settings"
  mkdir -p "$appdata/models" "$appdata/scenes"
  cp -r "$share/models/." "$appdata/models/"
  model=$(find "$appdata/models" -name '*.model3.json' | sort | head -n1)
  [ -n "$model" ] || session_fail "no sample character in $share/models"
  scene_file() { # name key model-extra effect
    cat >"$appdata/scenes/$1.scene.json" <<EOF
{
    "models": [{
        "path": "$model",
        "matrix": [[1, 0, 0, 0], [0, 1, 0, 0], [0, 0, 1, 0], [0, 0, 0, 1]],
        "order": 0,
        $3
    }],
    "items": [],
    "effect": $4,
    "general": {},
    "type": "selvo VEVO Scene",
    "major": 1,
    "minor": 1,
    "property": {"name": "$1", "shortcut": "$2", "backgroundEnabled": false}
}
EOF
  }
  scene_file Opening Ctrl+1 '"lipSyncEnabled": false' '{}'
  scene_file Live Ctrl+2 "\"cameraId\": \"file-camera:$face\", \"handCameraId\": \"file-camera:$hand\", \"lipSyncEnabled\": true" \
    '{"major": 2, "minor": 1, "type": "selvo VEVO Effect",
      "overall": {"shaderEffect": [{"id": "Snow", "enabled": true, "value": {}}]}}'
  # One timing line per frame swapped, per window: the frames drawn over a span.
  export QSG_RENDER_TIMING=1
  export QT_LOGGING_RULES="qt.scenegraph.time.renderloop.debug=true"
}

scene_settle() {
  local window
  sleep 5
  for window in $(xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null || true); do
    [ "$window" = "$main" ] || wmctrl -ic "$window" 2>/dev/null || true
  done
  xdotool windowactivate --sync "$main" 2>/dev/null || true
  xdotool mousemove --window "$main" $((${geometry%x*} / 2)) 60 click 1 2>/dev/null || true
}

# The scenes applied so far, by the program's own log line at the end of each apply.
scene_applied() { grep -c "Scene applied: .*/$1\.scene\.json" "$root/program.err" || true; }
scene_apply() { # name key
  local before
  before=$(scene_applied "$1")
  xdotool windowactivate --sync "$main" 2>/dev/null || true
  xdotool key --clearmodifiers "$2"
  for _ in $(seq 200); do
    [ "$(scene_applied "$1")" -gt "$before" ] && break
    program_alive || return 0
    sleep 0.1
  done
  if [ "$(scene_applied "$1")" -le "$before" ]; then
    scene_unapplied=$((scene_unapplied + 1))
    echo "  round $scene_round: $2 applied no scene \"$1\"" >&2
  fi
  sleep "$scene_pace"
}
