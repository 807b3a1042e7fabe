#!/usr/bin/env bash
# Runs the tests of one build folder: scripts/run-ctest.sh BUILD_DIR [ctest options].
#
# Now and then the leak checker's own stop-the-world step faults at process exit while the
# graphics driver's threads are still about ("Tracer caught signal 11", then "LeakSanitizer has
# encountered a fatal error"): the test itself passed and no leak was reported. Failures whose
# output shows that checker fault, and only they, are run once more; any other failure stands.
# The outputs of the tests that failed are printed again at the end, where a CI log's tail shows
# them.
set -uo pipefail
dir=$1
shift
temporary=$dir/Testing/Temporary

# The output of each failed test of the last run, as "name<TAB>checker-fault|other".
classify_failures() {
  awk -v failed="$temporary/LastTestsFailed.log" '
    BEGIN {
      while ((getline line < failed) > 0) {
        sub(/^[0-9]+:/, "", line)
        wanted[line] = 1
      }
    }
    /^[0-9]+\/[0-9]+ Test: / { name = $0; sub(/^[0-9]+\/[0-9]+ Test: /, "", name); fault = 0; next }
    /LeakSanitizer has encountered a fatal error/ { fault = 1 }
    /^Test time = / {
      if (name in wanted) { print name "\t" (fault ? "checker-fault" : "other") }
      name = ""
    }
  ' "$temporary/LastTest.log"
}

print_failed_outputs() {
  [ -f "$temporary/LastTestsFailed.log" ] || return 0
  echo "== outputs of the failed tests =="
  awk -v failed="$temporary/LastTestsFailed.log" '
    BEGIN { while ((getline line < failed) > 0) { sub(/^[0-9]+:/, "", line); wanted[line] = 1 } }
    /^[0-9]+\/[0-9]+ Test: / { name = $0; sub(/^[0-9]+\/[0-9]+ Test: /, "", name) }
    name in wanted { print }
    /^Test time = / { name = "" }
  ' "$temporary/LastTest.log" | tail -n 400
}

if ctest --test-dir "$dir" --output-on-failure "$@"; then
  exit 0
fi
if [ ! -f "$temporary/LastTestsFailed.log" ] || [ ! -f "$temporary/LastTest.log" ]; then
  exit 1
fi
failures=$(classify_failures)
if [ -z "$failures" ] || printf '%s\n' "$failures" | grep -q $'\tother$'; then
  print_failed_outputs
  exit 1
fi
echo "== the leak checker faulted at exit in these tests; running them once more =="
printf '%s\n' "$failures" | cut -f1
if ctest --test-dir "$dir" --output-on-failure --rerun-failed "$@"; then
  exit 0
fi
print_failed_outputs
exit 1
