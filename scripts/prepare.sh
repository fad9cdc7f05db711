# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by run.sh and test.sh: installs what zolt needs on Debian 12 and
# builds it into build/. Quick when both are already done.
set -eu

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build"

packages=(
    # Ninja, to show that either generator makes the same packages.
    g++ cmake make ninja-build
    qt6-base-dev qt6-base-dev-tools libgl-dev
    qt6-translations-l10n fonts-ipafont-gothic
    libgtest-dev
    strace util-linux python3
    xvfb xauth openbox xdotool x11-utils dbus-daemon
    # As on most desktops: with it, Qt starts a session bus for a display that
    # has none, so the tests show that each of their displays has its own.
    dbus-x11
    # The Wayland test: a headless compositor of its own, and Qt's platform.
    weston qt6-wayland
    # rsvg-convert draws the icon's sizes from its one drawing.
    librsvg2-bin
    dpkg-dev file desktop-file-utils appstream lintian strip-nondeterminism
    # hardening-check, for the packaged programs.
    devscripts
    # The packages' build from debian/.
    debhelper
    # Backups on a real FUSE mount, which has neither unnamed files nor a
    # rename that replaces nothing.
    bindfs
)

. "$root/scripts/install-packages.sh"
install_packages "${packages[@]}"

# The driver's tests read its Japanese words, and the system's, under a
# Japanese locale.
if ! locale -a | grep -qx 'ja_JP.utf8'; then
    sed -i 's/^# *ja_JP.UTF-8/ja_JP.UTF-8/' /etc/locale.gen
    locale-gen >/dev/null
fi
# And the driver's lines in the codesets of older Japanese systems. The C
# library's Shift_JIS reads 0x5C and 0x7E otherwise than ASCII, of which
# localedef warns.
if ! locale -a | grep -qx 'ja_JP.eucjp'; then
    localedef -i ja_JP -f EUC-JP ja_JP.EUC-JP
fi
if ! locale -a | grep -qx 'ja_JP.sjis'; then
    localedef -i ja_JP -f SHIFT_JIS --no-warnings=ascii ja_JP.SJIS
fi

cmake -S "$root" -B "$build" -DZOLT_WERROR=ON >/dev/null
cmake --build "$build" --parallel "$(nproc)"
