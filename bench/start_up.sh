#!/usr/bin/env bash
# Start-up of the real program with --dry-run beside the toolkit's floor (floor_tray): exec to
# the tray icon (started hidden in the tray) and exec to the mapped main window (shown start), each
# with 0 and 10,000 tasks, median of a few runs. Goal: a shown start with 10,000 tasks maps its
# window in under 60 ms. Times come from polling the X server: the window every half millisecond
# from one process (window_map_wait, built from bench/), the tray icon with xwininfo, which is a
# few milliseconds coarse.
#
#   bench/start_up.sh [path/to/quorvel] [runs, default 5]
#   FLOOR=path/to/floor_tray and MAP_WAIT=path/to/window_map_wait override where those are looked for.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
quorvel=$(realpath "${1:-$here/../build/src/app/quorvel}")
runs=${2:-5}
floor=${FLOOR:-$(dirname "$quorvel")/../../bench/floor_tray}
map_wait=${MAP_WAIT:-$(dirname "$quorvel")/../../bench/window_map_wait}
source "$here/../tests/e2e/virtual_desktop.sh"
export LC_ALL=C

start_desktop
start_window_manager

make_tasks() {
  local file=$1 count=$2 first=$(($(date +%s) + 7200)) i
  : >"$file"
  for ((i = 0; i < count; i++)); do
    printf '%s*Enabled*l1-EveryDay***************Close Program:start-%d.exe*******Task %d\r\n' \
      "$(date -d "@$((first + i))" +%H:%M:%S)" "$i" "$i" >>"$file"
  done
}

now_ms() { date +%s%3N; }

# Windows docked in the tray host's panel, wherever the window manager put the panel.
icon_count() {
  xwininfo -root -tree 2>/dev/null | awk '
    function indent(line) { match(line, /^ */); return RLENGTH }
    /"panel": \("panel" "trayer"\)/ {depth = indent($0); inside = 1; next}
    inside && /^ *0x/ && indent($0) <= depth {inside = 0}
    inside && /^ *0x/ && indent($0) == depth + 3 {n++}
    END {print n + 0}'
}

# time_until WHAT PID: milliseconds from `started_at` until WHAT is seen, polling.
time_until() {
  local what=$1 pid=$2 icons_before=$3
  for _ in $(seq 3000); do
    case $what in
      icon) [ "$(icon_count)" -gt "$icons_before" ] && break ;;
      window)
        local mapped_at
        mapped_at=$("$map_wait" "$pid" "$window_title" 30000) || { echo "ended"; return; }
        echo $((mapped_at - started_at))
        return
        ;;
    esac
    kill -0 "$pid" 2>/dev/null || { echo "ended"; return; }
  done
  echo $(($(now_ms) - started_at))
}

median() { sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }

# one NAME WHAT COMMAND...: median over $runs of exec to WHAT.
one() {
  local name=$1 what=$2
  shift 2
  local i results=()
  for ((i = 0; i < runs; i++)); do
    local icons=$(icon_count)
    started_at=$(now_ms)
    "$@" >>"$work/program.log" 2>&1 &
    local pid=$!
    program_pids+=("$pid")
    results+=("$(time_until "$what" "$pid" "$icons")")
    stop_program "$pid"
    sleep 0.5
  done
  printf '%-34s %5s ms  (runs: %s)\n' "$name" "$(printf '%s\n' "${results[@]}" | median)" "${results[*]}"
}

# The main window by its title: the tray icon is a visible window of the process too.
window_title='Floor'
if [ -x "$floor" ]; then
  one "floor: exec to tray icon" icon "$floor"
  one "floor: exec to mapped window" window "$floor" --show
fi
window_title='Horalux  '
for count in 0 10000; do
  hidden=$work/hidden-$count
  shown=$work/shown-$count
  make_data "$hidden"
  mkdir -p "$shown"
  printf '[Option]\nfirst=0\n' >"$shown/wake.ini"
  if [ "$count" -gt 0 ]; then
    make_tasks "$hidden/task.dat" "$count"
    cp "$hidden/task.dat" "$shown/task.dat"
  fi
  one "quorvel $count tasks: exec to tray icon" icon "$quorvel" --data-dir "$hidden" --dry-run="$work/r.log"
  one "quorvel $count tasks: exec to window" window "$quorvel" --data-dir "$shown" --dry-run="$work/r.log"
done
