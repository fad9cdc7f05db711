#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows installer as a player runs it, silently under Wine: the files
# and the Start-menu entry land in the user's own folders, the installed
# zolt.exe starts and ends with code 0, and the uninstaller leaves nothing.
#
#   tests/package/windows_installer_test.sh SETUP_EXE   (in a Wine prefix)
set -u
setup=$1
. "$(dirname "$0")/../lib/checks.sh"
. "$(dirname "$0")/../lib/x_session.sh"

windows_folder() { winepath -u "$(wine cmd /c echo "%$1%" 2>/dev/null | tr -d '\r')"; }
folder="$(windows_folder LOCALAPPDATA)/Programs/zolt"
shortcut="$(windows_folder APPDATA)/Microsoft/Windows/Start Menu/Programs/zolt.lnk"
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\zolt'

check "the installer carries version information" \
    sh -c "wrestool -l --type=16 '$setup' | grep -q version"
wine "$setup" /S
wineserver -w
for file in zolt.exe zolt-rewrite.exe ZOLT.html README.txt LICENSE.txt uninstall.exe; do
    check "the installer puts $file in place" [ -s "$folder/$file" ]
done
check "the installer makes a Start-menu entry" [ -s "$shortcut" ]
check "the installer registers its uninstaller" sh -c "wine reg query '$uninstall_key' /v UninstallString >/dev/null 2>&1"

wine "$folder/zolt.exe" &
program=$!
main=$(wait_for_window '^KORVENHAL-三つの指輪-$')
check "the installed zolt.exe shows its window" [ -n "$main" ]
keys_to "$main" alt+F4
check "it ends on Alt+F4" wait_for_exit "$program"
check "exit code 0" [ "${exit_status:-1}" -eq 0 ]

wine "$folder/uninstall.exe" /S
wineserver -w # the uninstaller goes on from a copy of itself
check "the uninstaller removes the folder" [ ! -e "$folder" ]
check "the uninstaller removes the Start-menu entry" [ ! -e "$shortcut" ]
check "the uninstaller removes its registry key" sh -c "! wine reg query '$uninstall_key' >/dev/null 2>&1"

finish
