#!/usr/bin/env bash
# The typical run with real key events: 7, Return, 45, Return, Return; then the author window
# through its menu and its K key; then Escape, with exit code 0. On the way, what a screen
# reader is told (the fields by their labels, every focus move and the field's text, caret and
# selection as read then, the author window as a modal dialog) and what the window manager is told (the author window belongs to the main window,
# and keeps its frame).
. "$(dirname "$0")/lib.sh"
program=$1
bell_watch=$2

start_display
start_accessibility
rings=$(mktemp)
# Ends with the display.
"$bell_watch" >"$rings" &
wait_until 10 grep -q watching "$rings" || fail "the bell could not be watched"
start_program "$program"
events=$(mktemp)
start_accessible_events "$events"

# At each focus move, what a screen reader reads of the field: its whole text, the caret where
# the next digit goes, and no selection (the character marked at the caret is not one).
expect_accessible focused "Hodiny|     |0|"
type_text 7
keys Return
expect_accessible focused "Minúty|     |0|"
# Results shown in another field are read after the field the focus came to, until its next key.
expect_accessible described "Minúty|prázdne, Hodiny v destinnom vyjadrení 7.000"
type_text 45
expect_accessible described "Minúty|"
keys Return
expect_accessible focused "Hodiny v destinnom vyjadrení|      7.750|0|"
keys Return
expect_accessible focused "Hodiny|    7|0|"
expect_accessible described "Hodiny|Minúty 45"
# The focus is back in the hours field, caret at its first position: a digit overwrites there.
type_text 9
expect_accessible focused "Hodiny|9   7|1|"
keys BackSpace
expect_accessible focused "Hodiny|    7|0|"
type_text 9
expect_accessible focused "Hodiny|9   7|1|"
# A refused key rings the bell once; the accepted ones before it rang nothing.
type_text x
expect_accessible focused "Hodiny|9   7|1|"
wait_until 5 test "$(grep -c bell "$rings")" -ge 1 || fail "the refused key rang no bell"
sleep 0.3
expect_equal "bells" "$(grep -c bell "$rings")" 1

keys shift+Tab
expect_equal "hours" "$(copy_field_after_tab)" "9   7"
# Entered by Tab, a field is selected whole, and is read so.
expect_accessible focused "Hodiny|9   7|5|0-5"
# A selection whose end alone moves is told as changed too.
mark_accessible_events "$events" "shift+Left"
keys shift+Left
expect_accessible focused "Hodiny|9   7|4|0-4"
wait_until 10 told_after_mark "$events" "shift+Left" object:text-selection-changed Hodiny \
    || fail "the selection's new end was not told"
expect_equal "minutes" "$(copy_field_after_tab)" "   45"
expect_equal "decimal hours" "$(copy_field_after_tab)" "      7.750"

expect_accessible fields "Hodiny|9   7|
Minúty|   45|
Hodiny v destinnom vyjadrení|      7.750|"

# Sharp at 2x and more: the window icon at 32, 64 and 128 pixels.
expect_equal "icon sizes" "$(xprop -id "$WINDOW" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' \
    | paste -sd ' ')" "Icon (32 x 32) Icon (64 x 64) Icon (128 x 128)"

keys alt+a
# Told apart when it fails: a menu that did not open, or one that a screen reader does not see.
wait_until 20 accessible_is menus "popup menu|Autor" \
    || fail "accessible menus: expected 'popup menu|Autor', got '$SEEN'; $(popup_shown \
        && echo "the menu is open on the screen" || echo "no menu is open on the screen")"
keys a
wait_for_author
# Opened, the author window is read whole, its addresses included, each line that ends a
# sentence with its stop: a screen reader reads the labels as one run of words.
expect_accessible reading "Pomôcka je voľne šíriteľná.
E-mail autora: autor@example.org.
Webová stránka autora: https://example.org.
Ak chcete za používanie programu zaplatiť
môžete tak urobiť na číslo účtu:
0000000000/0000, minimálna platba je 1 EUR.
Platba nie je obmedzená zhora."
expect_accessible windows "frame|Orvanix © autor|modeless|inactive
dialog|Autor © autor|modal|active"
expect_equal "author window's owner" "$(xprop -id "$AUTHOR" WM_TRANSIENT_FOR)" \
    "WM_TRANSIENT_FOR(WINDOW): window id # $(printf '0x%x' "$WINDOW")"
# Motif hints: functions and decorations offer resizing, minimising and maximising.
hints=$(xprop -id "$AUTHOR" _MOTIF_WM_HINTS | sed 's/.*= //')
IFS=', ' read -r _ functions decorations _ <<<"$hints"
[ $((functions & 0x1a)) -eq $((0x1a)) ] || [ $((functions & 1)) -eq 1 ] \
    || fail "the author window cannot be resized, minimised and maximised: $hints"
[ $((decorations & 0x64)) -eq $((0x64)) ] || [ $((decorations & 1)) -eq 1 ] \
    || fail "the author window has no minimise and maximise buttons: $hints"
keys k
expect_author_gone "K did not close the author window"

stop_accessible_events

# Each focus move is told as one: no caret or selection of the control that is about to get the
# focus goes before its focus event, or a screen reader takes that focus for nothing new and
# stays silent, or reads the selected value, and then again with the focus.
stale=$(awk -F'|' '$1 == "object:text-caret-moved" || $1 == "object:text-selection-changed" {
        caret[$3] = NR }
    $1 == "focus:" { if (caret[$3] > last) print NR ": " $3; last = NR }' "$events")
[ -z "$stale" ] || fail "a caret or selection event came before the focus of: $stale
$(cat "$events")"
# at-spi2-core names the button's role "push button" up to 2.46 and "button" from 2.56 on.
focus_moves=$(awk -F'|' '$1 == "focus:" && $2 ~ /^(text|push button|button)$/ { print $3 }' \
    "$events" | uniq | paste -sd '>')
# Three Returns, the read-back by Tab, the author window and back.
expect_equal "focus moves" "$focus_moves" "Minúty>Hodiny v destinnom vyjadrení>Hodiny>\
Koniec - ESC>Hodiny>Minúty>Hodiny v destinnom vyjadrení>Koniec>Hodiny v destinnom vyjadrení"
# The author window closed: after the main window is active again, its field is told last.
last_focus=$(grep -n '^focus:' "$events" | tail -n1 | cut -d: -f1)
last_activation=$(grep -n '^window:activate' "$events" | tail -n1 | cut -d: -f1)
[ "$last_focus" -gt "$last_activation" ] \
    || fail "the focus after the author window is not told after the main window's activation"
# Each edit is told as the characters it changed, removed (-) and inserted (+) at their offset,
# as a plain line edit tells them: a screen reader then speaks the typed or erased character,
# not the whole field. A digit overwrites the blank at the caret, BackSpace blanks the digit
# before it; the conversion back right-aligns the hours.
edits=$(awk -F'|' '$1 ~ /^object:text-changed/ && $3 == "Hodiny" {
    print ($1 ~ /delete/ ? "-" : "+") $4 "," $5 ":" $6 }' "$events" | paste -sd '>')
expect_equal "the hours field's edits told" "$edits" \
    "-0,1: >+0,1:7>-0,5:7    >+0,5:    7>-0,1: >+0,1:9>-0,1:9>+0,1: >-0,1: >+0,1:9"
rm -f "$events"

# The main window takes keys again, with the focus back in the decimal field.
keys Return
keys shift+Tab
expect_equal "hours after converting back" "$(copy_field_after_tab)" "    7"

keys Escape
expect_exit_zero
echo "typical run: 1 passed, 0 failed"
