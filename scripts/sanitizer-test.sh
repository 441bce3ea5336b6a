#!/usr/bin/env bash
# Builds the core, platform and UI test suites with AddressSanitizer and UndefinedBehaviorSanitizer
# in ./build-sanitize and runs each once; any finding fails the run.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir="$root/build-sanitize"
# No optimisation keeps the build quick on two cores; -g1 still gives file and line in a report.
flags="-O0 -g1 -fno-omit-frame-pointer -fsanitize=address,undefined -fno-sanitize-recover=all"
source "$root/scripts/compiler-cache.sh"
cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=None "${launcher[@]}" \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_C_FLAGS="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DQUORVEL_BUILD_BENCH=OFF \
  -DCMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE=PRE_TEST

# Leaks inside third-party libraries (fonts, D-Bus, Qt's plugin loading) are theirs to fix; the
# suppressions name those libraries only.
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=1"
export LSAN_OPTIONS="suppressions=$root/tests/sanitizer/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export QT_QPA_PLATFORM=offscreen
failed=()
# Suite by suite, so the first report comes before the slowest build is done.
for suite in core_tests platform_tests ui_tests; do
  cmake --build "$dir" --parallel "$(nproc)" --target "$suite"
  echo "sanitizer-test: running $suite"
  "$dir/tests/$suite" --gtest_brief=1 || failed+=("$suite")
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "sanitizer-test: failed: ${failed[*]}" >&2
  exit 1
fi
echo "sanitizer-test: core, platform and UI suites are clean"
