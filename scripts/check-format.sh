#!/usr/bin/env bash
# Fails when a C++ file under src/, tests/ or bench/ differs from what clang-format makes of it
# with the repository's .clang-format; lists those files and how to fix them.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
format=$(command -v clang-format-14 || command -v clang-format || true)
if [ -z "$format" ]; then
  echo "check-format: clang-format is not installed (scripts/install-deps.sh installs it)" >&2
  exit 1
fi
mapfile -t files < <(find src tests bench -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.c' \) | sort)
# One run over every file; each file that would change is named in a diagnostic.
status=0
report=$("$format" --dry-run -Werror --style=file "${files[@]}" 2>&1) || status=$?
mapfile -t unformatted < <(printf '%s\n' "$report" |
  sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: error: .*clang-format.*/\1/p' | sort -u)
if [ "$status" -ne 0 ] && [ ${#unformatted[@]} -eq 0 ]; then
  printf '%s\n' "$report" >&2
  echo "check-format: $format failed" >&2
  exit 1
fi
if [ ${#unformatted[@]} -gt 0 ]; then
  echo "check-format: these files do not follow .clang-format:" >&2
  printf '  %s\n' "${unformatted[@]}" >&2
  echo "fix with: $format -i ${unformatted[*]}" >&2
  exit 1
fi
echo "check-format: ${#files[@]} files follow .clang-format"
