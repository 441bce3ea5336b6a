#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds Quorvel with warnings as errors and runs
# every test, then runs the core, platform and UI suites once more under AddressSanitizer and
# UndefinedBehaviorSanitizer; fails when any step fails.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/check-format.sh"
"$root/scripts/build.sh" -DQUORVEL_WARNINGS_AS_ERRORS=ON
(cd "$root/build" && ctest --output-on-failure --parallel "$(nproc)" --timeout 600)
"$root/scripts/sanitizer-test.sh"
"$root/scripts/run-fuzz.sh"
"$root/scripts/package-test.sh"
