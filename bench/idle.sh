#!/usr/bin/env bash
# Idle cost of the real program with --dry-run beside the toolkit's floor (floor_tray, built from
# bench/ with the same flags), in one run: wake-ups (voluntary context switches of all threads)
# and system calls per minute, stat calls among them, resident memory and private dirty memory,
# for 0, 256 and 10,000 daily tasks of which none falls due during the measurement.
# Goals: tasks pending and none due at most 2 wake-ups a minute and no stat; no tasks, none;
# 256 tasks under 30 MB resident and under 3.5 MB private dirty.
#
#   bench/idle.sh [path/to/quorvel] [seconds per measurement, default 60]
#   FLOOR=path/to/floor_tray overrides where the floor program is looked for.
#
# Not run by ctest: it takes several minutes of wall-clock time.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
quorvel=$(realpath "${1:-$here/../build/src/app/quorvel}")
seconds=${2:-60}
floor=${FLOOR:-$(dirname "$quorvel")/../../bench/floor_tray}
source "$here/../tests/e2e/virtual_desktop.sh"
export LC_ALL=C

start_desktop

# Daily tasks one second apart starting two hours from now: pending, none due meanwhile.
make_tasks() {
  local file=$1 count=$2 first=$(($(date +%s) + 7200)) i
  : >"$file"
  for ((i = 0; i < count; i++)); do
    printf '%s*Enabled*l1-EveryDay***************Close Program:idle-%d.exe*******Task %d\r\n' \
      "$(date -d "@$((first + i))" +%H:%M:%S)" "$i" "$i" >>"$file"
  done
}

voluntary_switches() {
  local total=0 n
  for n in $(cat /proc/"$1"/task/*/status 2>/dev/null | awk '/^voluntary_ctxt_switches/ {print $2}'); do
    total=$((total + n))
  done
  echo "$total"
}

# measure NAME PID: one line of figures over $seconds.
measure() {
  local name=$1 pid=$2
  sleep 5
  strace -f -c -qq -o "$work/strace-$name.txt" -p "$pid" &
  local tracer=$!
  sleep "$seconds"
  kill -INT "$tracer" 2>/dev/null || true
  wait "$tracer" 2>/dev/null || true
  local calls=$(awk '$NF == "total" {print $4}' "$work/strace-$name.txt")
  local stats=$(awk '$NF ~ /^(stat|newfstatat|statx|lstat|fstatat64)$/ {s += $4} END {print s + 0}' \
    "$work/strace-$name.txt")
  local rss=$(awk '/^Rss:/ {print $2}' /proc/"$pid"/smaps_rollup)
  local dirty=$(awk '/^Private_Dirty:/ {print $2}' /proc/"$pid"/smaps_rollup)
  # Wake-ups counted while strace is attached include its own stops, so the line without the
  # tracer (measure_quiet) is the one to read for wake-ups. The traced calls are kept.
  cp "$work/strace-$name.txt" "${RESULTS:-$work}/strace-${name// /-}.txt" 2>/dev/null || true
  printf '%-22s syscalls/min %6.1f  stat/min %5.1f  RSS %6.1f MB  private dirty %5.2f MB\n' \
    "$name" "$(echo "${calls:-0} * 60 / $seconds" | bc -l)" \
    "$(echo "$stats * 60 / $seconds" | bc -l)" "$(echo "$rss / 1024" | bc -l)" "$(echo "$dirty / 1024" | bc -l)"
}

# Wake-ups alone, without a tracer attached.
measure_quiet() {
  local name=$1 pid=$2
  sleep 5
  local before=$(voluntary_switches "$pid")
  sleep "$seconds"
  local after=$(voluntary_switches "$pid")
  printf '%-22s wake-ups/min %6.1f (no tracer)\n' "$name" "$(echo "($after - $before) * 60 / $seconds" | bc -l)"
}

run_one() {
  local name=$1
  shift
  "$@" >>"$work/program.log" 2>&1 &
  local pid=$!
  program_pids+=("$pid")
  measure_quiet "$name" "$pid"
  measure "$name" "$pid"
  stop_program "$pid"
}

if [ -x "$floor" ]; then
  run_one floor "$floor"
else
  echo "no floor program: $floor is missing" >&2
fi
for count in 0 256 10000; do
  data=$work/data-$count
  make_data "$data"
  [ "$count" -eq 0 ] || make_tasks "$data/task.dat" "$count"
  run_one "quorvel $count tasks" "$quorvel" --data-dir "$data" --dry-run="$work/requests-$count.log"
done
