#!/usr/bin/env bash
# `quorvel task ...` end to end: each command against a running copy under --dry-run (the line in
# task.dat, the list, run giving the dry-run request), the same without a running copy, the
# bad-input table (nothing changed, non-zero exit), and the bash completion.
set -euo pipefail
quorvel=$(realpath "$1")
source "$(dirname "$0")/virtual_desktop.sh"
export LC_ALL=C.UTF-8
start_desktop

# task DATA WORDS...: runs one command, output in $work/out and $work/err, exit code in $status.
task() {
  local data=$1
  shift
  set +e
  "$quorvel" --data-dir "$data" task "$@" >"$work/out" 2>"$work/err"
  status=$?
  set -e
}
expect_ok() { [ "$status" -eq 0 ] || fail "$1: exit $status: $(cat "$work/err")"; }
expect_out() { [ "$(cat "$work/out")" = "$2" ] || fail "$1: printed '$(cat "$work/out")', not '$2'"; }
dat_line() { sed -n "${2}p" "$1/task.dat" | tr -d '\r'; }
dat_lines() { grep -c . "$1/task.dat" || true; }

# Each command once; `running` says whether a copy of the program runs on the folder.
exercise() {
  local data=$1 running=$2
  task "$data" add --time 23:59:50 --action program=/bin/echo --parameters hello --title Echo
  expect_ok "$running: add"
  [[ $(cat "$work/out") == "Added as task 1 at 23:59:50, next due "* ]] || fail "$running: add said '$(cat "$work/out")'"
  [ "$(dat_line "$data" 1)" = "23:59:50*Enabled*l1-EveryDay***********Run Program:/bin/echo | hello************Echo" ] ||
    fail "$running: stored '$(dat_line "$data" 1)'"
  task "$data" add --time 23:59:50 --once 2099-12-31 --action shutdown --countdown 0
  expect_ok "$running: second add"
  [[ $(cat "$work/out") == "Added as task 2 at 23:59:51, next due 2099-12-31." ]] || fail "$running: second add said '$(cat "$work/out")'"
  task "$data" list
  expect_ok "$running: list"
  [ "$(sed -n 2p "$work/out")" = "$(printf '2\t2099-12-31\tWaiting\t Waiting ---- Dec 31,  2099 ---- 23:59:51 ---- Shut down')" ] ||
    fail "$running: list printed '$(cat "$work/out")'"
  task "$data" disable 2
  expect_ok "$running: disable"
  [[ $(dat_line "$data" 2) == "23:59:51*Disabled*"* ]] || fail "$running: disable stored '$(dat_line "$data" 2)'"
  task "$data" enable 2
  expect_ok "$running: enable"
  [[ $(dat_line "$data" 2) == "23:59:51*Enabled*"* ]] || fail "$running: enable stored '$(dat_line "$data" 2)'"
  task "$data" remove 2
  expect_ok "$running: remove"
  [ "$(dat_lines "$data")" -eq 1 ] || fail "$running: remove left $(dat_lines "$data") lines"
}

# --- A running copy carries the commands out, and its list shows them.
live=$work/live
make_data "$live"
start_program "$quorvel" "$live" "$work/requests.log"
program=$started
listening() { compgen -G "$XDG_RUNTIME_DIR/Horalux-*" >/dev/null; }
eventually listening || fail "the program does not listen"
exercise "$live" "running"
task "$live" run 1
expect_ok "running: run"
expect_out "running: run" "Running task 1 (Waiting ---- Daily ---- 23:59:50 ---- Echo)."
ran() { [ "$(request_count "$work/requests.log" "StartProgram /bin/echo hello")" -eq 1 ]; }
eventually ran || fail "run gave no StartProgram request: $(cat "$work/requests.log")"
kill -0 "$program" 2>/dev/null || fail "the program ended"

# Two commands racing each other against the running copy: both land, nothing is lost.
"$quorvel" --data-dir "$live" task add --time 10:00 --action lock >"$work/race1" 2>&1 &
first=$!
"$quorvel" --data-dir "$live" task add --time 10:00 --action lock >"$work/race2" 2>&1 &
second=$!
wait "$first" || fail "racing add 1: $(cat "$work/race1")"
wait "$second" || fail "racing add 2: $(cat "$work/race2")"
[ "$(dat_lines "$live")" -eq 3 ] || fail "racing adds left $(dat_lines "$live") lines"
grep -q '^10:00:00\*' "$live/task.dat" && grep -q '^10:00:01\*' "$live/task.dat" ||
  fail "racing adds did not get unique times: $(cat "$live/task.dat")"
stop_program "$program"

# --- No running copy: the same commands on task.dat directly; run cannot fire.
cold=$work/cold
mkdir -p "$cold"
exercise "$cold" "not running"
task "$cold" run 1
[ "$status" -eq 1 ] || fail "run without a running copy ended with $status"
grep -q "start quorvel first" "$work/err" || fail "run without a running copy said '$(cat "$work/err")'"

# --- Bad input: a clear message, a non-zero exit, task.dat unchanged; with and without a copy.
bad_input() {
  local data=$1 before
  before=$(cat "$data/task.dat")
  while IFS='|' read -r words message; do
    eval "task \"\$data\" $words"
    [ "$status" -ne 0 ] || fail "'$words' was accepted"
    grep -qF -- "$message" "$work/err" || fail "'$words' said '$(cat "$work/err")', not '$message'"
    [ "$(cat "$data/task.dat")" = "$before" ] || fail "'$words' changed task.dat"
  done <<'TABLE'
add --time 22:00 --once 2027-02-30 --action shutdown|--once needs a date that exists
add --time 22:00 --annually 04-31 --action shutdown|--annually needs a month and day that exist
add --time 22:00 --action reboot|Unknown action 'reboot'
add --time 22:00 --action url='http://a/*b'|cannot hold "*"
add --time 22:00 --action message=$'two\nlines'|cannot hold "*" or a line break
add --time 22:00 --action shutdown --title $'a\nb'|The title cannot hold a line break
add --time 22:00 --action shutdown --action restart|cannot go into one task
add --time 22:00 --action program|needs a target
add --time 22:00 --daily --weekly mon --action lock|Choose one of
add --action lock|Name the start time with --time
add --time 25:61 --action lock|--time needs a time of day
remove 9|There is no task 9
enable x|is no task position
frobnicate|Unknown command 'frobnicate'
TABLE
}
bad_input "$cold"
start_program "$quorvel" "$cold" "$work/requests.log"
program=$started
eventually listening || fail "the program does not listen on the second folder"
bad_input "$cold"
stop_program "$program"

# --- Help for each command.
for command in add list remove run enable disable; do
  task "$cold" "$command" --help
  expect_ok "$command --help"
  grep -q "^Usage: quorvel \[--data-dir DIR\] task $command" "$work/out" || fail "$command --help printed '$(cat "$work/out")'"
done

# --- Bash completion, with the two helpers bash-completion would lend it.
completion=$(dirname "$0")/../../packaging/quorvel.bash-completion
complete_words() {
  bash -c '
    _init_completion() { words=("${COMP_WORDS[@]}"); cword=$COMP_CWORD; cur=${COMP_WORDS[COMP_CWORD]}; prev=${COMP_WORDS[COMP_CWORD-1]}; }
    _filedir() { :; }
    compopt() { :; }
    source "$1"; shift
    COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); _quorvel
    printf "%s\n" "${COMPREPLY[@]}"' _ "$completion" "$@" | tr '\n' ' '
}
[ "$(complete_words quorvel ta)" = "task " ] || fail "completion of 'ta': $(complete_words quorvel ta)"
[ "$(complete_words quorvel task re)" = "remove " ] || fail "completion of 'task re': $(complete_words quorvel task re)"
[ "$(complete_words quorvel --data-dir d task add --action sh)" = "shutdown " ] ||
  fail "completion of an action: $(complete_words quorvel --data-dir d task add --action sh)"
[[ "$(complete_words quorvel task add --we)" == "--weekly " ]] || fail "completion of an add option"

[ "$failures" -eq 0 ]
