#!/usr/bin/env bash
# The real program on a virtual display ticks "Run at windows startup" on its Options page, and
# the session's autostart folder then holds our entry naming this very executable; unticking
# removes it again. This needs the real autostart backend, so the program runs without
# --dry-run: its system and session buses are private, empty D-Bus daemons of this script and
# HOME and the XDG folders are scratch ones, so no request can reach this machine's services.
# A screenshot of the Options page goes to build/artifacts/.
set -euo pipefail
quorvel=$(realpath "$1")
artifacts=${QUORVEL_ARTIFACTS_DIR:-$(cd "$(dirname "$quorvel")/../.." && pwd)/artifacts}
mkdir -p "$artifacts"
source "$(dirname "$0")/virtual_desktop.sh"
export LC_ALL=C TZ=${TZ:-UTC}
start_desktop
start_window_manager

# start_bus NAME: a private bus daemon; prints its address.
start_bus() {
  dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$work/$1.address" \
    >"$work/$1.log" 2>&1 &
  desktop_pids+=($!)
  eventually test -s "$work/$1.address" || { echo "dbus-daemon $1 did not start" >&2; exit 1; }
  head -1 "$work/$1.address"
}
DBUS_SYSTEM_BUS_ADDRESS=$(start_bus system)
DBUS_SESSION_BUS_ADDRESS=$(start_bus session)
export DBUS_SYSTEM_BUS_ADDRESS DBUS_SESSION_BUS_ADDRESS
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/share
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME"
unset XDG_SESSION_ID
entry=$XDG_CONFIG_HOME/autostart/quorvel.desktop

main_window() { xdotool search --onlyvisible --name '^Horalux  $' 2>/dev/null | first_line; }
main_window_shown() { [ -n "$(main_window)" ]; }
entry_there() { [ -f "$entry" ]; }
entry_gone() { [ ! -e "$entry" ]; }

# A data folder that has offered the power-on test already and shows its window at start.
data=$work/data
mkdir -p "$data"
printf '[Option]\nfirst=0\n' >"$data/wake.ini"
"$quorvel" --data-dir "$data" >>"$work/quorvel.log" 2>&1 &
program=$!
program_pids+=("$program")
eventually main_window_shown || { cat "$work/quorvel.log" >&2; echo "the main window did not appear" >&2; exit 1; }
window=$(main_window)
xdotool windowactivate --sync "$window" 2>/dev/null || true
sleep 0.5

# The Options tab, then the box, where the window's fixed layout puts them (client coordinates).
click_at() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
options_tab=(203 94)
run_box=(32 144)
click_at "${options_tab[@]}"
sleep 0.5
click_at "${run_box[@]}"
eventually entry_there || fail "ticking the box wrote no autostart entry"
if entry_there; then
  grep -qxF "Exec=$quorvel" "$entry" || fail "the entry does not start this executable: $(grep Exec "$entry")"
fi
import -window root "$artifacts/options_page.png" || fail "no screenshot of the Options page"

click_at "${run_box[@]}"
eventually entry_gone || fail "unticking the box left the autostart entry"

kill "$program" 2>/dev/null || true
wait "$program" 2>/dev/null || true
exit "$failures"
