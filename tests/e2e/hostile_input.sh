#!/usr/bin/env bash
# What the desktop can throw at the program: a megabyte and invalid UTF-8 pasted into each
# field, a thousand random keys into each, ten copies at once, and a close request to the main
# window while the author window is shown. Nothing may hang, every field stays well-formed, and
# every run ends with code 0.
. "$(dirname "$0")/lib.sh"
program=$1
close_request=$2
work=$(mktemp -d)

start_display
start_program "$program"

# Focuses field 1, 2 or 3 the way a user would, with its whole text selected.
enter_field() {
    keys alt+h
    for _ in $(seq 2 "$1"); do keys Tab; done
    keys ctrl+a
}

read_field() {
    enter_field "$1"
    keys ctrl+c
    xclip -o -selection clipboard
}

expect_well_formed() {
    local text
    text=$(read_field "$1")
    if [ "$1" -eq 3 ]; then
        [[ "$text" =~ ^[0-9\ ]{7}\.[0-9\ ]{3}$ ]] || fail "field $1 after $2: '$text'"
    else
        [[ "$text" =~ ^[0-9\ ]{5}$ ]] || fail "field $1 after $2: '$text'"
    fi
}

offer_clipboard() {
    xclip -selection clipboard -t "$1" -i "$2"
    sleep 0.2
}

head -c 786432 /dev/urandom >"$work/random"
base64 -w 0 "$work/random" >"$work/megabyte" # 1 MiB of letters, digits, "+" and "/"
printf '\xff\xfe1\xc3(2\xed\xa0\x80\xf4\x90\x80\x803\xc0\xaf4' >"$work/invalid-utf8"
random_keys=(0 1 2 3 4 5 6 7 8 9 a z H K period comma minus space slash plus BackSpace Delete
    Left Right Home End shift+Left shift+Right shift+Home Up Down ctrl+c ctrl+x ctrl+v ctrl+z
    ctrl+a F2 Insert)

for field in 1 2 3; do
    enter_field "$field"
    offer_clipboard UTF8_STRING "$work/megabyte"
    keys ctrl+v
    expect_well_formed "$field" "a megabyte pasted"

    enter_field "$field"
    offer_clipboard UTF8_STRING "$work/invalid-utf8"
    keys ctrl+v
    expect_well_formed "$field" "invalid UTF-8 pasted"

    enter_field "$field"
    sequence=()
    for _ in $(seq 1000); do sequence+=("${random_keys[RANDOM % ${#random_keys[@]}]}"); done
    xdotool key --delay 3 "${sequence[@]}"
    sleep 0.3
    kill -0 "$PROGRAM_PID" 2>/dev/null || fail "the program ended during random keys"
    expect_well_formed "$field" "a thousand random keys"
    keys Return
done
keys Escape
expect_exit_zero

# A close request to the main window while the author window is shown: the main window's close
# operation applies, so the program ends with code 0 and no window left.
start_program "$program"
keys alt+a a
wait_for_author
"$close_request" "$WINDOW"
expect_exit_zero
if xdotool search --onlyvisible --name '^(Orvanix|Autor) ' >/dev/null; then
    fail "a window was left on screen"
fi

# Ten copies side by side, each converting and closing. All windows are up before any is
# driven, so that none takes the focus from the one being typed into.
pids=()
windows=()
for _ in $(seq 10); do
    "$program" &
    pids+=($!)
done
for pid in "${pids[@]}"; do
    window=$(timeout "$(patient 30)" xdotool search --all --sync --onlyvisible --pid "$pid" --name '^Orvanix' | head -n1) \
        || fail "copy $pid did not show its window"
    windows+=("$window")
done
sleep 0.5
for i in "${!pids[@]}"; do
    PROGRAM_PID=${pids[i]}
    xdotool windowfocus --sync "${windows[i]}"
    type_text 7
    keys Return
    type_text 45
    keys Return
    expect_equal "copy $PROGRAM_PID" "$(read_field 3)" "      7.750"
    keys Escape
    expect_exit_zero
done
rm -rf "$work"
echo "hostile input: 1 passed, 0 failed"
