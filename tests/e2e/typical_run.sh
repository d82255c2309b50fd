#!/usr/bin/env bash
# The typical run with real key events: 7, Return, 45, Return, Return; then the author window
# through its menu and its K key; then Escape, with exit code 0.
. "$(dirname "$0")/lib.sh"
program=$1

start_display
start_program "$program"

type_text 7
keys Return
type_text 45
keys Return Return
# The focus is back in the hours field, caret at its first position: a digit overwrites there.
type_text 9

keys shift+Tab
expect_equal "hours" "$(copy_field_after_tab)" "9   7"
expect_equal "minutes" "$(copy_field_after_tab)" "   45"
expect_equal "decimal hours" "$(copy_field_after_tab)" "      7.750"

keys alt+a a
timeout 10 xdotool search --sync --onlyvisible --name '^Autor ' >/dev/null \
    || fail "the author window did not appear"
keys k
sleep 0.3
if xdotool search --onlyvisible --name '^Autor ' >/dev/null; then
    fail "K did not close the author window"
fi

# The main window takes keys again, with the focus back in the decimal field.
keys Return
keys shift+Tab
expect_equal "hours after converting back" "$(copy_field_after_tab)" "    7"

keys Escape
expect_exit_zero
echo "typical run: 1 passed, 0 failed"
