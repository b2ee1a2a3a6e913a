#!/usr/bin/env bash
# Starts the real game on the current X display, clicks into a new life, kills it, and continues that life,
# once after a quit and once after its window was destroyed.
# Usage: xvfb-run -a -s "-screen 0 600x1200x24 -noreset" real-window.sh PATH/TO/qingya
# Without -noreset the server starts over once the killed game, its last client, is gone, and the game
# started next may find no display, or windows that have gone.
set -euo pipefail

program=$1
XDG_DATA_HOME=$(mktemp -d)
export XDG_DATA_HOME XDG_RUNTIME_DIR=$XDG_DATA_HOME QT_QPA_PLATFORM=xcb ALSOFT_DRIVERS=null
# The GL driver is unloaded before a sanitized build's leak check runs, so what the driver keeps has no name
# that a suppression could match. The offscreen runs check the game's own memory.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
data=$XDG_DATA_HOME/qingya
life=$data/UserData/GlobalStorageSaveData
game=
trap '[ -z "$game" ] || kill -KILL "$game"; rm -rf "$XDG_DATA_HOME"' EXIT

# Places in the window, which is 540 x 1080 on a display of that size. On the screens before and
# after its own, none of them leads astray.
agree="372 885" visitor="380 960" enter="180 889" skip="430 46" forward="390 1023" confirm="358 621"
option="270 828" guide="270 800" next_year="432 1020"

fail() {
    echo "$*" >&2
    exit 1
}

# A window that closes while the search goes through the display's windows fails the search, so it goes on
# searching until the game's window shows.
launch() {
    local deadline=$((SECONDS + 60))
    "$program" &
    game=$!
    until window=$(xdotool search --onlyvisible --pid "$game" 2>/dev/null | head -n 1) && [ -n "$window" ]; do
        kill -0 "$game" || fail "The game has died."
        ((SECONDS < deadline)) || fail "No window has opened."
        sleep 0.2
    done
}

# click_until CONDITION PLACE...: goes round the places. What the game has saved tells how far it has got.
click_until() {
    local condition=$1 deadline=$((SECONDS + 180)) place
    shift
    while true; do
        for place; do
            eval "$condition" && return
            kill -0 "$game" || fail "The game has died."
            ((SECONDS < deadline)) || fail "Never reached: $condition"
            xdotool mousemove --window "$window" $place click 1 sleep 0.2
        done
    done
}

launch
click_until 'grep -qs Velk.Login $data/preferences.json' "$agree" "$visitor"
click_until '[ -f $life ]' "$enter" "$skip" "$forward" "$confirm"
kill -KILL "$game"
wait "$game" || true
cp "$life" "$XDG_DATA_HOME/first-year"

# None of these places could create a character, so the next save is the same life's second year.
launch
click_until '! cmp -s $life $XDG_DATA_HOME/first-year' "$enter" "$option" "$guide" "$next_year" "$confirm"
kill -TERM "$game"
wait "$game" || fail "The game did not quit cleanly."
game=
cmp "$data/UserData/_Backup_GlobalStorageSaveData" "$XDG_DATA_HOME/first-year"
cp "$life" "$XDG_DATA_HOME/second-year"

# A window manager may destroy the window rather than ask it to close. The game then quits as on a close.
launch
click_until '! cmp -s $life $XDG_DATA_HOME/second-year' "$enter" "$option" "$guide" "$next_year" "$confirm"
xdotool windowclose "$window"
deadline=$((SECONDS + 20))
while kill -0 "$game" 2>/dev/null; do
    ((SECONDS < deadline)) || fail "The game went on without its window."
    sleep 0.2
done
wait "$game" || fail "The game did not quit cleanly without its window."
game=
cmp "$data/UserData/_Backup_GlobalStorageSaveData" "$XDG_DATA_HOME/second-year"
if grep -sE '^\S+ \S+ (error|exception) ' "$data/qingya.log"; then
    fail "The game has logged errors."
fi
