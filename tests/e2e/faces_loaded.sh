#!/usr/bin/env bash
# Start-up loads one face, the one the windows are drawn in: a face that the description names
# but the machine lacks is swapped before any text is laid out, so the face that fontconfig
# would have answered with in its place is never read.
. "$(dirname "$0")/lib.sh"
program=$1
trace=$(mktemp)

start_display
start_program strace -f -qq -e trace=openat -e signal=none -o "$trace" "$program"
sleep 0.5
faces=$(grep -oE '"[^"]+\.(ttf|otf|pfb|pfa|t1|ttc)"' "$trace" | tr -d '"' | xargs -rn1 basename | sort -u \
    | paste -sd ' ')
expect_equal "font files read" "$faces" "LiberationSans-Regular.ttf"
keys Escape
expect_exit_zero
rm -f "$trace"
echo "faces loaded: 1 passed, 0 failed"
