#!/usr/bin/env bash
# GNOME's settings followed while the program runs, as GTK programs follow them, with the
# desktop's settings served by the settings portal from a private keyfile: a portal that never
# answers does not hold the window back; started before the portal, the program does not start
# it, and takes the dark style once it starts; then a new interface font and GNOME's dark style
# switch reach it without a restart, the same signal from another program does not, and its text
# scaling leaves the windows to Qt.
. "$(dirname "$0")/lib.sh"
program=$1

start_display
use_gnome_settings <<'KEYS'
font-name='DejaVu Sans 9'
color-scheme='prefer-dark'
KEYS
start_accessibility

portal_running() {
    gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
        --method org.freedesktop.DBus.NameHasOwner org.freedesktop.portal.Desktop \
        | grep -q true && echo true || echo false
}

portal_gone() {
    [ "$(portal_running)" = false ]
}

# A portal that takes the name and never answers holds the window back no longer than the
# program's own quarter of a second for the answer: D-Bus's default would be 25 s.
silent_log=$XDG_RUNTIME_DIR/silent-portal.log
/usr/bin/python3 "$(dirname "$0")/silent_portal.py" >"$silent_log" 2>&1 &
silent_portal=$!
wait_until 10 grep -q ready "$silent_log" || fail "the silent portal did not start"
started=$EPOCHREALTIME
start_program "$program"
waited=$(awk -v from="${started/,/.}" -v to="${EPOCHREALTIME/,/.}" 'BEGIN { printf "%.1f", to - from }')
awk -v waited="$waited" -v limit="$(patient 10)" 'BEGIN { exit !(waited < limit) }' \
    || fail "a silent portal held the window back $waited s"
keys Escape
expect_exit_zero
kill "$silent_portal"
wait "$silent_portal" 2>/dev/null || true
wait_until 10 portal_gone || fail "the silent portal did not go"

portal_running_now() {
    [ "$(portal_running)" = true ]
}

start_program "$program"
# The program asks a portal that runs; it does not start one. A portal started at the program's
# start takes its name a second or more after the window is up on a busy machine.
! wait_until 3 portal_running_now || fail "the program started the portal"

button_is() {
    [ "$(button_dark)" = "$1" ]
}

# The size of the hours field's context menu, which is drawn in the interface font.
context_menu_size() {
    xdotool mousemove --window "$WINDOW" 100 62 click 3
    wait_until 5 popup_shown || fail "the field's context menu did not open"
    popup_size
    keys Escape
}

expect_equal "button face dark before the portal runs" "$(button_dark)" 0
# Started by the first program that asks for it, as in a session where it is not running yet.
gdbus call --session --timeout 20 --dest org.freedesktop.portal.Desktop \
    --object-path /org/freedesktop/portal/desktop \
    --method org.freedesktop.portal.Settings.Read org.gnome.desktop.interface color-scheme \
    >/dev/null 2>&1 || fail "the settings portal does not answer"
wait_until 2 button_is 1 || fail "the dark style did not arrive when the portal started"

small=$(context_menu_size)
gsettings set org.gnome.desktop.interface font-name 'DejaVu Serif 20'
# The new font is in use once the menu it draws is larger.
larger() {
    local size
    size=$(context_menu_size)
    [ "${size%x*}" -gt "${small%x*}" ] && [ "${size#*x}" -gt "${small#*x}" ]
}
wait_until 2 larger || fail "the new interface font did not arrive: menu $small, then $(context_menu_size)"
# The portal's late answer is kept: a change of another setting leaves its dark style.
expect_equal "button face dark after the font changed" "$(button_dark)" 1
gsettings set org.gnome.desktop.interface color-scheme default
wait_until 2 button_is 0 || fail "the switch back to the light style did not arrive"

# Only the portal tells of changes: the same signal from another program on the bus is not taken.
gdbus emit --session --object-path /org/freedesktop/portal/desktop \
    --signal org.freedesktop.portal.Settings.SettingChanged \
    "'org.gnome.desktop.interface'" "'color-scheme'" "<'prefer-dark'>" \
    || fail "another program's signal could not be sent"
! wait_until 2 button_is 1 || fail "another program's signal changed the style"

# On X11 the text scaling factor reaches Qt as the font DPI, which scales the windows itself: the
# program does not scale them again.
gsettings set org.gnome.desktop.interface text-scaling-factor 2.0
sleep 1
expect_equal "main window size" "$(xwininfo -id "$WINDOW" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }')" \
    336x188

# Nothing else changed: the field still takes keys, and converts.
type_text 7
keys Return
expect_equal "decimal hours" "$(copy_field_after_tab)" "      7.000"
keys Escape
expect_exit_zero
echo "GNOME settings live: the look when the portal starts, dark style and font switched"
