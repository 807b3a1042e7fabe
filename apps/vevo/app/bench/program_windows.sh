#!/usr/bin/env bash
# The windows of the signed-in program driven as a person drives them, sourced after
# program_session.sh by the benchmarks that open them: the main window's shortcuts for every tool
# window (written into the settings by windows_shortcuts), a scroll and a click inside, the window
# manager's close of that window; the collaboration peer and the relay stand-in of a room; a catalogue entry
# whose archive the program refuses, downloaded from the model list, and the refusal's OK.
#
#   windows_shortcuts          the shortcut keys below in the settings (before session_start)
#   windows_refused_archive    a catalogue model whose archive holds an entry over the size limit
#                              (before session_start: the catalogue is read at the sign-in)
#   windows_relay ROOM         the relay stand-in (unless one listens) and a peer that made ROOM
#   window_cycle KEY           opens the window of KEY, scrolls, clicks inside, closes it; a key
#                              that met a question instead prints "(question: TITLE)" and answers it
#   windows_first_start        the first start's news closed and its questions answered
#   windows_join ROOM / windows_leave   joins the peer's room with the room window, and leaves it
#   windows_refusal            the refused download from the model list and the refusal box's OK;
#                              0 when the box came and went
#   windows_click_ms / windows_clicks_ms N   the main window's ☺ button clicked (N times), and the
#                              milliseconds until its window showed, each

command -v wmctrl >/dev/null || session_fail "wmctrl is missing (scripts/install-deps.sh)"

# The tool windows and the keys that open them from the main window.
windows_keys=(
  "openOptionWindowKey F2" "openModelWindowKey F3" "openEffectWindowKey F4" "openSceneWindowKey F5"
  "openCameraWindowKey F6" "openItemWindowKey F7" "openPluginWindowKey F8" "openParameterWindowKey F9"
  "openBackgroundWindowKey F10" "openMotionExpWindowKey F11"
  "openSceneObjWindowKey shift+F2" "openVantorWindowKey shift+F3" "openCollabWindowKey shift+F4"
)

windows_shortcuts() {
  local entry
  printf '[Shortcut]\n' >>"$settings"
  for entry in "${windows_keys[@]}"; do
    # Stored as the key sequence names them ("Shift+F2").
    printf '%s=%s\n' "${entry%% *}" "$(sed 's/shift/Shift/' <<<"${entry#* }")" >>"$settings"
  done
}

# A picture of the display, when SOAK_BENCH_PICTURE names a file prefix, with the name given.
windows_picture() {
  [ -z "${SOAK_BENCH_PICTURE:-}" ] ||
    ffmpeg -loglevel error -y -f x11grab -video_size 1920x1080 -i "$DISPLAY" -frames:v 1 "$SOAK_BENCH_PICTURE$1.png" || true
}

# The program's visible windows, one id a line.
windows_visible() { xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null | sort || true; }

# The windows shown now that were not in the list given.
windows_new() { comm -13 <(echo "$1") <(windows_visible); }

# The visible windows but the main one, known by its id and by its title (a scene window's: its
# number first), as Qt may give a window a new X window while it shows.
windows_others() {
  local window
  for window in $(windows_visible); do
    [ "$window" = "$main" ] && continue
    [[ $(xdotool getwindowname "$window" 2>/dev/null || true) =~ ^[0-9]+\ (.+\ )?selvo\ VEVO\  ]] && continue
    echo "$window"
  done
}

# The main window again, by its title, should Qt have given it a new X window.
windows_find_main() {
  local window
  for window in $(windows_visible); do
    if [[ $(xdotool getwindowname "$window" 2>/dev/null || true) =~ ^[0-9]+\ (.+\ )?selvo\ VEVO\  ]]; then
      main=$window
      # A question left open over the main window (one that a stray key opened) is answered
      # first; Escape typed in the main window would ask one (the reset of the model's place).
      for window in $(windows_questions); do window_answer "$window" || true; done
      return 0
    fi
  done
}

# Asks the window manager to close the window of that id, as its close button does. Never a key:
# a key goes to whatever has the focus when it lands, which under load may be the main window
# once the window meant has gone.
window_close() { wmctrl -ic "$1" 2>/dev/null || true; }

# Closes every visible window of the program but the main one, each by its id through the window
# manager, the last listed first, until none is left (a question a close brings up goes the same way).
windows_close_others() {
  local window tries
  for tries in $(seq 30); do
    program_alive || return 0
    window=$(windows_others | tail -n1)
    [ -n "$window" ] || return 0
    window_close "$window"
    sleep 0.5
  done
  echo "  windows left open: $(windows_others | tr '\n' ' ')" >&2
}

# Clicks at x y of a window, in its own coordinates.
window_click() { xdotool mousemove --window "$1" "$2" "$3" click 1 2>/dev/null || true; }

# Whether the window of that id is a question the program asks: a dialog of its own without the
# window manager's frame, transient for the main window.
window_is_question() {
  local properties
  properties=$(xprop -id "$1" _NET_WM_WINDOW_TYPE _MOTIF_WM_HINTS WM_TRANSIENT_FOR 2>/dev/null) || return 1
  grep -q '_NET_WM_WINDOW_TYPE_DIALOG' <<<"$properties" &&
    grep -Eq '^_MOTIF_WM_HINTS\([A-Z_]+\) = 0x[0-9a-f]+, 0x[0-9a-f]+, 0x0,' <<<"$properties" &&
    grep -q 'WM_TRANSIENT_FOR(WINDOW): window id #' <<<"$properties"
}

# The questions shown now, one id a line.
windows_questions() {
  local window
  for window in $(windows_others); do
    if window_is_question "$window"; then echo "$window"; fi
  done
}

# Answers the question of that id as a person does who wants none of what it offers: a click on
# its last button, at its bottom right ("No", "Cancel"). 0 once it has gone.
window_answer() {
  local size
  size=$(window_size "$1")
  [ -n "$size" ] || return 0
  xdotool windowactivate --sync "$1" 2>/dev/null || true
  window_click "$1" $((${size%x*} - windows_answer_dx)) $((${size#*x} - windows_answer_dy))
  for _ in $(seq 20); do
    windows_visible | grep -qx "$1" || return 0
    sleep 0.25
  done
  return 1
}

# The first start as a newcomer meets it: the update news closed, then each question the start
# asks answered as it comes, whether with the news or once the news has gone (whether to fill the
# sign-in in next time), until none came for $1 seconds (default 5). Prints a line for each
# question; fails the session when one would not go.
windows_first_start() {
  local quiet=0 window
  windows_close_news
  while [ "$quiet" -lt $((${1:-5} * 2)) ]; do
    program_alive || return 0
    window=$(windows_questions | head -n1)
    if [ -z "$window" ]; then
      windows_close_news
      quiet=$((quiet + 1))
      sleep 0.5
      continue
    fi
    quiet=0
    echo "  the first start asked \"$(xdotool getwindowname "$window" 2>/dev/null)\": answered"
    window_answer "$window" || session_fail "the question \"$(xdotool getwindowname "$window" 2>/dev/null)\" would not go"
  done
}

# The windows other than the main one and the questions, closed by the window manager.
windows_close_news() {
  local window
  for window in $(windows_others); do
    window_is_question "$window" || window_close "$window"
  done
}

# Milliseconds from a click on the main window's ☺ button ("Expression/Motion", the left column's
# eighth button) to its window on the screen; "none" when it did not come within 60 s. The window
# is closed again.
windows_click_ms() {
  local before start window=
  before=$(windows_visible)
  start=$(date +%s%N)
  window_click "$main" 26 389
  for _ in $(seq 1200); do
    window=$(windows_new "$before" | head -n1)
    [ -n "$window" ] && break
    sleep 0.05
  done
  if [ -n "$window" ]; then echo $((($(date +%s%N) - start) / 1000000)); else echo none; fi
  windows_close_others
  sleep 1
}

# The clicks' milliseconds on one line.
windows_clicks_ms() {
  local out=() _
  for _ in $(seq "$1"); do out+=("$(windows_click_ms)"); done
  echo "${out[*]}"
}

# Waits up to $2 half-seconds for a new window beside those in $1, and prints it.
window_awaited() {
  local window
  for _ in $(seq "${2:-40}"); do
    window=$(windows_new "$1" | head -n1)
    if [ -n "$window" ]; then echo "$window"; return 0; fi
    program_alive || return 1
    sleep 0.5
  done
  return 1
}

# Opens the window of the key from the main window, scrolls its middle down and up, clicks its
# empty left edge, lets it draw and closes it. Prints the window's title.
window_cycle() {
  local before window size width height question
  before=$(windows_visible)
  xdotool windowactivate --sync "$main" 2>/dev/null || true
  xdotool key --clearmodifiers "$1"
  window=$(window_awaited "$before" 20) || window=
  # A question that was there, or came instead, had the key: told apart from a key that opened
  # nothing, and answered.
  question=$(windows_questions | head -n1)
  if [ -n "$question" ] && { [ -z "$window" ] || [ "$window" = "$question" ]; }; then
    echo "(question: $(xdotool getwindowname "$question" 2>/dev/null))"
    window_answer "$question" || true
    windows_close_others
    return 0
  fi
  [ -n "$window" ] || { echo "(none)"; return 0; }
  sleep 1
  windows_picture "-$1"
  size=$(window_size "$window")
  width=${size%x*}
  height=${size#*x}
  if [ -n "$width" ] && [ -n "$height" ]; then
    xdotool windowactivate --sync "$window" 2>/dev/null || true
    xdotool mousemove --window "$window" $((width / 2)) $((height / 2)) 2>/dev/null || true
    xdotool click --repeat 5 --delay 100 5 click --repeat 5 --delay 100 4 2>/dev/null || true
    window_click "$window" 3 $((height / 2))
    # The effect window's add button opens the effect picker, which is scrolled through.
    if [ "$1" = "$(windows_key openEffectWindowKey)" ]; then windows_effect_picker "$window" "$width" "$height"; fi
    sleep 1
  fi
  xdotool getwindowname "$window" 2>/dev/null || echo "(gone)"
  windows_close_others
}

windows_key() {
  local entry
  for entry in "${windows_keys[@]}"; do
    if [ "${entry%% *}" = "$1" ]; then echo "${entry#* }"; fi
  done
}

# The effect window's "Add effect" button ends the overall tab's list (the tab it opens on): the
# list is scrolled to its end, the button clicked, and the picker, a pop-up in the window's middle,
# scrolled through and closed with Escape.
windows_effect_picker() {
  xdotool mousemove --window "$1" $(($2 / 2)) $(($3 / 2)) 2>/dev/null || true
  xdotool click --repeat 20 --delay 50 5 2>/dev/null || true
  sleep 0.5
  windows_picture -effect-end
  window_click "$1" "$windows_add_effect_x" $(($3 - windows_add_effect_dy))
  sleep 1
  windows_picture -picker
  xdotool mousemove --window "$1" $(($2 / 2)) $(($3 / 2)) 2>/dev/null || true
  xdotool click --repeat 8 --delay 100 5 click --repeat 8 --delay 100 4 2>/dev/null || true
  xdotool key --clearmodifiers Escape
}

# The relay stand-in on the port the install tree's deployment names, unless one listens there
# already (another run's), and the peer "ann" who made the room, moving.
windows_relay() {
  local relay=$build/tools/relaystandin/vevo_relay_standin peer=$build/tools/collabpeer/vevo_collab_peer
  [ -x "$relay" ] && [ -x "$peer" ] || session_fail "build vevo_relay_standin and vevo_collab_peer in $build first"
  if ! ss -Hlun 'sport = :5058' | grep -q .; then
    "$relay" --udp-port 5058 --regions jp,us,eu --session-timeout 10000 >/dev/null 2>&1 &
    pids+=($!)
    sleep 1
  fi
  "$peer" --server 127.0.0.1:5058 --name ann --region jp --create "$1" --mode model --moving 8 \
    >"$root/peer.log" 2>&1 &
  pids+=($!)
}

# The room window of a new room: its "Join room" tab, the room id typed, a user name typed,
# "Send model data" chosen, and its Join button. 0 once the peer saw a second performer join.
windows_join() {
  local before window size width height peers
  peers=$(grep -c '"userJoined"' "$root/peer.log" || true)
  before=$(windows_visible)
  xdotool windowactivate --sync "$main" 2>/dev/null || true
  xdotool key --clearmodifiers "$(windows_key openCollabWindowKey)"
  window=$(window_awaited "$before" 20) || return 1
  sleep 1
  xdotool windowactivate --sync "$window" 2>/dev/null || true
  size=$(window_size "$window")
  width=${size%x*}
  height=${size#*x}
  window_click "$window" $((width * 3 / 4)) "$windows_join_tab_y"
  sleep 0.5
  window_click "$window" $((width / 2)) "$windows_join_room_y"
  xdotool key --clearmodifiers ctrl+a && xdotool type --delay 20 "$1-jp"
  window_click "$window" $((width / 2)) "$windows_join_name_y"
  xdotool key --clearmodifiers ctrl+a && xdotool type --delay 20 soak
  window_click "$window" "$windows_join_send_model_x" "$windows_join_send_model_y"
  windows_picture -join
  window_click "$window" $((width - 60)) $((height - 25))
  for _ in $(seq 60); do
    if [ "$(grep -c '"userJoined"' "$root/peer.log" || true)" -gt "$peers" ]; then
      sleep 2
      windows_picture -room
      return 0
    fi
    sleep 0.5
  done
  return 1
}

# The room window's close asks whether to leave, in a question over the window's middle whose
# right button leaves. 0 once the peer saw the performer go.
windows_leave() {
  local window size left
  left=$(grep -c '"userLeft"' "$root/peer.log" || true)
  for window in $(windows_others); do
    window_close "$window"
    sleep 1
    windows_picture -leave
    size=$(window_size "$window")
    [ -n "$size" ] || continue
    window_click "$window" $((${size%x*} / 2 + windows_leave_dx)) $((${size#*x} / 2 + windows_leave_dy))
    sleep 1
  done
  windows_close_others
  for _ in $(seq 40); do
    if [ "$(grep -c '"userLeft"' "$root/peer.log" || true)" -gt "$left" ]; then return 0; fi
    sleep 0.5
  done
  return 1
}

# A model of the catalogue whose archive holds a file stated larger than the program unpacks
# (the archive itself is small: its entry is deflated zeros). Listed after the sample character.
windows_refused_archive() {
  local catalogue=$root/standin/catalogue
  [ -f "$catalogue/info/modelInfo.json" ] || session_fail "the online stand-in wrote no catalogue"
  python3 - "$catalogue" <<'PYTHON'
import datetime, json, sys, zipfile
catalogue = sys.argv[1]
with zipfile.ZipFile(catalogue + "/models/refused.zip", "w", zipfile.ZIP_DEFLATED) as archive:
    archive.writestr("refused/refused.model3.json", "{}")
    with archive.open("refused/refused.moc3", "w", force_zip64=True) as entry:
        block = bytes(1 << 20)
        for _ in range(200):
            entry.write(block)
path = catalogue + "/info/modelInfo.json"
info = json.load(open(path))
info["models"].append({"name": "Refused archive", "file": "refused.zip", "version": "1.0",
                       "date": datetime.date.today().strftime("%Y%m%d")})
json.dump(info, open(path, "w"))
PYTHON
}

# The model list from its key; a click on the middle of each tile of the first row (the middle of
# a catalogue tile is its download button, of an installed one its picture, which selects it);
# the refusal box ("Error") and its OK. 0 when the box came and was closed with the program alive.
windows_refusal() {
  local before list box size x found=1
  before=$(windows_visible)
  xdotool windowactivate --sync "$main" 2>/dev/null || true
  xdotool key --clearmodifiers "$(windows_key openModelWindowKey)"
  list=$(window_awaited "$before" 20) || return 1
  sleep 2
  windows_picture -model-list
  before=$(windows_visible)
  for x in $(seq 0 4); do
    window_click "$list" $((windows_tile_x + x * 130)) "$windows_tile_y"
    sleep 0.7
    box=$(windows_new "$before" | head -n1)
    if [ -n "$box" ]; then break; fi
  done
  if [ -z "$box" ]; then box=$(window_awaited "$before" 60) || box=; fi
  if [ -n "$box" ]; then
    sleep 0.5
    windows_picture -refusal
    size=$(window_size "$box")
    # The box's one button, OK, sits at its bottom right.
    window_click "$box" $((${size%x*} - windows_ok_dx)) $((${size#*x} - windows_ok_dy))
    for _ in $(seq 20); do
      if ! windows_visible | grep -x "$box" >/dev/null; then found=0; break; fi
      sleep 0.25
    done
  fi
  sleep 3
  windows_close_others
  return "$found"
}

# Where the clicks land, in the windows' own coordinates (measured on the English windows).
windows_join_tab_y=30
windows_join_room_y=90
windows_join_name_y=160
windows_join_send_model_x=40
windows_join_send_model_y=200
windows_leave_dx=140
windows_leave_dy=56
windows_tile_x=70
windows_tile_y=290
windows_ok_dx=50
windows_ok_dy=25
windows_answer_dx=50
windows_answer_dy=25
windows_add_effect_x=80
windows_add_effect_dy=30
