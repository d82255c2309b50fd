#!/usr/bin/env bash
# What a screen reader is told, and what it may ask. An empty field is described as empty. The
# field's context menu, opened by the Menu key, by Shift+F10 and by a right click, is among its
# parent's children, and closed by Escape or by a choice it gives the field back with its focus
# told. A notification shown holds its text as a label, which a screen reader flashes on the
# braille display. Then a hostile client calls every text, editable text, action and component
# method of every object with offsets, strings and points from the extremes: every call comes
# back within five seconds, the fields stay well-formed, and the program ends with code 0.
#   screen_reader.sh PROGRAM CALLS
. "$(dirname "$0")/lib.sh"
program=$1
calls=$2

start_display
start_accessibility
start_program "$program"
events=$(mktemp)
start_accessible_events "$events"

expect_accessible described "Hodiny|prázdne"
type_text 7
expect_accessible described "Hodiny|"

# Opens the context menu with KEYS, closes it with CLOSE, and expects the field's focus told
# after the menu closed.
menu_round() {
    local how=$1 close=$2
    if [ "$how" = click ]; then
        read -r x y <<<"$(accessible spot Hodiny)"
        xdotool mousemove "$x" "$y" click 3
    else
        keys "$how"
    fi
    wait_until 20 accessible_is menus "popup menu|Hodiny" \
        || fail "$how: the context menu is not among its parent's children: '$SEEN'"
    mark_accessible_events "$events" "$how $close"
    keys $close
    wait_until 10 told_after_mark "$events" "$how $close" focus: Hodiny \
        || fail "$how, $close: the field's focus was not told after the menu closed
$(sed -n "/^mark|$how $close\$/,\$p" "$events")"
}
menu_round Menu Escape
menu_round shift+F10 Escape
menu_round click Escape
# Kopírovať, then Vybrať všetko.
menu_round Menu "Down Return"
menu_round shift+F10 "Up Return"

# 100000 in the decimal field empties all three, and the focus stays: told as a notification.
keys Tab Tab
type_text 100000
keys Return
expect_accessible fields "Hodiny|     |
Minúty|     |
Hodiny v destinnom vyjadrení|       .   |"
wait_until 10 grep -q "^object:state-changed:showing|notification||Hodiny prázdne, Minúty \
prázdne, Hodiny v destinnom vyjadrení prázdne$" "$events" \
    || fail "the notification holds no label with its text
$(grep notification "$events")"
stop_accessible_events
rm -f "$events"

swept=$(/usr/bin/python3 "$(dirname "$0")/hostile_client.py" 1 "$calls") \
    || fail "the hostile client could not run: $swept"
expect_equal "hostile calls" "$(echo "$swept" | tail -n1)" "calls $calls, slow 0, lost 0"
kill -0 "$PROGRAM_PID" 2>/dev/null || fail "the program ended under the hostile calls"
# Each field well-formed: its length, and digits and blanks in their places.
accessible fields | grep -qvE '^Hodiny\|[0-9 ]{5}\|$|^Minúty\|[0-9 ]{5}\|$|^Hodiny v destinnom vyjadrení\|[0-9 ]{7}\.[0-9 ]{3}\|$' \
    && fail "a field is out of form: $(accessible fields)"
# The calls may have left menus open and the author window displayed: each closed as a user
# would, then a click in the hours field, and Escape ends the program.
for _ in $(seq 4); do
    xdotool windowfocus "$WINDOW" 2>/dev/null || true
    if accessible windows 2>/dev/null | grep -q '^dialog|'; then
        keys k
    elif [ -n "$(accessible menus 2>/dev/null)" ]; then
        keys Escape
    else
        break
    fi
    sleep 0.5
done
read -r x y <<<"$(accessible spot Hodiny)"
xdotool mousemove "$x" "$y" click 1
keys Escape
expect_exit_zero
echo "screen reader: 1 passed, 0 failed"
