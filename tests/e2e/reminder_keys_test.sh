#!/usr/bin/env bash
# A Shut down reminder under a real window manager never acts on a key meant for another window:
# it comes up without the focus; a space, Enter and Escape typed at it, also once the manager has
# given it the focus, power nothing off (Escape cancels it); minimising leaves it on the screen;
# its title bar's close button hides it and a click on the tray icon brings it back. Every
# request is recorded by --dry-run. A screenshot of the reminder goes to build/artifacts/.
set -euo pipefail
quorvel=$(realpath "$1")
artifacts=${QUORVEL_ARTIFACTS_DIR:-$(cd "$(dirname "$quorvel")/../.." && pwd)/artifacts}
mkdir -p "$artifacts"
source "$(dirname "$0")/virtual_desktop.sh"
export LC_ALL=C TZ=${TZ:-UTC}
start_desktop
start_window_manager

# Mapped reminders: top-level windows titled "Quorvel" of the reminder's size (the tray icon
# shares the title).
reminders() { windows_sized Quorvel 547x218; }
has_reminder() { [ -n "$(reminders)" ]; }
no_reminder() { [ -z "$(reminders)" ]; }
is_active() { [ "$(xdotool getactivewindow 2>/dev/null || true)" = "$1" ]; }
# Power and session requests in the run's log.
power_requests() { grep -c -E ' (PowerOffSystem|RestartSystem|LogOffSession|Suspend|Hibernate)' "$log" || true; }

# run NAME COUNTDOWN: a Shut down task with that count-down, due in 3 seconds, and the program
# started on it; waits for its reminder and sets `reminder_id` and `shown_at`.
run() {
  data=$work/$1
  log=$work/$1.log
  make_data "$data"
  write_tasks "$data/task.dat" "$(task_line "$(time_in 3)" 12=Shutdown 13="$2" 26=Night)"
  : >"$log"
  start_program "$quorvel" "$data" "$log"
  program=$started
  reminder_id=""
  EVENTUALLY_SECONDS=8 eventually has_reminder || { fail "$1: no reminder opened"; return 1; }
  shown_at=$(date +%s)
  reminder_id=$(reminders | first_line)
}

# Waits until a count-down of `1` seconds from the reminder's showing would have ended, and a bit.
past_countdown() {
  local left=$((shown_at + $1 + 2 - $(date +%s)))
  [ "$left" -le 0 ] || sleep "$left"
}

# 1. Keys typed just as the reminder comes up: it takes no focus, and nothing acts even once the
#    window manager gives it the focus. Escape then cancels it for good.
if run keys 10; then
  is_active "$reminder_id" && fail "the reminder took the focus as it came up"
  xdotool key space Return
  sleep 0.3
  import -window root "$artifacts/reminder_openbox.png" || fail "no screenshot of the reminder"
  xdotool windowactivate --sync "$reminder_id" 2>/dev/null || true
  eventually is_active "$reminder_id" || fail "the window manager did not focus the reminder"
  xdotool key space Return KP_Enter
  sleep 0.5
  has_reminder || fail "a key typed at the reminder closed it"
  [ "$(power_requests)" -eq 0 ] || fail "a key typed at the reminder powered off"
  xdotool key Escape
  eventually no_reminder || fail "Escape did not cancel the reminder"
  past_countdown 10
  [ "$(power_requests)" -eq 0 ] || fail "the reminder powered off after Escape"
fi
stop_program "$program"

# 2. Minimising (the window manager offers it whatever the window asks) leaves it on the screen;
#    the title bar's close button hides it while it counts, and a click on the tray icon brings it
#    back; Cancel then ends it without acting.
if run title-bar 30; then
  xdotool windowminimize "$reminder_id"
  sleep 0.5
  eventually has_reminder || fail "minimising took the reminder off the screen"
  xdotool windowactivate --sync "$reminder_id" 2>/dev/null || true
  eventually is_active "$reminder_id" || fail "the window manager did not focus the reminder"
  xdotool key alt+F4
  eventually no_reminder || fail "the title bar's close did not hide the reminder"
  icon=$(tray_icons | first_line)
  if [ -n "$icon" ]; then
    xdotool mousemove --window "$icon" 10 10 click 1
    eventually has_reminder || fail "a click on the tray icon did not bring the reminder back"
  else
    fail "no tray icon"
  fi
  reminder_id=$(reminders | first_line)
  if [ -n "$reminder_id" ]; then
    xdotool mousemove --window "$reminder_id" 435 181 click 1
    eventually no_reminder || fail "Cancel did not close the reminder"
  fi
  [ "$(power_requests)" -eq 0 ] || fail "the hidden and cancelled reminder powered off"
fi
stop_program "$program"

if [ "$failures" -eq 0 ]; then
  echo "reminder keys: all checks passed; screenshot in $artifacts"
fi
exit "$failures"
