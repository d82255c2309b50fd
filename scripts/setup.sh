#!/usr/bin/env bash
# Installs from Debian's packages whatever building, running and testing Orvanix needs and is
# not there yet. Safe to run again: with everything present it installs nothing. Further
# packages named on the command line are installed the same way.
set -euo pipefail

packages=(
    cmake ninja-build g++ pkg-config
    libgtest-dev
    qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev libfontconfig-dev
    fonts-liberation2 fonts-urw-base35 fonts-croscore
    xvfb xauth xdotool xclip libx11-dev libxdamage-dev x11-xkb-utils x11-utils
    openbox kwin-x11 mutter
    weston qt6-wayland kwin-wayland
    dbus-daemon dbus-bin at-spi2-core python3-pyatspi
    xdg-desktop-portal xdg-desktop-portal-gtk gsettings-desktop-schemas libglib2.0-bin
    qt6-gtk-platformtheme
    desktop-file-utils appstream lintian dpkg-dev
    clang-14 libclang-rt-14-dev valgrind strace imagemagick
    "$@"
)

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
    [ "$status" = installed ] || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
run_as_root=()
if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
        echo "error: these Debian packages are missing and installing them needs root:" >&2
        echo "  apt-get install ${missing[*]}" >&2
        exit 1
    fi
    run_as_root=(sudo)
fi
if ! "${run_as_root[@]}" apt-get update \
    || ! DEBIAN_FRONTEND=noninteractive "${run_as_root[@]}" apt-get install -y \
        --no-install-recommends "${missing[@]}"; then
    echo "error: could not install ${missing[*]} with apt-get; install them and try again." >&2
    exit 1
fi
