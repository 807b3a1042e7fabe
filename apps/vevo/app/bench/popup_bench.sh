#!/usr/bin/env bash
# What the main window's pop-up windows hold once each has shown: the program signed in on a
# private display (program_session.sh), its idle main window alone, the pointer rested on each of
# its fifteen buttons until the button's name shows, the tracking menu (◉), the settings menu (⋯)
# and the help menu (its "Help" entry) opened and closed with Escape, and the message area shown
# by the save button (⇩), all as a person does it with xdotool. It prints the program's threads and
# resident memory before and after, on Qt Quick's threaded render loop (the one a GPU gets, here
# with llvmpipe drawing on one thread: LP_NUM_THREADS=0) and on the basic loop, one program each,
# and the threads that came and went; the resident memory also right after the names and after the
# menus, before the program gives back to the system, once its pop-ups have rested two seconds,
# what the released windows freed (the last figure may then lie under the first). Run by
# scripts/bench.sh, never by CTest.
#
#   popup_bench.sh [--settle S] [--keep]
#
# --settle S  seconds the program is left before each measurement (default 35: the threads that
#             the start and the steps lent to thread pools have ended by then).
# --keep      leaves the private home (its log, the program's error output) for reading.
#
# Goal: on each loop, at most 2 threads and 10 MB of resident memory more after than before. A
# hover that showed no name, a click that opened no menu or a save that showed no message fails
# the bench (status 1), as does the program's end. Its last line is "threaded: T threads, M kB;
# basic: T threads, M kB; steps that did nothing: N", the threads and kilobytes added on each.
# BUILD names the build folder (default build/default).
set -euo pipefail
cd "$(dirname "$0")/../../../.."
settle=35
keep=
while [ $# -gt 0 ]; do
  case $1 in
  --settle) settle=$2; shift 2 ;;
  --keep) keep=1; shift ;;
  *) echo "popup_bench.sh: unknown argument $1" >&2; exit 1 ;;
  esac
done
bench_name=popup_bench.sh
# shellcheck source=apps/vevo/app/bench/program_session.sh
source apps/vevo/app/bench/program_session.sh
# shellcheck source=apps/vevo/app/bench/program_windows.sh
source apps/vevo/app/bench/program_windows.sh
session_keep=$keep
session_prepare

thread_count() { threads | wc -l; }
thread_names() { threads | awk '{ print $3 }' | sort; }

missed=0
summary=()
finish() {
  local ended=$?
  session_finish
  local line
  line=$(printf '%s; ' "${summary[@]:-no loop measured}")
  echo "${line}steps that did nothing: $missed"
  exit "$ended"
}
trap finish EXIT

step_failed() {
  missed=$((missed + 1))
  echo "  $1 did nothing" >&2
}

# The window of the program that came since the list given and lies within 120 px of x y of the
# screen (a button's name shows beside its button), within $4 tenths of a second; empty if none.
window_near() { # before x y tenths
  local window place wx wy ww wh
  for _ in $(seq "$4"); do
    for window in $(windows_new "$1"); do
      place=$(window_place "$window") || continue
      read -r wx wy ww wh <<<"$place"
      if [ $(($2 - 120)) -lt $((wx + ww)) ] && [ "$wx" -lt $(($2 + 120)) ] &&
        [ $(($3 - 120)) -lt $((wy + wh)) ] && [ "$wy" -lt $(($3 + 120)) ]; then
        echo "$window"
        return 0
      fi
    done
    sleep 0.1
  done
}

# Waits until none of the windows that came since the list given shows (a name once the pointer
# left its button, a menu after Escape).
windows_gone() { # before
  for _ in $(seq 50); do
    [ -z "$(windows_new "$1")" ] && return 0
    sleep 0.1
  done
  return 1
}

# The main window's place on the screen and its size, into mx my mw mh.
main_place() {
  local place
  place=$(window_place "$main")
  read -r mx my mw mh <<<"$place"
}

# The buttons' middles in the main window's coordinates, as its layout puts them: the frame (1 px)
# and title bar (28 px) above the view; the left column's buttons 40 px high, 6 apart, from 6 px
# down, with a 1 px rule (and its gap) after the fifth and the seventh; ⋯ 6 px above the view's
# foot; the right-hand column of five 10 px in from the right and from the foot.
buttons() {
  local y=$((29 + 6 + 20)) i
  for i in 1 2 3 4 5 6 7 8 9; do
    echo "26 $y"
    y=$((y + 46))
    if [ "$i" -eq 5 ] || [ "$i" -eq 7 ]; then y=$((y + 7)); fi
  done
  echo "26 $((mh - 1 - 6 - 20))"
  for i in 0 1 2 3 4; do
    echo "$((mw - 1 - 10 - 20)) $((mh - 1 - 10 - 224 + 20 + i * 46))"
  done
}

# The pointer on the view's empty middle, where no name shows.
pointer_away() { xdotool mousemove $((mx + mw / 2)) $((my + mh / 2)) 2>/dev/null || true; }

# Each button hovered until its name shows beside it, then left until the name has gone.
hover_every_button() {
  local bx by before tip
  while read -r bx by; do
    pointer_away
    sleep 0.4
    before=$(windows_visible)
    xdotool mousemove $((mx + bx)) $((my + by)) 2>/dev/null || true
    tip=$(window_near "$before" $((mx + bx)) $((my + by)) 50)
    [ -n "$tip" ] || step_failed "the rest on the button at $bx,$by"
    pointer_away
    windows_gone "$before" || step_failed "leaving the button at $bx,$by"
  done < <(buttons)
}

# A click at x y of the window $2 that must bring up a window of the program within 5 s, into
# menu (empty when none came).
open_menu() { # name window x y
  local before
  before=$(windows_visible)
  window_click "$2" "$3" "$4"
  menu=$(window_awaited "$before" 10) || menu=
  [ -n "$menu" ] || step_failed "the click on $1"
}

# ◉ opens the tracking menu, ⋯ the settings menu, whose last entry ("Help", 36 px high) opens the
# help menu beside it; Escape closes each.
menus() {
  local size before
  xdotool windowactivate --sync "$main" 2>/dev/null || true
  before=$(windows_visible)
  open_menu "◉" "$main" 26 $((29 + 6 + 46 + 20))
  if [ -n "$menu" ]; then
    sleep 1
    xdotool key --clearmodifiers Escape
    windows_gone "$before" || step_failed "Escape in the tracking menu"
  fi
  xdotool windowactivate --sync "$main" 2>/dev/null || true
  before=$(windows_visible)
  open_menu "⋯" "$main" 26 $((mh - 1 - 6 - 20))
  if [ -n "$menu" ]; then
    sleep 1
    size=$(window_size "$menu")
    open_menu "the settings menu's Help entry" "$menu" 120 $((${size#*x} - 18))
    if [ -n "$menu" ]; then
      sleep 1
      xdotool key --clearmodifiers Escape
    fi
    windows_gone "$before" || step_failed "Escape in the help menu"
  fi
}

# The save button (⇩, the right-hand column's third) tells its result in the message area at the
# view's top right, which goes by itself after 3 s.
message() {
  local before area
  before=$(windows_visible)
  window_click "$main" $((mw - 1 - 10 - 20)) $((mh - 1 - 10 - 224 + 20 + 2 * 46))
  area=$(window_near "$before" $((mx + mw - 150)) $((my + 60)) 100)
  [ -n "$area" ] || step_failed "the click on ⇩ (no message)"
  pointer_away
  windows_gone "$before" || step_failed "the message's own end"
}

status=0
for loop in threaded basic; do
  export QSG_RENDER_LOOP=$loop LP_NUM_THREADS=0
  session_start
  # The update news closed and the start's questions answered, until none came for 3 s.
  windows_first_start 3
  xdotool windowactivate --sync "$main" 2>/dev/null || true
  main_place
  # The tips over the main window go with a click on its empty top.
  window_click "$main" $((mw / 2)) 60
  pointer_away
  sleep "$settle"
  program_alive || session_fail "the program ended"
  threads_before=$(thread_count)
  rss_before=$(rss)
  thread_names >"$root/names.before"
  hover_every_button
  rss_names=$(rss)
  menus
  rss_menus=$(rss)
  message
  pointer_away
  sleep "$settle"
  program_alive || session_fail "the program ended"
  threads_after=$(thread_count)
  rss_after=$(rss)
  thread_names >"$root/names.after"
  came=$(comm -13 "$root/names.before" "$root/names.after" | uniq -c | awk '{ n = $1; $1 = ""; printf "%s%s, ", n, $0 }')
  went=$(comm -23 "$root/names.before" "$root/names.after" | uniq -c | awk '{ n = $1; $1 = ""; printf "%s%s, ", n, $0 }')
  came=${came%, }
  went=${went%, }
  printf '%s loop (%s %dx%d): threads %d -> %d, resident %d -> %d kB (%d after the names, %d after the menus)\n' \
    "$loop" "$title" "$mw" "$mh" "$threads_before" "$threads_after" "$rss_before" "$rss_after" "$rss_names" "$rss_menus"
  printf '  threads that came: %s; that went: %s\n' "${came:-none}" "${went:-none}"
  added=$((threads_after - threads_before))
  grown=$((rss_after - rss_before))
  summary+=("$loop: $added threads, $grown kB")
  if [ "$added" -gt 2 ] || [ "$grown" -gt 10240 ]; then
    echo "  $loop loop: more than 2 threads or 10240 kB added (goal: at most)"
    status=1
  fi
  window_close "$main"
  for _ in $(seq 100); do program_alive || break; sleep 0.2; done
  program_alive && session_fail "the program did not end with its window"
done
[ "$missed" -eq 0 ] || status=1
exit "$status"
