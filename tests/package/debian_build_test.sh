#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The packages as a distribution builds them from debian/: dpkg-buildpackage
# with dh, in a copy of the tree (it writes into the tree it builds), with no
# network, under the nocheck profile and option (the tests ran on the build
# folder already), which leaves the tests unbuilt; noopt gives -O0 alone.
# lintian finds nothing in what it makes, and each package holds the same
# files, with the same modes, as CPack's package of the same name from
# BUILD_FOLDER, and the same fields. Last, a cross build makes the driver's
# manual page or stops. Needs dpkg-dev, debhelper and lintian.
#
#   tests/package/debian_build_test.sh BUILD_FOLDER
set -u
build=$1
. "$(dirname "$0")/../lib/checks.sh"
require dpkg-buildpackage dh lintian unshare
version=1.1.0
source=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$build/CMakeCache.txt")

# copy_tree FOLDER: the files git knows, as they are in the tree now, changed
# or not, copied into FOLDER.
copy_tree() {
    mkdir -p "$1"
    git -C "$source" ls-files -z | tar -C "$source" --null -T - -cf - | tar -C "$1" -xf -
}
copy="$work/zolt-$version"
copy_tree "$copy"
(cd "$copy" && DEB_BUILD_OPTIONS="nocheck parallel=$(nproc)" unshare --net \
    dpkg-buildpackage -us -uc -b -Pnocheck >"$work/build.log" 2>&1) || tail -n 30 "$work/build.log"
arch=$(dpkg --print-architecture)
for package in zolt-rewrite zolt; do
    check "dpkg-buildpackage builds $package" [ -s "$work/${package}_${version}_$arch.deb" ]
done
check "it builds no test under nocheck" \
    grep -qx 'BUILD_TESTING:BOOL=OFF' "$copy"/obj-*/CMakeCache.txt
check "nor looks for GoogleTest" sh -c "! grep -q '^GTest_DIR' '$copy'/obj-*/CMakeCache.txt"
check "and builds in parallel as asked" grep -q -- "-j$(nproc)" "$work/build.log"
# Under noopt, the compiler gets dpkg-buildflags' -O0 and no other level.
noopt="$work/noopt/zolt-$version"
copy_tree "$noopt"
(cd "$noopt" && DEB_BUILD_OPTIONS="noopt nocheck" debian/rules override_dh_auto_configure \
    >"$work/noopt.log" 2>&1) || tail -n 20 "$work/noopt.log"
# optimisation: the levels in the flags of dh's build type, None.
optimisation() {
    sed -n 's/^CMAKE_CXX_FLAGS\(_NONE\)\?:STRING=//p' "$noopt"/obj-*/CMakeCache.txt | grep -o -- '-O[0-9sg]*' | sort -u
}
check "noopt builds without optimisation" [ "$(optimisation)" = -O0 ]
check "lintian finds nothing in what it builds, not even an informational tag" \
    lintian -I --fail-on error,warning,info "$work/zolt_${version}_$arch.changes"

# CPack's packages, from the build folder, where they are up to date.
(cd "$build" && cpack -G DEB -B "$work/cpack" >"$work/cpack.log" 2>&1) || tail -n 20 "$work/cpack.log"
# listing DEB: each file's mode and name, a link's with its target; not the
# top folder, which dpkg-deb lists and CPack leaves out.
listing() { dpkg-deb -c "$1" | awk '$6 != "./" { $2 = $3 = $4 = $5 = ""; print }' | sort; }
# fields DEB: the fields that both read from debian/control, and the
# libraries that each finds.
fields() { dpkg-deb -f "$1" Section Priority Maintainer Depends Recommends Breaks Replaces Description; }
for package in zolt-rewrite zolt; do
    check "$package from debian/ has the fields of CPack's" \
        diff -u <(fields "$work/cpack/${package}_${version}_$arch.deb") \
        <(fields "$work/${package}_${version}_$arch.deb" 2>/dev/null)
    listing "$work/cpack/${package}_${version}_$arch.deb" >"$work/$package.cpack"
    listing "$work/${package}_${version}_$arch.deb" >"$work/$package.dh" 2>/dev/null
    check "$package from debian/ holds what CPack's holds, with the same modes" \
        diff -u "$work/$package.cpack" "$work/$package.dh"
done

# A cross build makes the driver's manual page through the emulator that it
# is given, or stops where it has none. Here the "cross" build is for this
# same system, and its emulator env, which runs the program as it is.
cross=(-DCMAKE_SYSTEM_NAME=Linux -DZOLT_BUILD_UI=OFF -DBUILD_TESTING=OFF)
run cmake -S "$source" -B "$work/cross" "${cross[@]}"
check "a cross build without an emulator stops" status_is 1
check "and says how to name one" err_has "-DCMAKE_CROSSCOMPILING_EMULATOR="
cmake -S "$source" -B "$work/cross" "${cross[@]}" -DCMAKE_CROSSCOMPILING_EMULATOR=env >"$work/cross.log" 2>&1 &&
    cmake --build "$work/cross" --parallel "$(nproc)" --target zolt-rewrite-man >>"$work/cross.log" 2>&1 ||
    tail -n 20 "$work/cross.log"
check "with one, it makes the manual page" [ -s "$work/cross/cli/man-en/zolt-rewrite.1.gz" ]

finish
