#!/usr/bin/env bash
# Fails when Debian 12's clang-format would change any tracked C or C++ file.
set -euo pipefail
cd "$(dirname "$0")/.."
files=$(git ls-files '*.c' '*.h' '*.cpp' '*.hpp')
if ! echo "$files" | xargs clang-format --dry-run --Werror 2> /tmp/vevo-format.log; then
  grep -E '^[^ ].*: (warning|error):' /tmp/vevo-format.log | cut -d: -f1 | sort -u | sed 's/^/needs clang-format: /'
  echo "check-format: run 'clang-format -i' on the files above"
  exit 1
fi
echo "check-format: every file is formatted"
