#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, ASan, UBSan) in ./build-fuzz and runs each one for
# a fixed time from its seed inputs in fuzz/corpus/<target>/, as many at once as there are cores.
# Fails when any target crashes, breaks one of its checks or draws a sanitizer report.
# Usage: scripts/run-fuzz.sh [seconds per target, default 30] [target...]
# The seeds are copied to a scratch folder first, so a run never changes the repository; the
# inputs that failed are kept in build-fuzz/findings/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-30}
shift || true
build="$root/build-fuzz"
# Debian 12's default clang (14) cannot compile libstdc++ 12's ranges; 16 can.
clang_version=${QUORVEL_FUZZ_CLANG_VERSION:-16}

source "$root/scripts/compiler-cache.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER="clang-$clang_version" -DCMAKE_CXX_COMPILER="clang++-$clang_version" -DQUORVEL_FUZZ=ON \
  -DQUORVEL_BUILD_TESTS=OFF -DQUORVEL_BUILD_BENCH=OFF "${launcher[@]}" >/dev/null
cmake --build "$build" --target quorvel_fuzz_all --parallel "$(nproc)"

if [ $# -gt 0 ]; then
  targets=("$@")
else
  mapfile -t targets < <(grep -v '^$' "$build/fuzz/targets.txt")
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
findings="$build/findings"
mkdir -p "$findings"
# Runs one target; its outcome goes to $scratch/<target>.result so targets can run side by side.
fuzz_one() {
  local target=$1
  local seeds="$root/fuzz/corpus/$target"
  if [ ! -d "$seeds" ]; then
    echo "fuzz: $target has no seed folder $seeds" >&2
    echo failed >"$scratch/$target.result"
    return
  fi
  local corpus="$scratch/$target"
  mkdir -p "$corpus"
  cp -R "$seeds/." "$corpus/"
  local log="$scratch/$target.log"
  # A leak is a fault here too; an input slower than 10 s counts as a hang.
  if "$build/fuzz/${target}_fuzz" "$corpus" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="$findings/$target-" >"$log" 2>&1; then
    local runs
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    echo "fuzz: $target clean after ${runs:-?} runs"
    echo clean >"$scratch/$target.result"
  else
    tail -n 60 "$log"
    echo "fuzz: $target FAILED (inputs in $findings)" >&2
    echo failed >"$scratch/$target.result"
  fi
}

# As many targets at once as there are cores: each still gets its full time, the run ends sooner.
jobs_at_once=$(nproc)
echo "fuzz: ${#targets[@]} targets for ${seconds}s each, $jobs_at_once at a time"
for target in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs_at_once" ]; do
    wait -n || true
  done
  fuzz_one "$target" &
done
wait
failed=()
for target in "${targets[@]}"; do
  if [ "$(cat "$scratch/$target.result" 2>/dev/null)" != clean ]; then
    failed+=("$target")
  fi
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz: failing targets: ${failed[*]}" >&2
  exit 1
fi
echo "fuzz: all ${#targets[@]} targets clean"
