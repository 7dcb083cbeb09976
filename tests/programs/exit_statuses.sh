#!/usr/bin/env bash
# exit_statuses.sh GAME DRIVER: how the two programs end, and what they say then.
source "$(dirname "$0")/helpers.sh"
game=$1
driver=$2
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER XDG_RUNTIME_DIR
cd "$work"

ends_with 0 "--player-id" "$game" --help
ends_with 1 "Usage" "$game" --no-such-option
ends_with 1 "no display" "$game" --data data

mkdir scripts
echo 'flag STORY 41' >scripts/first.drive
printf '# A comment\ninclude inner.drive\n' >scripts/outer.drive
printf 'launch\nexpect flag STORY == 0\n' >scripts/inner.drive
ends_with 1 "scripts/inner.drive:2: expected flag STORY == 0, found 41" "$driver" scripts/{first,outer}.drive
ends_with 2 "absent.drive cannot be read" "$driver" absent.drive
ends_with 2 "<stdin>:1: expected a number" "$driver" <<<'tap 1 up'

# Only a named data folder outlasts the run.
"$driver" --data data scripts/first.drive
ends_with 0 41 "$driver" --data data <<<'print flag STORY'
"$driver" <<<'expect flag STORY == 0'

# Two runs of one script say the same, and a screenshot in one of them makes no difference.
run() { printf 'launch\nwait 3\n%s\nmonkey 25\nprint texts\nprint flag MoUfCvZrT\n' "$1" | "$driver" 2>&1; }
[[ $(run '') == "$(run 'shot new/folder/terms.png')" ]] || fail "two runs of one script differ"
[[ -s new/folder/terms.png ]] || fail "there is no screenshot"
