#!/usr/bin/env bash
# A waiting program costs nothing: with the hours field focused and the accessibility bus up,
# after 12 s without input the caret stays lit and the program makes no poll in the next 5 s;
# the next key brings the blinking back.
. "$(dirname "$0")/lib.sh"
program=$1

start_display
start_accessibility
start_program "$program"

sleep 12
expect_equal "polls in 5 s after 12 s idle" "$(polls_during 5)" 0
for _ in 1 2 3 4; do
    expect_equal "caret shown while the program waits" "$(caret_lit)" 1
    sleep 0.3
done

keys 5
after=$(polls_during 2)
[ "$after" -gt 0 ] || fail "the caret did not blink again after a key"

keys Escape
expect_exit_zero
echo "idle: no poll while waiting, blinking back after a key"
