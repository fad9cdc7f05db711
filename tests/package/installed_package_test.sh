#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian packages as a player gets them: zolt-rewrite (the driver) and
# zolt (the window). Their fields, lintian and the hardening of their
# programs; their desktop files validate; they upgrade the single zolt
# package of 1.0.0, both together and zolt alone, install with apt-get, both
# programs work from their installed paths and the help comes from the
# installed folder; the driver's installs alone; then both are removed again, leaving the machine as it was.
# Last, a build without the window packs the driver's package alone, and
# packing without dpkg-shlibdeps stops. Needs root or sudo.
#
#   tests/package/installed_package_test.sh BUILD_FOLDER
set -u
build=$1
. "$(dirname "$0")/../lib/checks.sh"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo=sudo
app_id=org.zolt.zolt
version=1.1.0
source=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$build/CMakeCache.txt")

(cd "$build" && rm -f zolt_*.deb zolt-rewrite_*.deb && cpack -G DEB >"$work/cpack.log" 2>&1)
driver_package=$(realpath "$build"/zolt-rewrite_${version}_*.deb 2>/dev/null | head -n 1)
window_package=$(realpath "$build"/zolt_${version}_*.deb 2>/dev/null | head -n 1)
check "the driver's package is built" [ -n "$driver_package" ]
check "the window's package is built" [ -n "$window_package" ]
[ -n "$driver_package" ] && [ -n "$window_package" ] || { tail -n 20 "$work/cpack.log"; finish; }

# field_has PACKAGE FIELD REGEX, field_lacks PACKAGE FIELD REGEX: whether the
# control field of PACKAGE matches the extended REGEX.
field_has() { dpkg-deb -f "$1" "$2" | grep -Eq "$3"; }
field_lacks() { ! field_has "$@"; }
check "zolt depends on the Japanese faces and texts" \
    field_has "$window_package" Depends 'fonts-ipafont-gothic.*qt6-translations-l10n'
check "zolt depends on the Qt and C libraries it links" \
    field_has "$window_package" Depends 'libc6 .*libqt6widgets6 '
check "zolt does not depend on qt6-qpa-plugins, which holds no plugin it needs" \
    field_lacks "$window_package" Depends 'qt6-qpa-plugins'
check "zolt depends on the driver" field_has "$window_package" Depends '^zolt-rewrite, '
check "zolt recommends the Wayland plugin" field_has "$window_package" Recommends '^qt6-wayland$'
check "zolt-rewrite depends on the C library" field_has "$driver_package" Depends 'libc6 '
check "zolt-rewrite depends on nothing of Qt, the faces or the texts" \
    field_lacks "$driver_package" Depends 'qt|fonts'
for field in Breaks Replaces; do
    check "zolt-rewrite $field the zolt package of before $version" \
        field_has "$driver_package" $field "^zolt \(<< $version\)$"
done
# Every tag, down to the informational ones, is fixed or overridden with its
# reason in the package.
check "lintian finds nothing in the packages, not even an informational tag" \
    lintian -I --fail-on error,warning,info "$driver_package" "$window_package"
# lintian shows the comment right above an override as its reason.
lintian -I --show-overrides "$window_package" >"$work/overrides" 2>/dev/null
check "lintian gives the override's reason, from its first word" grep -q '^N: The help page is no documentation' "$work/overrides"
check "and nothing else with it" sh -c "! grep -q SPDX '$work/overrides'"

# hardened PROGRAM: hardening-check finds every protection in it, and shows
# what it found otherwise. All but control-flow protection, which Debian 12
# does not build with: its glibc start files lack the mark, so no program
# linked on it has it.
hardened() {
    hardening-check --nocfprotection "$1" >"$work/hardening" || { cat "$work/hardening" && false; }
}
unpacked="$work/unpacked"
dpkg-deb -x "$driver_package" "$unpacked"
dpkg-deb -x "$window_package" "$unpacked"
for program in zolt zolt-rewrite; do
    check "the packaged $program is hardened" hardened "$unpacked/usr/bin/$program"
done

check "the desktop entry is valid" \
    desktop-file-validate --no-hints "$unpacked/usr/share/applications/$app_id.desktop"
check "the metainfo is valid, pedantically" \
    appstreamcli validate --pedantic --explain --no-net "$unpacked/usr/share/metainfo/$app_id.metainfo.xml"

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'ok installed'; }
installed_version() { dpkg-query -W -f='${Version}' "$1" 2>/dev/null; }
if installed zolt || installed zolt-rewrite; then
    echo "zolt or zolt-rewrite is installed on this machine already; the installed packages are not touched"
else
    at_exit "$sudo apt-get purge -y -q zolt zolt-rewrite >/dev/null 2>&1"
    apt_get() { $sudo env DEBIAN_FRONTEND=noninteractive apt-get -y -q "$@" >"$work/apt.log" 2>&1 || cat "$work/apt.log"; }

    # The package of 1.0.0 held both programs and all their files. Only what
    # it owned matters to the upgrade, so a stand-in owns the same paths.
    old="$work/old"
    for file in bin/zolt bin/zolt-rewrite share/man/man1/zolt.1.gz share/man/man1/zolt-rewrite.1.gz \
        share/applications/$app_id.desktop share/metainfo/$app_id.metainfo.xml \
        share/icons/hicolor/32x32/apps/$app_id.png share/icons/hicolor/scalable/apps/$app_id.svg \
        share/zolt/ZOLT.html share/doc/zolt/copyright share/doc/zolt/changelog.gz; do
        mkdir -p "$(dirname "$old/usr/$file")"
        echo "zolt 1.0.0" >"$old/usr/$file"
    done
    mkdir "$old/DEBIAN"
    printf '%s\n' "Package: zolt" "Version: 1.0.0" "Architecture: all" \
        "Maintainer: zolt developers <maintainers@zolt.invalid>" "Description: the package of 1.0.0" \
        >"$old/DEBIAN/control"
    dpkg-deb --root-owner-group -b "$old" "$work/zolt_1.0.0_all.deb" >/dev/null
    apt_get install "$work/zolt_1.0.0_all.deb"
    check "the package of 1.0.0 is installed, with the driver" \
        [ "$(dpkg-query -S /usr/bin/zolt-rewrite 2>/dev/null)" = "zolt: /usr/bin/zolt-rewrite" ]

    # zolt alone, as a distribution's apt-get upgrades it: from a repository
    # that holds both packages, without what zolt recommends. The repository
    # is the only one apt-get sees here, with lists and caches of its own.
    repository="$work/repository"
    mkdir -p "$repository" "$work/apt/lists/partial" "$work/apt/cache/archives/partial"
    cp "$driver_package" "$window_package" "$repository"
    (cd "$repository" && dpkg-scanpackages . >Packages 2>/dev/null)
    echo "deb [trusted=yes] file:$repository ./" >"$work/apt/sources.list"
    local_apt=(-o Dir::Etc::SourceList="$work/apt/sources.list" -o Dir::Etc::SourceParts="$work/apt/none"
        -o Dir::State::Lists="$work/apt/lists" -o Dir::Cache="$work/apt/cache")
    apt_get "${local_apt[@]}" update
    apt_get "${local_apt[@]}" install --no-install-recommends zolt
    check "apt-get upgrades zolt alone, without what it recommends" [ "$(installed_version zolt)" = $version ]
    check "and keeps the driver, which is zolt-rewrite's now" \
        [ "$(dpkg-query -S /usr/bin/zolt-rewrite 2>/dev/null)" = "zolt-rewrite: /usr/bin/zolt-rewrite" ]
    apt_get purge zolt zolt-rewrite
    apt_get install "$work/zolt_1.0.0_all.deb"

    apt_get install "$driver_package" "$window_package"
    for package in zolt zolt-rewrite; do
        check "apt-get upgrades to $package $version" [ "$(installed_version $package)" = $version ]
    done
    check "the driver is zolt-rewrite's now" \
        [ "$(dpkg-query -S /usr/bin/zolt-rewrite 2>/dev/null)" = "zolt-rewrite: /usr/bin/zolt-rewrite" ]
    check "zolt-rewrite tells its version" [ "$(/usr/bin/zolt-rewrite --version | head -n 1)" = "zolt-rewrite $version" ]
    check "zolt-rewrite names its licence" \
        sh -c "LC_ALL=C.UTF-8 /usr/bin/zolt-rewrite --version | grep -q 'GPL version 3 or later'"
    for page in zolt zolt-rewrite; do
        check "the manual page of $page is installed" [ -s /usr/share/man/man1/$page.1.gz ]
        check "the Japanese manual page of $page is installed" [ -s /usr/share/man/ja/man1/$page.1.gz ]
    done
    for file in applications/$app_id.desktop metainfo/$app_id.metainfo.xml \
        icons/hicolor/scalable/apps/$app_id.svg zolt/ZOLT.html lintian/overrides/zolt; do
        check "/usr/share/$file is installed" [ -s "/usr/share/$file" ]
    done
    for size in 16 24 32 48 64 128 256; do
        check "the icon is installed at $size x $size pixels" \
            sh -c "file -b /usr/share/icons/hicolor/${size}x$size/apps/$app_id.png | grep -q '^PNG image data, $size x $size,'"
    done

    save="$work/SAVE.USG"
    make_save "$save" 3014
    run /usr/bin/zolt-rewrite -o 16 "$save"
    check "the installed driver rewrites a save" [ "$(bytes_at "$save" 29 5)" = 60000 ]

    . "$(dirname "$0")/../lib/x_session.sh"
    # The tracer follows the program alone, not what it starts, and so ends,
    # with its status, when the program does.
    strace -e trace=openat -o "$work/trace" /usr/bin/zolt 2>/dev/null &
    program=$!
    main=$(wait_for_window '^KORVENHAL-三つの指輪-$')
    check "the installed zolt shows its window" [ -n "$main" ]
    # A dock ties a window to the launcher whose StartupWMClass is the
    # window's class, the second string of WM_CLASS.
    window_class=$(xprop -id "$main" WM_CLASS 2>/dev/null | sed -n 's/^WM_CLASS(STRING) = ".*", "\(.*\)"$/\1/p')
    entry_class=$(sed -n 's/^StartupWMClass=//p' /usr/share/applications/$app_id.desktop)
    check "the desktop entry names the window's class (${window_class:-none})" \
        [ "${window_class:-none}" = "$entry_class" ]
    keys_to "$main" F1
    help=$(wait_for_window '^ヘルプ$')
    check "F1 opens help" [ -n "$help" ]
    # Help takes the focus when it comes up; only after that is the main window
    # made active again for the next key.
    check "help is the active window" wait_until_active "$help"
    check "help comes from the installed folder" \
        grep -q '"/usr/share/zolt/ZOLT.html", O_RDONLY.* = [0-9]' "$work/trace"
    keys_to "$main" alt+F4
    check "Alt+F4 ends the program, help open or not" wait_for_exit "$program"
    check "exit code 0" [ "${exit_status:-1}" -eq 0 ]

    apt_get remove zolt zolt-rewrite
    check "apt-get removes both packages" sh -c '! dpkg-query -W -f="\${Status}\n" zolt zolt-rewrite 2>/dev/null | grep -q "ok installed"'
    check "and both programs with them" sh -c '[ ! -e /usr/bin/zolt ] && [ ! -e /usr/bin/zolt-rewrite ]'

    apt_get install "$driver_package"
    check "the driver's package installs alone" installed zolt-rewrite
    check "and its driver works" [ "$(/usr/bin/zolt-rewrite --version | head -n 1)" = "zolt-rewrite $version" ]
    check "without the window" [ ! -e /usr/bin/zolt ]
    apt_get purge zolt-rewrite
    check "apt-get removes it again" sh -c '! dpkg-query -W -f="\${Status}" zolt-rewrite 2>/dev/null | grep -q "ok installed"'
fi

# A build without the window, by a packager with flags of its own: only the
# driver's package, and, without dpkg-shlibdeps (here: a configured path that
# is gone), no package at all.
driver_build="$work/driver build"
CXXFLAGS=-D_FORTIFY_SOURCE=3 cmake -S "$source" -B "$driver_build" -DZOLT_BUILD_UI=OFF \
    -DZOLT_BUILD_TESTS=OFF -DZOLT_BUILD_BENCHMARKS=OFF -DCMAKE_EXPORT_COMPILE_COMMANDS=ON \
    >"$work/driver.log" 2>&1 &&
    cmake --build "$driver_build" --parallel "$(nproc)" >>"$work/driver.log" 2>&1 &&
    (cd "$driver_build" && cpack -G DEB >>"$work/driver.log" 2>&1) || tail -n 20 "$work/driver.log"
check "a build without the window packs the driver's package alone" \
    [ "$(cd "$driver_build" && ls ./*.deb 2>/dev/null)" = "./zolt-rewrite_${version}_$(dpkg --print-architecture).deb" ]
check "the packager's _FORTIFY_SOURCE=3 reaches every compile" \
    sh -c "! grep '\"command\"' '$driver_build/compile_commands.json' | grep -v -q -- '-D_FORTIFY_SOURCE=3 '"
check "and no other level comes with it" \
    sh -c "! grep -q '_FORTIFY_SOURCE=[^3]' '$driver_build/compile_commands.json'"
check "so that no compile warns of it redefined" sh -c "! grep -q 'redefined' '$work/driver.log'"
cmake "$driver_build" -DDPKG_SHLIBDEPS="$work/gone/dpkg-shlibdeps" >/dev/null
rm -f "$driver_build"/*.deb
run sh -c "cd '$driver_build' && cpack -G DEB"
check "packing without dpkg-shlibdeps fails" status_is 1
check "and says to install dpkg-dev" grep -q 'dpkg-shlibdeps not found: install dpkg-dev' "$work/out" "$work/err"
check "and leaves no package" [ -z "$(ls "$driver_build"/*.deb 2>/dev/null)" ]

finish
