#!/usr/bin/env bash
# Runs the tests of one build folder: scripts/run-ctest.sh BUILD_DIR [ctest options].
#
# Now and then the leak checker's own stop-the-world step faults at process exit while the
# graphics driver's threads are still about ("Tracer caught signal 11", then "LeakSanitizer has
# encountered a fatal error"): the test itself passed and no leak was reported. Failures whose
# output shows that checker fault, and only they, are run again; any other failure stands.
# The outputs of the tests that failed are printed again at the end, where a CI log's tail shows
# them.
set -uo pipefail
dir=$1
shift
temporary=$dir/Testing/Temporary

# Reads the last run's log for the tests that failed: with "classify", one line per failed test,
# "name<TAB>checker-fault|other"; with "print", their output blocks.
failed_tests() {
  awk -v mode="$1" -v failed="$temporary/LastTestsFailed.log" '
    BEGIN { while ((getline line < failed) > 0) { sub(/^[0-9]+:/, "", line); wanted[line] = 1 } }
    /^[0-9]+\/[0-9]+ Test: / { name = $0; sub(/^[0-9]+\/[0-9]+ Test: /, "", name); fault = 0 }
    !(name in wanted) { next }
    mode == "print" { print }
    /LeakSanitizer has encountered a fatal error/ { fault = 1 }
    /^Test time = / {
      if (mode == "classify") { print name "\t" (fault ? "checker-fault" : "other") }
      name = ""
    }
  ' "$temporary/LastTest.log"
}

print_failed_outputs() {
  [ -f "$temporary/LastTestsFailed.log" ] || return 0
  echo "== outputs of the failed tests =="
  failed_tests print | tail -n 400
}

if ctest --test-dir "$dir" --output-on-failure "$@"; then
  exit 0
fi
if [ ! -f "$temporary/LastTestsFailed.log" ] || [ ! -f "$temporary/LastTest.log" ]; then
  exit 1
fi
failures=$(failed_tests classify)
if [ -z "$failures" ] || printf '%s\n' "$failures" | grep -q $'\tother$'; then
  print_failed_outputs
  exit 1
fi
# The fault comes and goes with thread timing at exit, so a test may meet it twice in a row: such
# tests get up to three more runs, as long as every failure is that fault.
for attempt in 1 2 3; do
  echo "== the leak checker faulted at exit in these tests; running them again ($attempt of 3) =="
  printf '%s\n' "$failures" | cut -f1
  if ctest --test-dir "$dir" --output-on-failure --rerun-failed "$@"; then
    exit 0
  fi
  failures=$(failed_tests classify)
  if [ -z "$failures" ] || printf '%s\n' "$failures" | grep -q $'\tother$'; then
    break
  fi
done
print_failed_outputs
exit 1
