#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, cross-builds zolt for Windows into build-windows/,
# and runs its tests, its zip and its installer under Wine, in a fresh Wine
# prefix that is removed afterwards. Quick when the packages and the build are
# already there.
set -eu

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build-windows"
. "$root/scripts/install-packages.sh"
install_packages g++-mingw-w64-x86-64-posix wine wine64 googletest unzip icoutils librsvg2-bin nsis strip-nondeterminism \
    xvfb xauth openbox xdotool x11-utils dbus-daemon fonts-ipafont-gothic

step_start=$SECONDS
step() { echo "== $1 ($((SECONDS - step_start)) s since the last step)"; step_start=$SECONDS; }

# GoogleTest for Windows, from Debian's source, as C++20 like the tests.
gtest="$build/googletest-install"
if [ ! -e "$gtest/lib/cmake/GTest/GTestConfig.cmake" ]; then
    cmake -S /usr/src/googletest -B "$build/googletest" \
        -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_CXX_STANDARD=20 -DBUILD_GMOCK=OFF -DCMAKE_INSTALL_PREFIX="$gtest" >/dev/null
    cmake --build "$build/googletest" --parallel "$(nproc)" >/dev/null
    cmake --install "$build/googletest" >/dev/null
fi
step "GoogleTest for Windows"

cmake -S "$root" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
    -DGTest_DIR="$gtest/lib/cmake/GTest" -DZOLT_WERROR=ON >/dev/null
cmake --build "$build" --parallel "$(nproc)"
# Only this version's installer is left to test, as only its zip is below.
rm -f "$build"/zolt-*-setup.exe
cmake --build "$build" --target installer
step "zolt for Windows"

WINEPREFIX=$(mktemp -d)
export WINEPREFIX WINEDEBUG=-all
# The server may have ended already, which -k reports as a failure.
trap 'wineserver -k 2>/dev/null || true; wineserver -w; rm -rf "$WINEPREFIX"' EXIT
wineboot --init >/dev/null 2>&1
# A real Windows has the MS Gothic faces; here the IPA faces stand in for
# them, and for the Japanese glyphs of Wine's own dialogs and boxes.
for face in Tahoma "MS Shell Dlg" "MS Shell Dlg 2" "MS UI Gothic"; do
    wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontLink\SystemLink' \
        /v "$face" /t REG_MULTI_SZ /d 'ipag.ttf,IPAGothic' /f >/dev/null 2>&1
done
for face in 'ＭＳ ゴシック:IPAGothic' 'ＭＳ Ｐゴシック:IPAPGothic'; do
    wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "${face%%:*}" /t REG_SZ \
        /d "${face#*:}" /f >/dev/null 2>&1
done
wineserver -w
step "fresh Wine prefix"

(cd "$build" && ctest --output-on-failure --parallel "$(nproc)")
step "tests under Wine"

(cd "$build" && rm -f zolt-*-win64.zip && cpack -G ZIP >/dev/null)
bash "$root/tests/package/windows_zip_test.sh" "$build"/zolt-*-win64.zip
bash "$root/tests/package/windows_installer_test.sh" "$build"/zolt-*-setup.exe
step "the zip and the installer under Wine"
