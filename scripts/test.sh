#!/usr/bin/env bash
# Builds Orvanix and runs every test suite in three stages: the normal build, the same suites
# again with AddressSanitizer and UndefinedBehaviorSanitizer, and a tree without Qt built with
# clang that runs the plain suites and the fuzzers for a bounded time. Then it checks that the
# temporary folders hold nothing new of the user's. The last line says whether all passed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
# The user's entries in the temporary folders: the suite leaves them as it found them.
temp_entries() {
    find /tmp ${TMPDIR:+"$TMPDIR"} -mindepth 1 -maxdepth 1 -user "$(id -u)" 2>/dev/null | sort -u
}
temp_before=$(temp_entries)
own_runtime=
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    own_runtime=$(mktemp -d)
    export XDG_RUNTIME_DIR=$own_runtime
fi
chmod 700 "$XDG_RUNTIME_DIR"

stage="the normal build"
trap 'echo "== FAILED: $stage" >&2' ERR

"$root/scripts/build.sh"
ctest --test-dir "$root/build" --output-on-failure --timeout 300 -j "$jobs"

stage="the suites under AddressSanitizer and UndefinedBehaviorSanitizer"
echo "== $stage"
cmake -S "$root" -B "$root/build-sanitize" -G Ninja -DORVANIX_SANITIZE=ON -DORVANIX_BENCH=OFF \
    >/dev/null
cmake --build "$root/build-sanitize"
LSAN_OPTIONS="suppressions=$root/tests/sanitizers/lsan.supp:print_suppressions=0" \
UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
    ctest --test-dir "$root/build-sanitize" --output-on-failure --timeout 300 -j "$jobs" \
    -E deb_package

stage="without Qt, with clang: the plain suites and the fuzzers"
echo "== $stage"
CXX=clang++ cmake -S "$root" -B "$root/build-fuzz" -G Ninja -DORVANIX_WITH_QT=OFF \
    -DORVANIX_FUZZ=ON >/dev/null
cmake --build "$root/build-fuzz"
ctest --test-dir "$root/build-fuzz" --output-on-failure -j "$jobs"

stage="leaving the temporary folders as they were"
[ -z "$own_runtime" ] || rm -rf "$own_runtime"
# The X server's socket folders are the system's, made at the first display.
left=$(comm -13 <(echo "$temp_before") <(temp_entries) | grep -vxE '/tmp/\.(X11|ICE)-unix' || true)
if [ -n "$left" ]; then
    echo "the suite left behind:" >&2
    echo "$left" >&2
    false
fi

echo "== all three stages passed"
