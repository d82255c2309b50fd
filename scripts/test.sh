#!/usr/bin/env bash
# Builds Orvanix and runs every test suite: the normal build, the same suites again with
# AddressSanitizer and UndefinedBehaviorSanitizer, and a tree without Qt built with clang that
# runs the plain suites and the fuzzers for a bounded time.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
chmod 700 "$XDG_RUNTIME_DIR"

"$root/scripts/build.sh"
ctest --test-dir "$root/build" --output-on-failure --timeout 300 -j "$jobs"

echo "== the same suites under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S "$root" -B "$root/build-sanitize" -G Ninja -DORVANIX_SANITIZE=ON >/dev/null
cmake --build "$root/build-sanitize"
LSAN_OPTIONS="suppressions=$root/tests/sanitizers/lsan.supp:print_suppressions=0" \
UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
    ctest --test-dir "$root/build-sanitize" --output-on-failure --timeout 300 -j "$jobs" \
    -E deb_package

echo "== without Qt, with clang: the plain suites and the fuzzers"
CXX=clang++ cmake -S "$root" -B "$root/build-fuzz" -G Ninja -DORVANIX_WITH_QT=OFF \
    -DORVANIX_FUZZ=ON >/dev/null
cmake --build "$root/build-fuzz"
ctest --test-dir "$root/build-fuzz" --output-on-failure -j "$jobs"
