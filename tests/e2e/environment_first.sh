#!/usr/bin/env bash
# The program changes its own environment before it starts its first thread: stopped there
# under the debugger, it runs alone. A setenv while another thread reads the environment (the
# fonts' configuration reads HOME and XDG_CACHE_HOME) is undefined.
. "$(dirname "$0")/lib.sh"
program=$1

out=$(gdb -batch -nx -ex 'break SetStartupEnvironment' -ex run -ex 'info threads' -ex kill \
    --args "$program" 2>&1) || true
echo "$out" | grep -q 'hit Breakpoint 1\|Breakpoint 1, ' || fail "the debugger did not stop there:
$out"
threads=$(echo "$out" | grep -cE '^\*? +[0-9]+ +Thread ' || true)
expect_equal "threads running as the environment changes" "$threads" 1
echo "environment first: 1 passed, 0 failed"
