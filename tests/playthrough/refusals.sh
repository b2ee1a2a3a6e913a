#!/usr/bin/env bash
# Starts the real game where it has to refuse: over a data folder that cannot be made, beside a copy that is
# running already, and from an install whose loader or catalog is damaged. Each time it must say why on the
# standard error stream and, on the current X display, in a window of its own that its button closes; with no
# display, on the standard error stream alone.
# Usage: xvfb-run -a -s "-screen 0 600x1200x24 -noreset" refusals.sh PATH/TO/qingya
set -euo pipefail

program=$1
scratch=$(mktemp -d)
export XDG_RUNTIME_DIR=$scratch QT_QPA_PLATFORM=xcb ALSOFT_DRIVERS=null
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
first= game=
trap 'for pid in $first $game; do kill -KILL "$pid" 2>/dev/null || true; done; rm -rf "$scratch"' EXIT

fail() {
    echo "$*" >&2
    exit 1
}

# window_of PID: the first visible window of the process, once there is one.
window_of() {
    local deadline=$((SECONDS + 60)) window
    until window=$(xdotool search --onlyvisible --pid "$1" 2>/dev/null | head -n 1) && [ -n "$window" ]; do
        kill -0 "$1" 2>/dev/null || fail "The game has ended without a window."
        ((SECONDS < deadline)) || fail "No window has opened."
        sleep 0.2
    done
    echo "$window"
}

# refused WORDS: the game started last says WORDS, shows its window until the button is clicked, and fails.
refused() {
    local window width height
    window=$(window_of "$game")
    eval "$(xdotool getwindowgeometry --shell "$window")"
    width=$WIDTH height=$HEIGHT
    ((width <= 640 && height <= 480)) || fail "The window is ${width}x$height, which is not small."
    sleep 1
    kill -0 "$game" || fail "The window went by itself."
    # The button is in the middle, 79 pixels above the bottom.
    xdotool mousemove --window "$window" $((width / 2)) $((height - 79)) click 1
    local status=0
    timeout 10 tail --pid="$game" -f /dev/null || fail "The button did not close the window."
    wait "$game" || status=$?
    game=
    ((status == 1)) || fail "The game ended with $status."
    grep -q "$1" "$scratch/said" || fail "The standard error stream lacks \"$1\": $(cat "$scratch/said")"
}

touch "$scratch/file"
XDG_DATA_HOME=$scratch/file "$program" 2>"$scratch/said" &
game=$!
refused "$scratch/file/qingya"

XDG_DATA_HOME=$scratch/data "$program" 2>/dev/null &
first=$!
window_of "$first" >/dev/null
XDG_DATA_HOME=$scratch/data "$program" 2>"$scratch/said" &
game=$!
refused "已经在运行"

status=0
XDG_DATA_HOME=$scratch/data timeout 20 env -u DISPLAY -u QT_QPA_PLATFORM "$program" 2>"$scratch/said" || status=$?
((status == 1)) || fail "Without a display the second copy ended with $status."
grep -q "已经在运行" "$scratch/said" || fail "Without a display nothing was said: $(cat "$scratch/said")"

# A copy of the game whose content is the built one, linked file by file, with FILE given BYTES of its own.
content=$(dirname "$(readlink -f "$program")")/content
install_with() {
    local copy=$scratch/install-$RANDOM
    mkdir -p "$copy"
    ln "$program" "$copy/qingya" 2>/dev/null || cp "$program" "$copy/qingya"
    cp -rs "$content" "$copy/content"
    rm "$copy/content/$1"
    printf '%s' "$2" >"$copy/content/$1"
    echo "$copy/qingya"
}

for damage in "screens/kit/View.qml|" "screens/loader/Loader.qml|" "catalog.json|$(sed '0,/{/s//[/' "$content/catalog.json")"; do
    file=${damage%%|*}
    XDG_DATA_HOME=$scratch/damaged "$(install_with "$file" "${damage#*|}")" 2>"$scratch/said" &
    game=$!
    refused "损坏的是 $file。"
done
