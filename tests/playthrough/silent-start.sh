#!/usr/bin/env bash
# Starts the real game where no sound device can be opened, and waits for its log to say so.
# Usage: silent-start.sh PATH/TO/qingya
set -euo pipefail

program=$1
XDG_DATA_HOME=$(mktemp -d)
# No back end of this name exists, so the default device cannot be opened.
export XDG_DATA_HOME XDG_RUNTIME_DIR=$XDG_DATA_HOME QT_QPA_PLATFORM=offscreen ALSOFT_DRIVERS=none
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
log=$XDG_DATA_HOME/qingya/qingya.log
game=
trap '[ -z "$game" ] || kill -KILL "$game"; rm -rf "$XDG_DATA_HOME"' EXIT

"$program" &
game=$!
deadline=$((SECONDS + 60))
until grep -qs 'the game runs silent' "$log"; do
    kill -0 "$game" 2>/dev/null || { echo "The game has died." >&2; exit 1; }
    ((SECONDS < deadline)) || { echo "The log never said that the game runs silent." >&2; exit 1; }
    sleep 0.2
done
# The line is written before the game has set up its quitting, so how it ends here says nothing.
kill -TERM "$game"
wait "$game" || true
game=
