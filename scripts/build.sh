#!/usr/bin/env bash
# Configures and builds Quorvel in ./build (Ninja, both cores). Arguments go to CMake's configure
# step, e.g. -DQUORVEL_WARNINGS_AS_ERRORS=ON.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# A compiler cache, where installed, makes a rebuild after a small change quick.
source "$root/scripts/compiler-cache.sh"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" "$@"
cmake --build "$root/build" --parallel "$(nproc)"
