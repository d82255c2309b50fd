#!/usr/bin/env bash
# Installs from Debian's packages what building and running Orvanix needs and is not there yet;
# with --tests, also what building and running its tests and benchmark needs. Further packages
# named on the command line are installed the same way. Safe to run again: with everything
# present it installs nothing.
#   scripts/setup.sh [--tests] [PACKAGE...]
set -euo pipefail

# Names that both Debian 12 and 13 have; clang and libclang-rt-dev stand for each release's own
# version (14 and 19).
# Qt's Wayland client CMake package names the files of the plugins in qt6-wayland.
packages=(cmake ninja-build g++ qt6-base-dev libgl-dev libfontconfig-dev fonts-liberation2
    qt6-wayland qt6-wayland-dev qt6-wayland-dev-tools libwayland-dev)
if [ "${1:-}" = --tests ]; then
    shift
    packages+=(
        pkg-config libgtest-dev libxdamage-dev
        fonts-urw-base35 fonts-croscore
        xvfb xauth xdotool xclip libx11-dev x11-xkb-utils x11-utils
        openbox kwin-x11 mutter gnome-shell
        weston kwin-wayland
        dbus-daemon dbus-bin at-spi2-core python3-pyatspi
        xdg-desktop-portal xdg-desktop-portal-gtk gsettings-desktop-schemas libglib2.0-bin
        qt6-gtk-platformtheme
        desktop-file-utils appstream lintian dpkg-dev
        clang libclang-rt-dev valgrind strace gdb imagemagick
    )
fi
packages+=("$@")

# One question to dpkg for all of them; it names those it knows, with their state.
declare -A installed=()
while read -r state package; do
    [ "$state" = installed ] && installed[$package]=1
done < <(dpkg-query -W -f='${db:Status-Status} ${Package}\n' "${packages[@]}" 2>/dev/null || true)
missing=()
for package in "${packages[@]}"; do
    [ -n "${installed[$package]:-}" ] || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
# sudo resets the environment: apt's settings go through env, after it.
apt=(env DEBIAN_FRONTEND=noninteractive apt-get)
if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
        echo "error: these Debian packages are missing and installing them needs root:" >&2
        echo "  apt-get install ${missing[*]}" >&2
        exit 1
    fi
    apt=(sudo "${apt[@]}")
fi
if ! "${apt[@]}" update || ! "${apt[@]}" install -y --no-install-recommends "${missing[@]}"; then
    echo "error: could not install ${missing[*]} with apt-get; install them and try again." >&2
    exit 1
fi
