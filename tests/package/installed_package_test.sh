#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package as a player gets it: its desktop files validate, it
# installs with apt-get, both programs work from their installed paths and
# the help comes from the installed folder; then it is removed again, leaving
# the machine as it was. Needs root or sudo.
#
#   tests/package/installed_package_test.sh BUILD_FOLDER
set -u
build=$1
. "$(dirname "$0")/../lib/checks.sh"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo=sudo
app_id=org.zolt.zolt

(cd "$build" && rm -f zolt_*.deb && cpack -G DEB >"$work/cpack.log" 2>&1)
package=$(realpath "$build"/zolt_*_*.deb 2>/dev/null | head -n 1)
check "the package is built" [ -n "$package" ]
[ -n "$package" ] || finish
check "the package depends on the Japanese faces and texts" \
    sh -c "dpkg-deb -f '$package' Depends | grep -q 'fonts-ipafont-gothic.*qt6-translations-l10n'"

stage="$work/stage"
DESTDIR="$stage" cmake --install "$build" --prefix /usr >/dev/null
check "the desktop entry is valid" \
    desktop-file-validate --no-hints "$stage/usr/share/applications/$app_id.desktop"
check "the metainfo is valid, pedantically" \
    appstreamcli validate --pedantic --explain --no-net "$stage/usr/share/metainfo/$app_id.metainfo.xml"
check "lintian finds no error and no warning in the package" \
    lintian --fail-on error,warning "$package"

installed() { dpkg-query -W -f='${Status}' zolt 2>/dev/null | grep -q 'ok installed'; }
if installed; then
    echo "zolt is installed on this machine already; the installed package is not touched"
    finish
    exit 0
fi
at_exit "$sudo apt-get purge -y -q zolt >/dev/null 2>&1"
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "$package" >"$work/apt.log" 2>&1
check "apt-get installs the package" installed
installed || { cat "$work/apt.log"; finish; }

check "zolt-rewrite tells its version" [ "$(/usr/bin/zolt-rewrite --version | head -n 1)" = "zolt-rewrite 1.0.0" ]
check "zolt-rewrite names its licence" sh -c "/usr/bin/zolt-rewrite --version | grep -q 'GPL version 3 or later'"
for page in zolt zolt-rewrite; do
    check "the manual page of $page is installed" [ -s /usr/share/man/man1/$page.1.gz ]
done
for file in applications/$app_id.desktop metainfo/$app_id.metainfo.xml \
    icons/hicolor/32x32/apps/$app_id.png icons/hicolor/scalable/apps/$app_id.svg zolt/ZOLT.html; do
    check "/usr/share/$file is installed" [ -s "/usr/share/$file" ]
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

finish
