# Shared by the end-to-end tests: a private Xvfb display, the program on it, and real X key
# events through XTEST.

set -euo pipefail

# Fails the test; under a Wayland compositor (start_compositor), with the end of its log.
fail() {
    echo "FAIL: $*" >&2
    if [ -n "${COMPOSITOR_LOG:-}" ]; then
        echo "The compositor's log ends:" >&2
        tail -n 20 "$COMPOSITOR_LOG" >&2
    fi
    exit 1
}

# Every wait here is a poll with a deadline in seconds, multiplied by ORVANIX_TEST_PATIENCE
# (default 1): a slow or busy machine raises it instead of the tests failing on it.
PATIENCE=${ORVANIX_TEST_PATIENCE:-1}
[[ $PATIENCE =~ ^[0-9]+([.][0-9]+)?$ ]] || fail "ORVANIX_TEST_PATIENCE is not a number: $PATIENCE"

# The seconds given, multiplied by the patience.
patient() {
    awk -v seconds="$1" -v patience="$PATIENCE" 'BEGIN { print seconds * patience }'
}

# Runs the command given every tenth of a second until it succeeds; returns 1 if it has not
# within SECONDS, multiplied by the patience.
wait_until() {
    local seconds=$1 deadline
    shift
    deadline=$(awk -v now="${EPOCHREALTIME/[.,]/}" -v seconds="$(patient "$seconds")" \
        'BEGIN { printf "%.0f", now + seconds * 1e6 }')
    until "$@"; do
        [ "${EPOCHREALTIME/[.,]/}" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}

# Starts Xvfb on a free display number, its screen 1280x1024 or the size given, and exports
# DISPLAY. The server does not reset when its last client leaves: a client that connected as the
# one before it left was dropped with the reset, and could not connect (21 in 640 starts of
# sixteen tests side by side, most on Debian 13; none with -noreset).
start_display() {
    local fd_file
    fd_file=$(mktemp)
    Xvfb -displayfd 1 -screen 0 "${1:-1280x1024}x24" -nolisten tcp -noreset >"$fd_file" \
        2>/dev/null &
    XVFB_PID=$!
    wait_until 20 test -s "$fd_file" || fail "Xvfb did not start"
    export DISPLAY=":$(head -n1 "$fd_file")"
    rm -f "$fd_file"
    trap stop_display EXIT
    # The server names its display before it is sure to take a client: a window manager started
    # at once once failed to connect. A client that gets an answer shows that it does.
    wait_until 20 xprop -root _NET_SUPPORTED >/dev/null 2>&1 || fail "Xvfb on $DISPLAY takes no client"
}

# Ends what the test started, the display last. A display server that is still going down
# could take the socket of the next test's server, which may have been given the same number.
stop_display() {
    kill ${PROGRAM_PID:-} ${WM_PID:-} ${COMPOSITOR_PID:-} ${SYSTEM_BUS_PID:-} 2>/dev/null || true
    # A compositor still there a moment later has hung.
    [ -z "${COMPOSITOR_PID:-}" ] || wait_until 2 compositor_ended || end_compositor
    kill "$XVFB_PID" 2>/dev/null || true
    wait "$XVFB_PID" 2>/dev/null || true
    [ -n "${PRIVATE_RUNTIME_DIR:-}" ] && rm -rf "$PRIVATE_RUNTIME_DIR"
    return 0
}

# Starts a window manager on the display (openbox, kwin or mutter; none for none) and waits
# until it manages windows. Its settings and its helpers' stay in a private folder.
start_window_manager() {
    export XDG_CONFIG_HOME=${XDG_CONFIG_HOME:-$(mktemp -d)}
    # Services that the window manager starts through the session bus need the display too.
    dbus-update-activation-environment DISPLAY XDG_CONFIG_HOME >/dev/null 2>&1 || true
    [ "$1" = none ] && return 0
    local log
    log=$(mktemp)
    case $1 in
    openbox) openbox >"$log" 2>&1 & ;;
    kwin) kwin_x11 --replace >"$log" 2>&1 & ;;
    mutter) mutter --x11 --replace >"$log" 2>&1 & ;;
    *) fail "no window manager named $1" ;;
    esac
    WM_PID=$!
    # A loaded machine may take many seconds to bring one up.
    wait_until 30 window_manager_up_or_ended
    window_manager_up || fail "$1 did not start: $(tail -n 20 "$log")"
    # It announces itself before it has taken over the screen.
    sleep 0.5
}

window_manager_up() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

window_manager_up_or_ended() {
    window_manager_up || ! kill -0 "$WM_PID" 2>/dev/null
}

# The window's frame on the screen, as LEFT TOP RIGHT BOTTOM (right and bottom exclusive).
frame_of() {
    local x y w h extents
    read -r x y w h < <(xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF}
        /Absolute upper-left Y/ {y=$NF} /Width:/ {w=$NF} /Height:/ {h=$NF}
        END {print x, y, w, h}')
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ' ')
    IFS=, read -r left right top bottom <<<"${extents:-0,0,0,0}"
    echo "$((x - left)) $((y - top)) $((x + w + right)) $((y + h + bottom))"
}

# The program's windows on screen whose title matches the pattern, a line each; fails if there is
# none. Told by their class from the frames that mutter 48 puts around each window, which carry
# the same titles.
program_windows() {
    local window found=1
    for window in $(xdotool search --onlyvisible --name "$1" 2>/dev/null); do
        if xprop -id "$window" WM_CLASS 2>/dev/null | grep -q '"Orvanix"$'; then
            echo "$window"
            found=0
        fi
    done
    return $found
}

# The first of the program's windows whose title matches the pattern, once there is one; fails if
# there is none within the seconds given, multiplied by the patience.
#   wait_for_program_window PATTERN SECONDS
wait_for_program_window() {
    wait_until "$2" program_windows "$1" >/dev/null && program_windows "$1" | head -n1
}

# Starts the program and waits for its main window to be mapped; sets PROGRAM_PID and WINDOW.
start_program() {
    "$@" &
    PROGRAM_PID=$!
    WINDOW=$(wait_for_program_window '^Orvanix' 30) || fail "the main window did not appear"
    xdotool windowfocus --sync "$WINDOW"
}

# Waits up to twenty seconds for the author window to be shown and sets AUTHOR to it; fails with
# the message given, or a plain one.
wait_for_author() {
    AUTHOR=$(wait_for_program_window '^Autor ' 20) || fail "${1:-the author window did not appear}"
}

author_shown() {
    program_windows '^Autor ' >/dev/null
}

# Waits up to twenty seconds for the author window to go; fails with the message given.
expect_author_gone() {
    wait_until 20 author_gone || fail "$1"
}

author_gone() {
    ! author_shown
}

# The size of the program's popup menu on screen, WIDTHxHEIGHT, if one is open: the program's
# window with the program's name alone for a title.
popup_size() {
    xwininfo -root -children | sed -n 's/.*"Orvanix": ("Orvanix" "Orvanix")  *\([0-9]*x[0-9]*\)+.*/\1/p'
}

popup_shown() {
    [ -n "$(popup_size)" ]
}

keys() {
    xdotool key --delay 40 "$@"
    sleep 0.15
}

type_text() {
    xdotool type --delay 40 "$1"
    sleep 0.15
}

# The text of the field that Tab enters next, read through the program's own copy command:
# a field entered by Tab selects all of it.
copy_field_after_tab() {
    keys Tab ctrl+c
    xclip -o -selection clipboard
}

# Waits for the program to end and fails unless it ended with code 0.
expect_exit_zero() {
    local code=0
    wait_until 20 program_ended || fail "the program did not end"
    wait "$PROGRAM_PID" || code=$?
    PROGRAM_PID=
    [ "$code" -eq 0 ] || fail "exit code $code"
}

program_ended() {
    ! kill -0 "$PROGRAM_PID" 2>/dev/null
}

expect_equal() {
    [ "$2" = "$3" ] || fail "$1: expected '$3', got '$2'"
}

# Counts the program's poll calls over the seconds given.
polls_during() {
    local out
    out=$(mktemp)
    timeout -s INT "$1" strace -f -c -e trace=poll,ppoll -p "$PROGRAM_PID" -o "$out" 2>/dev/null \
        || true
    sleep 0.2
    awk '$NF ~ /^p?poll$/ {n += $4} END {print n + 0}' "$out"
}

# ImageMagick by its own versioned names, 7 on Debian 13 and 6 on Debian 12: a plain `convert`
# on PATH may be another program.
im_convert() {
    if command -v magick-im7.q16 >/dev/null; then
        magick-im7.q16 "$@"
    else
        convert-im6.q16 "$@"
    fi
}

im_import() {
    if command -v import-im7.q16 >/dev/null; then
        import-im7.q16 "$@"
    else
        import-im6.q16 "$@"
    fi
}

# Prints 1 if the main window's hours field shows the caret at its first position, else 0;
# keeps the field's picture in the file given, if any. The position is shown selected, navy, and
# the caret is a line through it in the inverse colour, yellow.
caret_lit() {
    local shot=${1:-$(mktemp --suffix=.png)}
    im_import -window "$WINDOW" -crop 95x22+59+53 "$shot"
    im_convert "$shot" -fx 'r > 0.5 && g > 0.5 && b < 0.5' -format '%[fx:mean > 0]' info:
}

# GNOME's desktop variables, GNOME's interface settings in a private keyfile that the settings
# portal serves, as a GNOME session has them: the keyfile's lines for the interface come on
# standard input. The portal itself starts on the first question to it.
use_gnome_settings() {
    export XDG_CONFIG_HOME
    XDG_CONFIG_HOME=$(mktemp -d)
    mkdir -p "$XDG_CONFIG_HOME/glib-2.0/settings"
    { echo '[org/gnome/desktop/interface]'; cat; } >"$XDG_CONFIG_HOME/glib-2.0/settings/keyfile"
    export XDG_CURRENT_DESKTOP=GNOME GSETTINGS_BACKEND=keyfile
    unset QT_QPA_PLATFORMTHEME GTK_THEME
    dbus-update-activation-environment DISPLAY XDG_CURRENT_DESKTOP GSETTINGS_BACKEND \
        XDG_CONFIG_HOME XDG_RUNTIME_DIR >/dev/null 2>&1
}

# Prints 1 if the main window's button face, in its top left corner inside the frame, is the
# dark style's grey, else 0.
button_dark() {
    local shot
    shot=$(mktemp --suffix=.png)
    im_import -window "$WINDOW" "$shot"
    im_convert "$shot" -crop 3x3+139+157 -colorspace gray -format '%[fx:mean < 0.4]' info:
}

# What a screen reader sees (tests/e2e/accessible.py), through the accessibility bus of the
# session bus that the test runs under. Starts that bus before the program, which looks for it
# only as it starts.
start_accessibility() {
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus org.a11y.Bus.GetAddress \
        >/dev/null || fail "no accessibility bus"
}

accessible() {
    /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/accessible.py" "$@"
}

# Records in FILE what a screen reader follows the focus by (accessible.py events), from now
# until the run ends or stop_accessible_events; returns once the recording listens.
start_accessible_events() {
    # Appended to, so that marks written meanwhile stay in order.
    accessible events "$(patient 120)" >>"$1" 2>/dev/null &
    EVENTS_PID=$!
    wait_until 20 grep -q '^listening$' "$1" || fail "the accessibility events are not recorded"
    # The program hears of a new listener through the registry, not at once.
    sleep 0.5
}

# Writes a mark into the recording FILE: what follows it was told after this point.
#   mark_accessible_events FILE MARK
mark_accessible_events() {
    # What was told before has reached the recording.
    sleep 0.3
    echo "mark|$2" >>"$1"
}

# Whether the recording FILE holds an event of TYPE from the control NAME after MARK.
#   told_after_mark FILE MARK TYPE NAME
told_after_mark() {
    awk -F'|' -v mark="$2" -v type="$3" -v name="$4" '$1 == "mark" && $2 == mark { after = 1 }
        after && $1 == type && $3 == name { found = 1 } END { exit !found }' "$1"
}

stop_accessible_events() {
    sleep 0.5
    kill "$EVENTS_PID" 2>/dev/null || true
    wait "$EVENTS_PID" 2>/dev/null || true
}

# Waits up to twenty seconds for `accessible WHAT` to print EXPECTED.
expect_accessible() {
    wait_until 20 accessible_is "$1" "$2" || fail "accessible $1: expected '$2', got '$SEEN'"
}

accessible_is() {
    SEEN=$(accessible "$1" 2>/dev/null || true)
    [ "$SEEN" = "$2" ]
}

# Starts a Wayland compositor (weston, mutter, gnome-shell or kwin) as a window on the display, in a private
# runtime folder, and sets WAYLAND_SOCKET. Also sets where the main window is: MAIN_WINDOW_SPOT,
# a point of it that the author window leaves free, and CLOSE_MAIN_WINDOW, a command that sends
# it the compositor's close request (both empty where the compositor places windows at random).
# Where it places them by rules of its own, PLACED_BY_RULES says so, and locate_main_window finds
# the window once it is shown.
start_compositor() {
    XDG_RUNTIME_DIR=$(mktemp -d)
    chmod 700 "$XDG_RUNTIME_DIR"
    export XDG_RUNTIME_DIR
    PRIVATE_RUNTIME_DIR=$XDG_RUNTIME_DIR
    WAYLAND_SOCKET=orvanix-test-$$
    COMPOSITOR_LOG=$XDG_RUNTIME_DIR/compositor.log
    MAIN_WINDOW_SPOT=
    CLOSE_MAIN_WINDOW=
    PLACED_BY_RULES=
    case $1 in
    weston)
        # Without animations a window is shown at once.
        printf '[shell]\nanimation=none\nclose-animation=none\nstartup-animation=none\n' \
            >"$XDG_RUNTIME_DIR/weston.ini"
        weston --config="$XDG_RUNTIME_DIR/weston.ini" --backend=x11-backend.so --use-pixman \
            --shell=desktop-shell.so --socket="$WAYLAND_SOCKET" --width=800 --height=600 \
            >"$COMPOSITOR_LOG" 2>&1 &
        ;;
    mutter)
        mutter --nested --wayland --no-x11 --wayland-display="$WAYLAND_SOCKET" \
            >"$COMPOSITOR_LOG" 2>&1 &
        # Mutter 43 puts the main window near the top left and the author window to its right,
        # mutter 48 both in the middle, the author window over the main window but for its left
        # edge.
        PLACED_BY_RULES=yes
        CLOSE_MAIN_WINDOW=click_close_box
        ;;
    gnome-shell)
        # GNOME's shell asks the system bus for logins and accounts: a private bus stands in.
        dbus-daemon --session --address="unix:path=$XDG_RUNTIME_DIR/system-bus" --nofork \
            >/dev/null 2>&1 &
        SYSTEM_BUS_PID=$!
        export DBUS_SYSTEM_BUS_ADDRESS=unix:path=$XDG_RUNTIME_DIR/system-bus
        wait_until 20 test -S "$XDG_RUNTIME_DIR/system-bus" || fail "the stand-in system bus did not start"
        start_gnome_shell
        # Placed as under mutter 43, below the shell's top bar. Only the soak runs here: the spot
        # just keeps the pointer off the author window. A picture is no guide while the shell
        # may still show its overview.
        MAIN_WINDOW_SPOT="90 260"
        ;;
    kwin)
        export XDG_CONFIG_HOME=${XDG_CONFIG_HOME:-$(mktemp -d)}
        # The installed binary carries a file capability, which a sandbox may refuse to exec; a
        # copy has none. KWin takes its own platform plugin only under its own file name.
        local kwin=kwin_wayland
        if ! kwin_wayland --help >/dev/null 2>&1; then
            mkdir -p "$XDG_RUNTIME_DIR/kwin"
            cp "$(command -v kwin_wayland)" "$XDG_RUNTIME_DIR/kwin/kwin_wayland"
            kwin=$XDG_RUNTIME_DIR/kwin/kwin_wayland
        fi
        "$kwin" --x11-display "$DISPLAY" --socket "$WAYLAND_SOCKET" --width 1024 --height 768 \
            >"$COMPOSITOR_LOG" 2>&1 &
        # Both windows are centred, the author window over the main window but for its left
        # edge. KWin draws no title bar here: a script of its own closes the window.
        MAIN_WINDOW_SPOT="355 420"
        CLOSE_MAIN_WINDOW=kwin_close_main_window
        ;;
    *) fail "no compositor named $1" ;;
    esac
    COMPOSITOR_PID=$!
    wait_until 30 compositor_up_or_ended
    [ -S "$XDG_RUNTIME_DIR/$WAYLAND_SOCKET" ] || fail "$1 did not start"
    if [ "$1" = gnome-shell ]; then
        # GNOME's shell 43 now and then hangs as it starts: a process it forks to start a program
        # runs the shell's own code before it execs, and waits there for ever on a lock that
        # another thread of the shell held at the fork; the shell waits for it. Such a shell is
        # ended and started once more.
        if ! gnome_shell_started; then
            echo "gnome-shell hung as it started; started again" >&2
            end_compositor
            start_gnome_shell
            wait_until 30 compositor_up_or_ended
            gnome_shell_started || fail "gnome-shell did not start"
        fi
        # Left through the shell's own property, not a key the shell may not yet take.
        wait_until 20 overview_closed || fail "gnome-shell's overview did not close"
    fi
}

overview_closed() {
    local shell=(--session --dest org.gnome.Shell --object-path /org/gnome/Shell)
    gdbus call "${shell[@]}" --method org.freedesktop.DBus.Properties.Set \
        org.gnome.Shell OverviewActive '<false>' >/dev/null 2>&1 || return 1
    [ "$(gdbus call "${shell[@]}" --method org.freedesktop.DBus.Properties.Get \
        org.gnome.Shell OverviewActive 2>/dev/null)" = "(<false>,)" ]
}

# Where the compositor placed the main window, from a picture of the screen: its menu bar is the
# only yellow run there while the author window is closed. Sets MAIN_WINDOW_SPOT, a point on the
# form's left margin, which the author window leaves free, and CLOSE_BOX, the close box that Qt
# draws on the title bar above the bar's right end; fails if the bar is not seen within ten
# seconds.
locate_main_window() {
    wait_until 10 main_window_located || fail "the main window's menu bar is not on the screen"
}

main_window_located() {
    local shot bar
    shot=$(mktemp --suffix=.png)
    im_import -window root "$shot"
    bar=$(im_convert "$shot" -fill black +opaque '#ffff00' -fill white -opaque '#ffff00' \
        -format '%@' info:)
    rm -f "$shot"
    [[ $bar =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] && [ "${BASH_REMATCH[1]}" -gt 100 ] \
        || return 1
    local width=${BASH_REMATCH[1]} height=${BASH_REMATCH[2]} left=${BASH_REMATCH[3]}
    local top=${BASH_REMATCH[4]}
    MAIN_WINDOW_SPOT="$((left + 8)) $((top + 120))"
    # The middle of the hours field, below the menu bar.
    HOURS_FIELD_SPOT="$((left + 106)) $((top + height + 46))"
    CLOSE_BOX="$((left + width - 15)) $((top - 16))"
}

# Moves the pointer to X Y as a mouse does, by relative motion: a nested compositor does not
# hear of a pointer warped there (mutter 48 not at all, mutter 43 only as it comes in).
pointer_to() {
    local X Y SCREEN WINDOW
    eval "$(xdotool getmouselocation --shell)"
    xdotool mousemove_relative -- $(($1 - X)) $(($2 - Y))
}

click_close_box() {
    xdotool mousemove $CLOSE_BOX click 1
}

start_gnome_shell() {
    gnome-shell --nested --wayland --no-x11 --wayland-display="$WAYLAND_SOCKET" \
        >"$COMPOSITOR_LOG" 2>&1 &
    COMPOSITOR_PID=$!
}

# The shell starts in its overview, which a window shown then stays behind.
gnome_shell_started() {
    wait_until 30 grep -q "GNOME Shell started" "$COMPOSITOR_LOG"
}

# A compositor that hangs takes no notice of a polite end (GNOME's shell handles it in the loop
# that no longer runs), nor do the processes it forked and that have not become programs yet.
end_compositor() {
    [ -n "${COMPOSITOR_PID:-}" ] || return 0
    local children
    children=$(cat /proc/"$COMPOSITOR_PID"/task/*/children 2>/dev/null || true)
    kill -KILL "$COMPOSITOR_PID" $children 2>/dev/null || true
    wait "$COMPOSITOR_PID" 2>/dev/null || true
}

# Ended, or ended and not yet waited for.
compositor_ended() {
    local stat
    stat=$(cat /proc/"$COMPOSITOR_PID"/stat 2>/dev/null || true)
    # The state follows the name, which is in parentheses.
    [ -z "$stat" ] || [[ ${stat##*) } == Z* ]]
}

compositor_up_or_ended() {
    [ -S "$XDG_RUNTIME_DIR/$WAYLAND_SOCKET" ] || ! kill -0 "$COMPOSITOR_PID" 2>/dev/null
}

# KWin's close request to the main window, through a script loaded over the session bus.
kwin_close_main_window() {
    local script=$XDG_RUNTIME_DIR/close.js
    cat >"$script" <<'SCRIPT'
// KWin 6 lists its windows by windowList, KWin 5 by clientList.
(workspace.windowList ? workspace.windowList() : workspace.clientList()).forEach(function (window) {
    if (window.caption.indexOf("Orvanix") === 0)
        window.closeWindow();
});
SCRIPT
    dbus-send --session --print-reply --dest=org.kde.KWin /Scripting \
        org.kde.kwin.Scripting.loadScript string:"$script" string:orvanix-close >/dev/null \
        || fail "kwin did not load the closing script"
    dbus-send --session --print-reply --dest=org.kde.KWin /Scripting \
        org.kde.kwin.Scripting.start >/dev/null || fail "kwin did not run the closing script"
}
