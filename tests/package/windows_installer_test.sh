#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows installer as a player runs it under Wine, silently and once
# through its pages: the files and the Start-menu entry land in the user's
# own folders, the installed zolt.exe starts and ends with code 0, neither
# the installer nor the uninstaller touches anything while it runs,
# installing again replaces the files where they are, its last page starts
# zolt, and the uninstaller leaves nothing.
#
#   tests/package/windows_installer_test.sh SETUP_EXE   (in a Wine prefix)
set -u
setup=$1
version=$(basename "$setup" -setup.exe)
version=${version#zolt-}
. "$(dirname "$0")/../lib/checks.sh"
. "$(dirname "$0")/../lib/x_session.sh"

windows_folder() { winepath -u "$(wine cmd /c echo "%$1%" 2>/dev/null | tr -d '\r')"; }
folder="$(windows_folder LOCALAPPDATA)/Programs/zolt"
shortcut="$(windows_folder APPDATA)/Microsoft/Windows/Start Menu/Programs/zolt.lnk"
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\zolt'

# registered NAME: the value NAME of the uninstall key, as reg prints it.
registered() {
    wine reg query "$uninstall_key" /v "$1" 2>/dev/null | tr -d '\r' |
        awk -v name="$1" '$1 == name { $1 = ""; $2 = ""; sub(/^ +/, ""); print }'
}
# icon_of EXE: the images of the program's icons.
icon_of() { wrestool -x --raw --type=3 "$1"; }
same_icon() { cmp -s <(icon_of "$1") <(icon_of "$2"); }
# installed_state FOLDER: every file's bytes and times, the Start-menu entry
# and the uninstall key, to see that nothing changed.
installed_state() {
    (cd "$1" && sha256sum -- * && ls -la --time-style=full-iso)
    ls -la --time-style=full-iso "$shortcut"
    wine reg query "$uninstall_key" 2>/dev/null
}
# uninstall_from FOLDER: the uninstaller, run silently as Settings runs it;
# it goes on from a copy of itself, so this waits for the prefix to be idle.
uninstall_from() {
    wine "$1/uninstall.exe" /S
    wineserver -w
}
check_nothing_left_in() {
    check "the uninstaller removes the folder" [ ! -e "$1" ]
    check "the uninstaller removes the Start-menu entry" [ ! -e "$shortcut" ]
    check "the uninstaller removes its registry key" sh -c "! wine reg query '$uninstall_key' >/dev/null 2>&1"
}

check "the installer carries version information" \
    sh -c "wrestool -l --type=16 '$setup' | grep -q version"

# installer_texts SETUP_EXE: the texts of the installer's pages, from its
# header: after NSIS's first header (flags, signature, header and data
# sizes), one LZMA stream, given its properties and dictionary size first.
installer_texts() {
    python3 - "$1" <<'PYTHON'
import lzma, struct, sys
data = open(sys.argv[1], "rb").read()
at = data.index(b"\xef\xbe\xad\xdeNullsoftInst") + 16
header_size, = struct.unpack("<I", data[at:at + 4])
stream = data[at + 8:]
lc, rest = stream[0] % 9, stream[0] // 9
decompressor = lzma.LZMADecompressor(lzma.FORMAT_RAW, filters=[{
    "id": lzma.FILTER_LZMA1, "dict_size": struct.unpack("<I", stream[1:5])[0],
    "lc": lc, "lp": rest % 5, "pb": rest // 5}])
header = decompressor.decompress(stream[5:], max_length=4 + header_size)
for start in (0, 1):  # the texts are UTF-16, at even or odd places
    text = header[start:].decode("utf-16-le", "replace").replace("\0", "\n")
    sys.stdout.buffer.write(text.encode("utf-8", "replace"))
PYTHON
}
installer_texts "$setup" >"$work/texts"
# The GPL asks no agreement of those who receive or run the program.
check "the licence page asks for no agreement" sh -c "! grep -q '同意する' '$work/texts'"
check "... says that none is needed" grep -q 'このライセンスへの同意はいりません' "$work/texts"
check "... and goes on with 次へ" grep -qF '[次へ] を押して続けてください' "$work/texts"
check "... and says where the source is" grep -qF 'GPL の対応するソースは、このインストーラーと同じ場所の zolt-' "$work/texts"
wine "$setup" /S
wineserver -w
for file in zolt.exe zolt-rewrite.exe ZOLT.html README.txt LICENSE.txt THIRD-PARTY.txt uninstall.exe; do
    check "the installer puts $file in place" [ -s "$folder/$file" ]
done
check "the installer makes a Start-menu entry" [ -s "$shortcut" ]
check "the installer registers its uninstaller" [ -n "$(registered UninstallString)" ]
check "the uninstall key names the folder" [ "$(registered InstallLocation)" = "$(winepath -w "$folder")" ]
# In KiB, as Settings shows it; the files are some MiB, so a few KiB of
# rounding do not matter.
size=$(($(registered EstimatedSize)))
files=$(($(cat "$folder"/* | wc -c) / 1024))
check "the uninstall key gives the size of the files ($size KiB, $files KiB)" \
    [ "$size" -ge $((files - 8)) -a "$size" -le $((files + 8)) ]
check "the installer shows zolt's icon" same_icon "$setup" "$folder/zolt.exe"
check "the uninstaller shows zolt's icon" same_icon "$folder/uninstall.exe" "$folder/zolt.exe"

wine "$folder/zolt.exe" &
program=$!
main=$(wait_for_window '^KORVENHAL-三つの指輪-$')
check "the installed zolt.exe shows its window" [ -n "$main" ]
keys_to "$main" alt+F4
check "it ends on Alt+F4" wait_for_exit "$program"
check "exit code 0" [ "${exit_status:-1}" -eq 0 ]

# While zolt runs, a silent installer or uninstaller gives up and changes
# nothing. The uninstaller is run here where it lies (_?=), as it otherwise
# hands over to a copy of itself, whose exit code nobody sees.
wine "$folder/zolt.exe" &
program=$!
main=$(wait_for_window '^KORVENHAL-三つの指輪-$')
check "zolt.exe runs again" [ -n "$main" ]
before=$(installed_state "$folder")
wine "$setup" /S
status=$?
check "installing while zolt runs fails (exit code $status)" [ "$status" -ne 0 ]
check "and changes nothing" [ "$(installed_state "$folder")" = "$before" ]
wine "$folder/uninstall.exe" /S "_?=$(winepath -w "$folder")"
status=$?
check "uninstalling while zolt runs fails (exit code $status)" [ "$status" -ne 0 ]
check "and removes nothing" [ "$(installed_state "$folder")" = "$before" ]
# Run by a player, the uninstaller asks to close zolt first; given up, it
# removes nothing. Its own window comes later, so the one so named is the
# question.
wine "$folder/uninstall.exe" "_?=$(winepath -w "$folder")" &
uninstaller=$!
question=$(wait_for_window "^zolt $version アンインストール\$")
check "uninstalling while zolt runs asks to close it" [ -n "$question" ]
keys_to "$question" Escape
check "given up, the uninstaller ends" wait_for_exit "$uninstaller"
check "with exit code 1" [ "${exit_status:-0}" -eq 1 ]
check "and removes nothing" [ "$(installed_state "$folder")" = "$before" ]
keys_to "$main" alt+F4
check "zolt.exe ends" wait_for_exit "$program"

uninstall_from "$folder"
check_nothing_left_in "$folder"

# Installed again over an earlier version elsewhere than the default folder:
# the new files replace the old ones there.
other=$(winepath -u 'C:\Games\zolt')
wine "$setup" /S '/D=C:\Games\zolt'
wineserver -w
check "the installer takes the folder given" [ -s "$other/zolt.exe" ]
sha256sum "$other/zolt.exe" >"$work/zolt.exe.sum"
echo 'an earlier zolt.exe' >"$other/zolt.exe"
wine reg add "$uninstall_key" /v DisplayVersion /t REG_SZ /d 0.9.0 /f >/dev/null 2>&1
wine "$setup" /S
status=$?
wineserver -w
check "installing over it succeeds" [ "$status" -eq 0 ]
check "the new zolt.exe replaces the earlier one in its folder" sha256sum --status -c "$work/zolt.exe.sum"
check "the default folder stays unused" [ ! -e "$folder" ]
check "the uninstall key gives the new version" [ "$(registered DisplayVersion)" = "$version" ]
check "the uninstall key still names that folder" [ "$(registered InstallLocation)" = 'C:\Games\zolt' ]
uninstall_from "$other"
check_nothing_left_in "$other"

# A player takes every default, Enter on each page: the last page starts
# zolt. The pages show one after another in the same window, with Enter
# doing nothing while the files are copied, so Enter goes on being pressed
# until zolt's window is there.
wine "$setup" &
installer=$!
setup_window=$(wait_for_window "^zolt $version セットアップ *\$")
check "the installer shows its window" [ -n "$setup_window" ]
main=
for _ in $(seq 40); do
    main=$(xdotool search --onlyvisible --name '^KORVENHAL-三つの指輪-$' | head -n 1)
    [ -n "$main" ] && break
    keys_to "$setup_window" Return || break
    sleep 0.5
done
[ -n "$main" ] || main=$(wait_for_window '^KORVENHAL-三つの指輪-$')
check "its last page starts zolt unless told not to" [ -n "$main" ]
check "the installer ends" wait_for_exit "$installer"
keys_to "$main" alt+F4
check "zolt.exe ends" wait_until_gone '^KORVENHAL-三つの指輪-$'
uninstall_from "$folder"
check_nothing_left_in "$folder"

finish
