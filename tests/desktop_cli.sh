#!/usr/bin/env bash
# The bloom program as a user meets it on the command line: --help and
# --version, bad options and values refused by name, no guessing of a data
# directory without HOME, diagnostics in the log file and not on the
# terminal, and scripted or monkey runs that stop on SIGTERM and SIGINT.
#   desktop_cli.sh BLOOM_BINARY
set -uo pipefail
bloom="$(realpath "$1")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# --help and --version: standard output, status 0.
out="$("$bloom" --help 2>"$work/err")"; status=$?
[ $status -eq 0 ] || fail "--help exits $status"
for option in --size --headless --data --lang --seed --script --shots --monkey --verbose --version; do
  grep -q -- "$option" <<<"$out" || fail "--help does not list $option"
done
[ -s "$work/err" ] && fail "--help writes to standard error"
"$bloom" --version | grep -q '^bloom ' || fail "--version"

# Bad words: status 2 and a message naming the word.
while IFS='|' read -r args named; do
  # shellcheck disable=SC2086
  "$bloom" $args >/dev/null 2>"$work/err"; status=$?
  [ $status -eq 2 ] || fail "bloom $args exits $status, not 2"
  grep -qF -- "$named" "$work/err" || fail "bloom $args: the message does not name $named: $(cat "$work/err")"
done <<LIST
--colour pink|--colour
--size 200x300|200x300
--size 768x9000|768x9000
--size big|big
--seed seven|seven
--monkey 0|0
--script $work|is a directory
--lang ../es|../es
--lang nl --headless --monkey 1 --data $work/nl|no texts in "nl"
LIST

# A control character in a word of the command line (an escape sequence in
# a file name, say) is shown escaped, never sent raw to the terminal.
esc=$(printf '\033')
printf 'wait 0.1\n' >"$work/short.script"
: >"$work/occupied"  # a file where the data folder's parent should be
while IFS='|' read -r option value; do
  shown="${value//$esc/\\x1b}"
  more=(--script "$work/short.script")
  [ "$option" = --script ] && more=()
  "$bloom" --headless "$option" "$value" "${more[@]}" >/dev/null 2>"$work/err"
  grep -qF -- "$shown" "$work/err" || fail "bloom $option: the word is not shown escaped: $(cat -v "$work/err")"
  grep -q "$esc" "$work/err" && fail "bloom $option: a raw escape character reached the terminal: $(cat -v "$work/err")"
done <<LIST
--script|$work/no${esc}[2Jsuch.script
--size|${esc}[2J768x1024
--data|$work/occupied/data${esc}]0;x
LIST

# With neither HOME nor XDG_DATA_HOME the game says so and writes nothing where it stands.
mkdir -p "$work/here"
printf 'wait 0.5\nexpect scene HelloWorld\n' >"$work/title.script"
(cd "$work/here" && env -i PATH="$PATH" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ASAN_OPTIONS="${ASAN_OPTIONS:-}" \
   "$bloom" --headless --script "$work/title.script" 2>"$work/err"); status=$?
[ $status -eq 0 ] || fail "without HOME the script exits $status: $(cat "$work/err")"
grep -q "no place to keep progress" "$work/err" || fail "without HOME nothing says progress is not kept"
[ -z "$(ls -A "$work/here")" ] && : || fail "without HOME files appeared in the current folder: $(ls -A "$work/here")"

# The screens' chatter (touch points, panel tags) is kept only with --verbose:
# then it goes to the log and to the terminal. Each run on a fresh data
# directory (the sound switch it turns off is remembered).
printf 'wait 2.5\ntap 384 70\nexpect var MUSIC 0\n' >"$work/play.script"  # the title's sound button
"$bloom" --headless --data "$work/data" --script "$work/play.script" 2>"$work/err" || fail "play script: $(cat "$work/err")"
grep -q 'x==>' "$work/data/bloom.log" && fail "the touch point is in the log file without --verbose"
grep -q 'x==>' "$work/err" && fail "the touch point reached standard error without --verbose"
"$bloom" --headless --verbose --data "$work/verbose-data" --script "$work/play.script" 2>"$work/err" ||
  fail "verbose play script: $(cat "$work/err")"
grep -q 'x==>' "$work/err" || fail "--verbose does not show the touch point"
grep -q 'x==>' "$work/verbose-data/bloom.log" || fail "--verbose does not keep the touch point in the log file"

# Under a script the host is only recorded: no page opens, no question is
# asked, the back key of the title does not end the run.
mkdir -p "$work/bin" "$work/host/data"
printf '#!/bin/sh\ntouch "%s/opened"\n' "$work" >"$work/bin/xdg-open"
chmod +x "$work/bin/xdg-open"
printf 'more_games_url=https://example.org/\nrate_url=https://example.org/\n' >"$work/host/data/settings.ini"
cat >"$work/host.script" <<'SCRIPT'
wait 2.5
tap 70 70
tap 700 70
back
wait 0.5
expect scene HelloWorld
expect host OpenMoreGame 1
expect host openRateGame 1
expect host BackButtonClicked 1
SCRIPT
PATH="$work/bin:$PATH" HOME="$work/host" "$bloom" --headless --data "$work/host/data" --script "$work/host.script" \
  2>"$work/err" || fail "host script: $(cat "$work/err")"
[ -e "$work/opened" ] && fail "a scripted run opened a page"
[ -z "$(ls -A "$work/host" | grep -v '^data$')" ] || fail "a scripted run wrote outside its data directory: $(ls -A "$work/host")"

# A long scripted or monkey run ends at once on a signal, with the signal's status.
stop_by() {  # stop_by SIGNAL STATUS ARGS...
  local signal=$1 expected=$2 data="$work/run-$1"
  shift 2
  "$bloom" --headless --data "$data" "$@" 2>/dev/null &
  local pid=$!
  # Running once its saved game is on disk.
  for _ in $(seq 600); do
    { [ -s "$data/bloom-store.txt" ] || ! kill -0 "$pid" 2>/dev/null; } && break
    sleep 0.1
  done
  kill -"$signal" "$pid"
  wait "$pid"; local status=$?
  [ "$status" -eq "$expected" ] || fail "bloom $* stopped by $signal exits $status, not $expected"
}
printf 'wait 86400\n' >"$work/long.script"  # a day of game time
stop_by TERM 143 --script "$work/long.script"
stop_by INT 130 --monkey 100000000

[ $failures -eq 0 ] && echo "command line: all good"
exit $((failures > 0))
