#!/bin/bash
# However a run without --data-dir ends, by its script, a signal or a crash, it leaves no folder behind; with
# --data-dir it makes none.
set -u
playtest=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export TMPDIR=$work/tmp
mkdir "$TMPDIR" "$work/data"
failed=0
passed=0

check() {
    local left
    left=$(ls -A "$TMPDIR")
    if [ -z "$left" ]; then
        passed=$((passed + 1))
    else
        echo "after $1: $left is left"
        failed=$((failed + 1))
        rm -rf "${TMPDIR:?}"/*
    fi
}

# Started on a script that never comes, then ended from outside: the player by a signal, or its game by a crash.
stopped() {
    local signal=$1 whom=$2 game=""
    mkfifo "$work/script"
    "$playtest" - <"$work/script" &
    local pid=$!
    exec 3>"$work/script"
    rm "$work/script"
    for _ in $(seq 300); do
        [ -n "$(ls -A "$TMPDIR")" ] && game=$(pgrep -P "$pid" || echo "$pid") && break
        sleep 0.1
    done
    if [ "$whom" = player ]; then kill "-$signal" "$pid"; else kill "-$signal" "$game"; fi
    wait "$pid"
    local status=$?
    exec 3>&-
    # A sanitizer's report of the crash ends the run by an exit code instead.
    if [ "$status" -eq 0 ]; then
        echo "after $signal to the $whom the run reported success"
        failed=$((failed + 1))
    fi
    check "$signal to the $whom"
}

stopped TERM player
stopped HUP player
stopped SEGV game
stopped KILL game

echo "wait 1" | "$playtest" - >/dev/null
check "a script that ends"
echo "wait 1" | "$playtest" --data-dir "$work/data" - >/dev/null
check "a run with --data-dir"

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
