#!/usr/bin/env bash
# Builds the Debian package, checks what it holds and what lintian says of it, then installs
# it, starts the installed program to its main window, closes it with Escape and removes it.
. "$(dirname "$0")/../e2e/lib.sh"
build_dir=$1

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Built with the umask Debian 13 gives users, under which folders came out group-writable.
(umask 002 && cd "$build_dir" && cpack -G DEB -B "$work" >"$work/cpack.log") \
    || fail "cpack: $(cat "$work/cpack.log")"
deb=$(ls "$work"/orvanix_*.deb)
# The install itself under that umask: Debian 12's CPack makes the package's folders 0755
# whatever the install gave them, so the install is looked at on its own.
(umask 002 && cmake --install "$build_dir" --prefix "$work/install" >"$work/install.log") \
    || fail "cmake --install: $(cat "$work/install.log")"
writable=$(find "$work/install" -perm /022 -printf '%m %P\n')
[ -z "$writable" ] || fail "installed group- or world-writable: $writable"

contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for path in ./usr/bin/Orvanix \
    ./usr/lib/orvanix/modules/wayland-bell.so \
    ./usr/share/applications/sk.orvanix.Orvanix.desktop \
    ./usr/share/metainfo/sk.orvanix.Orvanix.metainfo.xml \
    ./usr/share/icons/hicolor/32x32/apps/sk.orvanix.Orvanix.png \
    ./usr/share/icons/hicolor/256x256/apps/sk.orvanix.Orvanix.png \
    ./usr/share/icons/hicolor/scalable/apps/sk.orvanix.Orvanix.svg \
    ./usr/share/man/man1/Orvanix.1.gz \
    ./usr/share/doc/orvanix/copyright \
    ./usr/share/doc/orvanix/changelog.gz; do
    grep -qxF "$path" <<<"$contents" || fail "the package lacks $path"
done
dpkg-deb -f "$deb" Depends | grep -q libqt6widgets6 || fail "no dependency on Qt Widgets worked out"
dpkg-deb -f "$deb" Depends | grep -qE '(^|, )fonts-liberation2 \| ' \
    || fail "the face the windows are laid out for is not a dependency: $(dpkg-deb -f "$deb" Depends)"
dpkg-deb -f "$deb" Recommends | grep -q qt6-wayland || fail "qt6-wayland not recommended"

dpkg-deb -x "$deb" "$work/root"
grep -qx "License: MIT" "$work/root/usr/share/doc/orvanix/copyright" \
    || fail "the copyright file does not give the MIT licence"
grep -q "^Copyright: 2026 ." "$work/root/usr/share/doc/orvanix/copyright" \
    || fail "the copyright file names no holder"
if readelf -d "$work/root/usr/bin/Orvanix" | grep -qE 'RPATH|RUNPATH'; then
    fail "the installed binary keeps an RPATH"
fi
report=$(lintian --fail-on error,warning,info "$deb" 2>/dev/null) || fail "lintian: $report"
[ -z "$report" ] || fail "lintian: $report"

if [ "$(id -u)" -ne 0 ] || dpkg -s orvanix >/dev/null 2>&1; then
    echo "package: installing skipped (not root, or orvanix already installed here)"
    echo "package: 1 passed, 0 failed"
    exit 0
fi
trap 'apt-get remove -y orvanix >/dev/null 2>&1 || true; kill "${XVFB_PID:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "$deb" >"$work/apt.log" 2>&1 \
    || fail "apt-get install: $(tail -5 "$work/apt.log")"
[ -x /usr/bin/Orvanix ] || fail "Orvanix not installed in /usr/bin"

XVFB_PID=
start_display
trap 'apt-get remove -y orvanix >/dev/null 2>&1 || true; kill "$XVFB_PID" 2>/dev/null || true; [ -n "${PROGRAM_PID:-}" ] && kill "$PROGRAM_PID" 2>/dev/null || true; rm -rf "$work"' EXIT
start_program /usr/bin/Orvanix
keys Escape
expect_exit_zero
DEBIAN_FRONTEND=noninteractive apt-get remove -y orvanix >/dev/null 2>&1 || fail "apt-get remove failed"
[ ! -e /usr/bin/Orvanix ] || fail "Orvanix still installed after removal"
echo "package: 1 passed, 0 failed"
