#!/usr/bin/env bash
# session.sh removes a session's runtime folder only once the session's processes are gone: a
# service the bus started outlives the script by a moment, and its sockets live there. A
# session whose script leaves a process that writes into the folder a second later: the write
# succeeds, and the folder is gone when session.sh returns.
. "$(dirname "$0")/lib.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat >"$work/script.sh" <<'SCRIPT'
echo "$XDG_RUNTIME_DIR" >"$1/runtime"
(sleep 1 && touch "$XDG_RUNTIME_DIR/late" && echo written >"$1/late" || echo lost >"$1/late") &
SCRIPT
bash "$(dirname "$0")/session.sh" "$work/script.sh" "$work"
runtime=$(cat "$work/runtime")
[ ! -e "$runtime" ] || fail "the runtime folder is left: $runtime"
wait_until 5 test -s "$work/late" || fail "the late process never wrote"
expect_equal "the late process's write" "$(cat "$work/late")" written
echo "session ends: 1 passed, 0 failed"
