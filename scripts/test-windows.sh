#!/usr/bin/env bash
# Installs what is missing, cross-builds zolt for Windows into build-windows/,
# and runs its tests and its zip under Wine, in a fresh Wine prefix that is
# removed afterwards. Quick when the packages and the build are already there.
set -eu

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build-windows"
. "$root/scripts/install-packages.sh"
install_packages g++-mingw-w64-x86-64-posix wine wine64 googletest unzip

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
    -DZOLT_BUILD_UI=OFF -DGTest_DIR="$gtest/lib/cmake/GTest" >/dev/null
cmake --build "$build" --parallel "$(nproc)"
step "zolt for Windows"

WINEPREFIX=$(mktemp -d)
export WINEPREFIX WINEDEBUG=-all
trap 'wineserver -k 2>/dev/null; rm -rf "$WINEPREFIX"' EXIT
wineboot --init >/dev/null 2>&1
wineserver -w
step "fresh Wine prefix"

(cd "$build" && ctest --output-on-failure --parallel "$(nproc)")
step "tests under Wine"

(cd "$build" && rm -f zolt-*-win64.zip && cpack -G ZIP >/dev/null)
bash "$root/tests/package/windows_zip_test.sh" "$build"/zolt-*-win64.zip
step "the zip under Wine"
