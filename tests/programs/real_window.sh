#!/usr/bin/env bash
# real_window.sh GAME: a new player's first minute, with a real window, mouse and keyboard.
source "$(dirname "$0")/helpers.sh"
game=$1
export LSAN_OPTIONS=suppressions=$(dirname "$0")/leaks.supp

# The server picks a free display, and writes its number when it is ready.
Xvfb -displayfd 3 -screen 0 1400x800x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
eventually test -s "$work/display"
export DISPLAY=:$(<"$work/display") SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=none-at-all

"$game" --data "$work/data" --language en >"$work/game.log" 2>&1 &
player=$!

is_over() { ! kill -0 "$player" 2>/dev/null; }
logged() {
    if is_over; then fail "the game ended before it logged: $1"; fi
    grep -qF -- "$1" "$work/game.log"
}
# In the game's own points, whose y runs upwards.
click() { xdotool mousemove --window "$window" "$1" $((640 - $2)) click 1; }
click_until() { click "$1" "$2" && logged "$3"; }

eventually logged "transOk = 2"
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Kestrune$') || fail "no window named Kestrune"

eventually click_until 640 355 "sign_up"  # "Read the terms", once the logo has gone.
click 1211 600                            # Closes them.
click 640 285                             # Continue.
click 640 314                             # As a guest.
# Hidden, the game rests in the background; shown again, it draws and takes clicks as before.
xdotool windowunmap --sync "$window"
sleep 1
xdotool windowmap --sync "$window"
eventually logged "gi_Story = 1 "
eventually click_until 640 100 "gi_Story = 2 "

ends_with 1 "already running on $work/data" "$game" --data "$work/data"

# Full screen fills the display even with no window manager to see to it, and gives the window its size back.
has_size() { xdotool getwindowgeometry "$window" | grep -qF "Geometry: $1"; }
xdotool windowfocus --sync "$window" key F11
eventually has_size 1400x800
xdotool windowfocus --sync "$window" key F11
eventually has_size 1280x640

xdotool windowfocus --sync "$window" key Escape
eventually is_over
wait "$player" || fail "the game ended with $?"
