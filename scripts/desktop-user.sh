# shellcheck shell=bash
# Sourced by setup-and-run.sh: how to start a program as the desktop user who ran sudo, in that
# user's session, rather than as root with root's tasks, settings and session.

# Sets the array `as_desktop_user` to the command words that run a program as SUDO_USER with that
# user's session environment, or to nothing when the program should run as whoever runs this
# script (not root, no SUDO_USER, or sudo to root from root). `runtime_base` is where the users'
# runtime folders lie (/run/user).
desktop_user_command() {
  local runtime_base=$1
  as_desktop_user=()
  local user=${SUDO_USER:-}
  if [ "$(id -u)" -ne 0 ] || [ -z "$user" ] || [ "$user" = root ]; then
    return 0
  fi
  local uid
  uid=$(id -u "$user") || {
    echo "setup-and-run: the user $user who ran sudo is unknown" >&2
    return 1
  }

  # sudo resets the environment, so what the program needs of the session is passed on: the
  # display and the desktop's identity as the caller has them, the language settings, and the
  # runtime folder and session bus of that user.
  local vars=() name
  for name in DISPLAY XAUTHORITY WAYLAND_DISPLAY XDG_CURRENT_DESKTOP XDG_SESSION_TYPE DESKTOP_SESSION \
    LANG LANGUAGE TZ $(compgen -e | grep '^LC_' || true); do
    [ -n "${!name:-}" ] && vars+=("$name=${!name}")
  done
  local runtime=$runtime_base/$uid bus=
  if [ -n "${XDG_RUNTIME_DIR:-}" ] && [ "$(stat -c %u "$XDG_RUNTIME_DIR" 2>/dev/null)" = "$uid" ]; then
    # sudo -E kept the user's own session: its bus goes with it.
    runtime=$XDG_RUNTIME_DIR
    bus=${DBUS_SESSION_BUS_ADDRESS:-}
  fi
  if [ -d "$runtime" ]; then
    vars+=("XDG_RUNTIME_DIR=$runtime" "DBUS_SESSION_BUS_ADDRESS=${bus:-unix:path=$runtime/bus}")
  fi
  as_desktop_user=(sudo -u "$user" -H -- env "${vars[@]}")
}

# Fails with a message when the desktop user cannot run `program` (a clone in a folder only root
# can read); nothing to check when the program runs as the caller.
desktop_user_can_run() {
  local program=$1
  [ -n "${as_desktop_user[*]}" ] || return 0
  sudo -u "$SUDO_USER" -- test -x "$program" && return 0
  echo "setup-and-run: $SUDO_USER cannot run $program; clone the repository where $SUDO_USER can read it" >&2
  return 1
}
