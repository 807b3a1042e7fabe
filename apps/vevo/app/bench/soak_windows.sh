#!/usr/bin/env bash
# soak_bench.sh --windows, sourced by it after the session's preparation and microphone: every
# tool window opened, used and closed in turn, a room joined and left, the refused archive's box.
# shellcheck source=apps/vevo/app/bench/program_windows.sh
source apps/vevo/app/bench/program_windows.sh
seeder=$build/apps/vevo/app/vevo_bench_settings
[ -x "$seeder" ] || session_fail "build vevo_bench_settings in $build first"
"$seeder" "$settings" lastEffect '{"major": 2, "minor": 1, "type": "selvo VEVO Effect",
  "overall": {"shaderEffect": [{"id": "Snow", "enabled": true, "value": {}}]}}'
printf '[General]\nlipSyncEnabled=true\n' >>"$settings"
windows_shortcuts
session_tracking
[ "$tracking" = on ] || session_fail "face tracking needs ffmpeg and .cache/fixtures/astronaut.png"
hand_clip=$(realpath -m "$build/selvo-vevo/share/selvo-vevo/cameras/Sample hand.webm")
[ -f "$hand_clip" ] || session_fail "the sample hand clip is missing: build selvo_vevo_sample_cameras in $build"
# The tracking session wrote the scene's model group last; the hand camera joins it.
printf 'handCameraId=file-camera:%s\n' "$hand_clip" >>"$settings"
windows_refused_archive
room=$(od -An -N6 -tx1 /dev/urandom | tr -d ' \n')
windows_relay "$room"

cycles=0
crashes=0
unopened=0
asked=0
# The room's join or leave and the refusal box, each a step that did nothing when it fails.
idle=0
status=0
soak_summary() {
  local ended=$?
  session_finish
  # The end of the session takes the display away with the rest: the program ends in order then,
  # never by a signal (a program under gdb is not the soak's own child, so its end is not known).
  if [ -z "$gl_threads" ] && [ "$crashes" -eq 0 ] && [ -n "$program_crashed" ]; then
    if [ "$program_end" -gt 128 ]; then
      echo "  the program died at the session's end: signal $((program_end - 128)) ($(kill -l $((program_end - 128)) 2>/dev/null || echo ?))"
    else
      echo "  the program ended at the session's end with status $program_end and left its crash marker"
    fi
    crashes=$((crashes + 1))
    status=$((program_end == 0 ? 1 : program_end))
  elif [ -z "$gl_threads" ] && [ "$crashes" -eq 0 ] && [ -n "$program_end" ]; then
    echo "  the program's end with the session: status $program_end"
  fi
  echo "cycles: $cycles, crashes: $crashes, keys that opened no window: $unopened, keys a question took: $asked," \
    "steps that did nothing: $idle"
  [ "$status" -ne 0 ] && exit "$status"
  exit "$ended"
}
trap soak_summary EXIT
wrapper=()
if [ -n "$gl_threads" ]; then
  command -v gdb >/dev/null || session_fail "gdb is missing"
  export GL_THREADS_OUT=$gl_threads
  wrapper=(gdb -q -batch -ex 'handle SIGPIPE SIGUSR1 SIGUSR2 SIG32 SIG33 SIG34 SIG35 nostop noprint pass'
    -ex 'set confirm off' -ex "set logging file $gl_threads.gdb" -ex 'set logging overwrite on'
    -ex 'set logging redirect off' -ex 'set logging enabled on' -x apps/vevo/app/bench/gl_threads.py
    -ex run -ex 'thread apply all bt 24' --args)
fi
session_start "${wrapper[@]}"
[ -z "$keep" ] || echo "home $root"
echo "windows soak: $minutes min, room $room every $room_every cycles, refusal every $refusal_every;" \
  "$(grep -o 'Qt Quick render loop: .*' "$root/program.err" | head -n1)"

# The program's end: its status (128 + the signal for a signal) and the signal's name.
program_died() {
  local code=0
  wait "$program_pid" 2>/dev/null || code=$?
  crashes=$((crashes + 1))
  if [ "$code" -gt 128 ]; then
    echo "  the program died in cycle $((cycles + 1)): signal $((code - 128)) ($(kill -l $((code - 128)) 2>/dev/null || echo ?))"
  else
    echo "  the program ended in cycle $((cycles + 1)) with status $code"
  fi
  # What the program says ended its run: a scene window's close and by what, its quit, a signal.
  grep -E 'was closed by|ends the run|the run ends' "$root/program.err" | tail -n 3 | sed 's/^/  /'
  tail -n 20 "$root/program.err" >&2
  status=$((code == 0 ? 1 : code))
}

# The first start's other windows go first, as a newcomer puts them away: the update news, and
# the questions the start asks.
sleep 5
windows_first_start
end=$(($(date +%s) + minutes * 60))
# A step of the cycle that did nothing fails the soak: what it was to use was never used.
step_idle() {
  idle=$((idle + 1))
  status=1
}
# The soak closes only the tool windows: a main window gone while the program lives is a fault.
main_gone() {
  echo "  the main window went in cycle $((cycles + 1))"
  grep -E 'was closed by|ends the run|the run ends' "$root/program.err" | tail -n 3 | sed 's/^/  /'
  status=1
}
while [ "$(date +%s)" -lt "$end" ]; do
  program_alive || { program_died; break; }
  windows_find_main || { program_alive && main_gone || program_died; break; }
  cycle_windows=()
  for entry in "${windows_keys[@]}"; do
    [ "${entry%% *}" = openCollabWindowKey ] && continue
    cycle_windows+=("$(window_cycle "${entry#* }")")
    program_alive || break
    # A key that opens nothing fails the soak: the windows it was to use were never used. So does
    # one that a question took: the first start's are answered before the cycles.
    if [ "${cycle_windows[-1]}" = "(none)" ]; then
      unopened=$((unopened + 1))
      echo "  cycle $((cycles + 1)): ${entry#* } opened no window" >&2
      status=1
    elif [[ ${cycle_windows[-1]} == "(question: "* ]]; then
      asked=$((asked + 1))
      question=${cycle_windows[-1]#(question: }
      echo "  cycle $((cycles + 1)): ${entry#* } met the question \"${question%)}\", which was answered" >&2
      status=1
    fi
  done
  program_alive || { program_died; break; }
  extra=
  if [ $(((cycles + 1) % room_every)) -eq 0 ]; then
    if windows_join "$room"; then
      sleep 5
      if windows_leave; then extra="$extra, room joined and left"; else extra="$extra, room joined, not left"; step_idle; fi
    else
      extra="$extra, room not joined"
      step_idle
      windows_close_others
    fi
  fi
  if [ $(((cycles + 1) % refusal_every)) -eq 0 ]; then
    if windows_refusal; then extra="$extra, refusal box closed"; else extra="$extra, no refusal box"; step_idle; fi
  fi
  program_alive || { program_died; break; }
  # The windows the first cycle met, by title.
  if [ "$cycles" -eq 0 ]; then printf '  windows opened: %s\n' "$(printf '"%s" ' "${cycle_windows[@]}")"; fi
  cycles=$((cycles + 1))
  printf '  cycle %4d  %s  windows: %d%s  RSS %d kB  load %s\n' "$cycles" "$(date +%H:%M:%S)" \
    "${#cycle_windows[@]}" "$extra" "$(rss)" \
    "$(cut -d' ' -f1 /proc/loadavg)"
done
if [ "$crashes" -eq 0 ] && [ -n "$gl_threads" ]; then
  # gdb writes the table when the program ends.
  kill -TERM "$program_pid" 2>/dev/null || true
  for _ in $(seq 120); do program_alive || break; sleep 0.5; done
fi
exit "$status"
