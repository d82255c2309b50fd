#!/usr/bin/env bash
# The typical conversion under valgrind's leak checker, closed with Escape: no block of the
# program's own may be lost. The toolkit's own is suppressed, each by name.
. "$(dirname "$0")/lib.sh"
program=$1
suppressions=$2

logs=$(mktemp -d)
# No session bus at all: without this, libdbus starts one for the display through dbus-launch,
# where dbus-x11 is installed, and Qt's bus thread may still hold a reply at exit.
export DBUS_SESSION_BUS_ADDRESS=disabled:
start_display
start_program valgrind --leak-check=full --errors-for-leak-kinds=definite,indirect \
    --show-leak-kinds=definite,indirect --error-exitcode=3 --suppressions="$suppressions" \
    --log-file="$logs/valgrind.%p.log" "$program"
type_text 7
keys Return
type_text 45
keys Return Return
keys Escape
# Valgrind's leak check takes its time after the program's end.
wait_until 60 program_ended || fail "the program did not end under valgrind"
code=0
wait "$PROGRAM_PID" || code=$?
PROGRAM_PID=
if [ "$code" -ne 0 ]; then
    cat "$logs"/valgrind.*.log >&2
    fail "valgrind exit code $code"
fi
rm -rf "$logs"
echo "leak check: 1 passed, 0 failed"
