#!/usr/bin/env bash
# setup-and-run.sh installs with root rights but starts the program as the desktop user who ran
# sudo, in that user's session. Checked on the command it builds, with stand-ins for id and sudo:
# no user is switched and nothing is started.
# shellcheck disable=SC2016  # the quoted scripts expand in the shells they run in
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# id answers as root (or FAKE_UID) and knows alice as 4242; sudo records its words and runs what
# follows "--" as it is.
mkdir -p "$work/bin" "$work/run/4242"
cat >"$work/bin/id" <<'FAKE'
#!/bin/sh
case "$*" in
  -u) echo "${FAKE_UID:-0}" ;;
  "-u alice") echo 4242 ;;
  *) echo "id: '$2': no such user" >&2; exit 1 ;;
esac
FAKE
cat >"$work/bin/sudo" <<'FAKE'
#!/bin/sh
echo "$*" >>"$SUDO_LOG"
while [ "$1" != "--" ]; do shift; done
shift
exec "$@"
FAKE
chmod +x "$work/bin/id" "$work/bin/sudo"
export SUDO_LOG=$work/sudo.log

# Prints the command words for the environment given as NAME=value arguments, one per line.
command_for() {
  env -i PATH="$work/bin:$PATH" SUDO_LOG="$SUDO_LOG" "$@" bash -c '
    set -euo pipefail
    . "$1/scripts/desktop-user.sh"
    desktop_user_command "$2"
    printf "%s\n" "${as_desktop_user[@]}"' - "$root" "$work/run"
}

has_word() { grep -qxF -- "$2" <<<"$1"; }

# Left as the caller: not root, nobody behind sudo, or root behind sudo.
for caller in "FAKE_UID=1000 SUDO_USER=alice" "SUDO_USER=" "SUDO_USER=root"; do
  # shellcheck disable=SC2086  # the words are NAME=value pairs
  words=$(command_for DISPLAY=:7 $caller)
  [ -z "$words" ] || fail "$caller: switched user: $words"
done

# Root behind sudo for alice: her session, with the caller's display and language, not root's bus.
words=$(command_for SUDO_USER=alice DISPLAY=:7 XAUTHORITY=/home/alice/.Xauthority LANG=de_AT.UTF-8 \
  LANGUAGE=de LC_TIME=de_AT.UTF-8 XDG_RUNTIME_DIR="$work" DBUS_SESSION_BUS_ADDRESS=unix:path=/run/user/0/bus)
[ "$(head -5 <<<"$words" | tr '\n' ' ')" = "sudo -u alice -H -- " ] || fail "not run as alice: $words"
for word in DISPLAY=:7 XAUTHORITY=/home/alice/.Xauthority LANG=de_AT.UTF-8 LANGUAGE=de LC_TIME=de_AT.UTF-8 \
  "XDG_RUNTIME_DIR=$work/run/4242" "DBUS_SESSION_BUS_ADDRESS=unix:path=$work/run/4242/bus"; do
  has_word "$words" "$word" || fail "alice's command lacks $word: $words"
done
has_word "$words" "XDG_RUNTIME_DIR=$work" && fail "root's runtime folder was passed on"

# A user without a runtime folder (no session of her own) gets neither folder nor bus.
rmdir "$work/run/4242"
words=$(command_for SUDO_USER=alice DISPLAY=:7)
grep -q "XDG_RUNTIME_DIR\|DBUS_SESSION_BUS_ADDRESS" <<<"$words" && fail "a missing runtime folder was passed on: $words"
mkdir "$work/run/4242"

# sudo -E kept alice's own runtime folder: it stays, and so does her bus address.
if [ "$(/usr/bin/id -u)" -eq 0 ]; then
  mkdir "$work/alice-runtime"
  chown 4242 "$work/alice-runtime"
  words=$(command_for SUDO_USER=alice DISPLAY=:7 XDG_RUNTIME_DIR="$work/alice-runtime" \
    DBUS_SESSION_BUS_ADDRESS=unix:path=/tmp/alice-bus)
  has_word "$words" "XDG_RUNTIME_DIR=$work/alice-runtime" || fail "alice's own runtime folder was dropped: $words"
  has_word "$words" "DBUS_SESSION_BUS_ADDRESS=unix:path=/tmp/alice-bus" || fail "alice's own bus was dropped: $words"
fi

# The program itself starts through sudo with the session's variables and its arguments.
cat >"$work/program" <<'FAKE'
#!/bin/sh
echo "args=$*"
echo "DISPLAY=$DISPLAY"
echo "XDG_RUNTIME_DIR=$XDG_RUNTIME_DIR"
FAKE
chmod +x "$work/program"
output=$(env -i PATH="$work/bin:$PATH" SUDO_LOG="$SUDO_LOG" SUDO_USER=alice DISPLAY=:7 bash -c '
  set -euo pipefail
  . "$1/scripts/desktop-user.sh"
  desktop_user_command "$2"
  desktop_user_can_run "$3"
  "${as_desktop_user[@]}" "$3" --dry-run=x' - "$root" "$work/run" "$work/program")
[ "$output" = "$(printf 'args=--dry-run=x\nDISPLAY=:7\nXDG_RUNTIME_DIR=%s' "$work/run/4242")" ] ||
  fail "the program saw: $output"
grep -q "^-u alice -- test -x $work/program$" "$SUDO_LOG" || fail "alice's access to the program was not checked"

# A program alice cannot run is refused with a message.
set +e
message=$(env -i PATH="$work/bin:$PATH" SUDO_LOG="$SUDO_LOG" SUDO_USER=alice DISPLAY=:7 bash -c '
  set -euo pipefail
  . "$1/scripts/desktop-user.sh"
  desktop_user_command "$2"
  desktop_user_can_run "$3"' - "$root" "$work/run" "$work/missing" 2>&1)
code=$?
set -e
[ "$code" -ne 0 ] || fail "a program alice cannot run was accepted"
grep -q "alice cannot run $work/missing" <<<"$message" || fail "refusal said: $message"

[ "$failures" -eq 0 ] && echo "setup-and-run user switch: all checks passed"
exit "$failures"
