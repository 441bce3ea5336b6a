#!/usr/bin/env bash
# A later start finds the running copy and hands over before it builds a user interface: it needs
# no display, loads no plugin, and the program links no networking library.
set -euo pipefail
quorvel=$(realpath "$1")
source "$(dirname "$0")/virtual_desktop.sh"
start_desktop

main_window_shown() { xdotool search --onlyvisible --name '^Horalux  $' >/dev/null 2>&1; }

data=$work/data
make_data "$data"
start_program "$quorvel" "$data" "$work/requests.log"
first=$started
listening() { compgen -G "$XDG_RUNTIME_DIR/Horalux-*" >/dev/null; }
eventually listening || fail "the first copy does not listen"
main_window_shown && fail "the first copy should start hidden in the tray"

# No display at all, and plugins that would fail to load: the hand-off must not need either.
set +e
env -u DISPLAY QT_QPA_PLATFORM=none QT_PLUGIN_PATH=/nonexistent \
  "$quorvel" --data-dir "$data" --dry-run="$work/requests.log" >"$work/second.out" 2>&1
status=$?
set -e
[ "$status" -eq 0 ] || fail "the second start ended with $status: $(cat "$work/second.out")"
eventually main_window_shown || fail "the running copy did not come forward"
kill -0 "$first" 2>/dev/null || fail "the running copy ended"

# The single-instance channel is a plain local socket; networking stays out of every start.
if ldd "$quorvel" | grep -q 'libQt6Network'; then
  fail "the program links libQt6Network"
fi

stop_program "$first"
[ "$failures" -eq 0 ]
