#!/usr/bin/env bash
# kill_storm.sh DRIVER [KILLS]: kills the game at random moments of buying, summoning, fighting and restoring. After
# each kill the profile opens as it was left, and what was paid matches what was got.
source "$(dirname "$0")/helpers.sh"
driver=$(realpath "$1")
kills=${2:-24}
common=$(realpath "$(dirname "$0")/../play/common")
cd "$work"

# Each activity has a profile to start from, a long stretch of play and a sum that no purchase changes.
repeat() { for ((time = 0; time < $1; ++time)); do printf '%b' "$2"; done; }
summon='button ServantBuy 5\nbutton menuCallback 1002\nuntil 4 button ServantCallback 4446\nbutton ServantCallback 4446\n'
# A grade-B ticket for a unit, which goes to one of two inventories.
start_summon="include $common/lobby_profile.drive\nprofile DB_Ticket 5 100000\n"
play_summon="include $common/to_lobby.drive\nbutton menuCallback 900\nwait 0.5\n$(repeat 30 "$summon")"
# Five gems for an adamant.
start_buy="include $common/lobby_profile.drive\nprofile DB_CASH 0 10000000\n"
play_buy="include $common/to_lobby.drive\nbutton menuCallback 400\nwait 0.3\n"
# Each purchase lists its goods in a popup, which takes the touches until it is closed and has shrunk away.
buy='until 2 button ShopCallback 4009\nbutton ShopCallback 4009\nbutton menuCallback 1002\n'
buy+='until 2 button menuCallback 4447\nbutton menuCallback 4447\n'
play_buy+=$(repeat 200 "$buy")
# The summons after a save upload it again, so the restore brings back a game of the same sum.
start_restore="$start_summon""flag Guest 1\n"
options='back\nwait 0.5\nbutton menuCallback 600\nwait 0.5\n'
# The back key closes the save popup, and then the options beneath it.
round_trip="$options""button OptionCallback 1\nbutton OptionCallback 111\nuntil 10 key PopUpText72\nback\nback\nwait 0.5\n"
round_trip+="button menuCallback 900\nwait 0.5\n$summon$summon$options"
round_trip+="button OptionCallback 21\nuntil 10 key PopUpText85\nbutton OptionCallback 22\n"
round_trip+="until 10 log \"LOADING\"\ninclude $common/to_lobby.drive\nbutton menuCallback 900\nwait 0.5\n"
play_restore="include $common/to_lobby.drive\nbutton menuCallback 900\nwait 0.5\n$summon$(repeat 4 "$round_trip")"
# Floors on auto, straight from the launch: only the progress can be checked, which never goes back.
start_fight="include $common/../battle/common/strong_wren.drive\n"
play_fight="launch\nuntil 8 button duvezadSkill 0\nbutton autoModeOnOff 0\nwait 300\n"

units_and_tickets() {
    { echo 'print profile DB_Ticket 5'; for slot in {1..100}; do echo "print profile DB_Servant $slot
print profile DB_Artifact $slot"; done; } | "$driver" --data "$1" | awk 'NR == 1 || $1 != 0 { sum += NR == 1 ? $1 : 1 } END { print sum }'
}
sum_summon() { units_and_tickets "$1"; }
sum_restore() { units_and_tickets "$1"; }
sum_buy() { printf 'print profile DB_CASH 0\nprint profile DB_Adamant 0\n' | "$driver" --data "$1" | paste -sd' ' |
    awk '{ print $1 + 5 * $2 }'; }
sum_fight() { echo 'print profile DB_Stage 0' | "$driver" --data "$1"; }
# Few enough runs stay well inside the stock of tickets and the room of the inventories.
runs_per_folder=4
now_ms() { echo $(($(date +%s%N) / 1000000)); }

# The profile opens, from the file itself and with no word of damage.
opens() {
    "$driver" --data "$1" >"$work/open.log" 2>&1 <<<'launch
        wait 2
        expect not key SystemRestored
        expect not key SystemDamaged
        expect not scene none' || fail "the profile in $1 does not open after kill $kill"
}

declare -A started sums folders lengths landed
for ((kill = 1; kill <= kills; ++kill)); do
    activity=$(shuf -n 1 -e summon buy restore fight)
    play=play_$activity
    printf '%b' "${!play}" >"$work/$activity.drive"
    # A fresh folder is played once to the end, which gives the stretch of time that the kills fall in.
    if ((${started[$activity]:-0} % runs_per_folder == 0)); then
        folders[$activity]=$work/$activity-$kill
        start=start_$activity
        printf '%b' "${!start}" | "$driver" --data "${folders[$activity]}" >/dev/null 2>&1
        began=$(now_ms)
        "$driver" --data "${folders[$activity]}" "$work/$activity.drive" >"$work/played.log" 2>&1 ||
            fail "$activity does not play to its end"
        lengths[$activity]=$(($(now_ms) - began))
        sums[$activity]=$("sum_$activity" "${folders[$activity]}")
        started[$activity]=1
    fi
    started[$activity]=$((started[$activity] + 1))
    folder=${folders[$activity]}

    "$driver" --data "$folder" "$work/$activity.drive" >"$work/played.log" 2>&1 &
    sleep "$(awk -v ms="$(shuf -i 0-"${lengths[$activity]}" -n 1)" 'BEGIN { print ms / 1000 }')"
    if kill -9 $! 2>/dev/null; then landed[$activity]=$((${landed[$activity]:-0} + 1)); fi
    wait $! 2>/dev/null || true

    sum=$("sum_$activity" "$folder")
    if [[ $activity == fight ]]; then
        ((sum >= sums[fight])) || fail "the progress went back from ${sums[fight]} to $sum after kill $kill"
    else
        ((sum == sums[$activity])) || fail "$activity: the sum went from ${sums[$activity]} to $sum after kill $kill"
    fi
    opens "$folder"
    sums[$activity]=$("sum_$activity" "$folder")
done
echo "$kills kills; while the game ran:"
for activity in "${!landed[@]}"; do echo "  ${landed[$activity]} while $activity"; done
