#!/usr/bin/env bash
# A waiting program costs nothing: with the hours field focused and the accessibility bus up,
# after 12 s without input the caret stays lit and the program makes no poll in the next 5 s;
# the next key brings the blinking back. With GNOME's desktop variables as a second argument.
. "$(dirname "$0")/lib.sh"
program=$1

start_display
start_accessibility
start_program "$program"

# Counts the program's poll calls over the seconds given.
polls_during() {
    local out
    out=$(mktemp)
    timeout -s INT "$1" strace -f -c -e trace=poll,ppoll -p "$PROGRAM_PID" -o "$out" 2>/dev/null \
        || true
    sleep 0.2
    awk '$NF ~ /^p?poll$/ {n += $4} END {print n + 0}' "$out"
}

# The first position is shown selected, navy; the caret is a line through it in the inverse
# colour, yellow.
caret_lit() {
    local shot
    shot=$(mktemp --suffix=.png)
    import-im6.q16 -window "$WINDOW" -crop 95x22+59+53 "$shot"
    convert-im6.q16 "$shot" -fx 'r > 0.5 && g > 0.5 && b < 0.5' -format '%[fx:mean > 0]' info:
}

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
