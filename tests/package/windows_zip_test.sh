#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows zip as a player gets it: the window, its help, the driver, the
# read-me, the licence and the notices of others' software in it, and the driver from it rewriting a save with a
# Japanese name under Wine.
#
#   tests/package/windows_zip_test.sh ZIP
set -u
zip=$1
. "$(dirname "$0")/../lib/checks.sh"

unzip -q "$zip" -d "$work/unpacked"
crlf_only() { [ "$(grep -c $'\r$' "$1")" -eq "$(wc -l <"$1")" ]; }
folder="$work/unpacked/$(basename "$zip" .zip)"
for file in zolt.exe ZOLT.html zolt-rewrite.exe README.txt LICENSE.txt THIRD-PARTY.txt; do
    check "the zip holds $file" [ -s "$folder/$file" ]
done
# The notices of what the programs link statically, and of NSIS.
# clang-format off
notices=(
    "the MinGW-w64 runtime's ZPL"               "^Files: \*"$'\r'"$" "^License: ZPL-2.1"
    "winpthreads' expat licence"                "^Files: mingw-w64-libraries/winpthreads/\*" "^License: expat"
    "pthread.h's BSD licence"                   "^Files: mingw-w64-libraries/winpthreads/include/pthread.h" "Redistribution and use in source"
    "GCC's runtime library exception"           "GCC RUNTIME LIBRARY EXCEPTION" "Version 3.1"
    "NSIS's zlib licence"                       "^Upstream-Name: nsis" "^License: Zlib"
)
# clang-format on
# has_notice FIRST THEN: THIRD-PARTY.txt has a line that matches THEN at
# most 40 lines after one that matches FIRST.
has_notice() { grep -A40 -E "$1" "$folder/THIRD-PARTY.txt" | grep -qE "$2"; }
for ((index = 0; index < ${#notices[@]}; index += 3)); do
    check "THIRD-PARTY.txt holds ${notices[index]}" has_notice "${notices[index + 1]}" "${notices[index + 2]}"
done
check "THIRD-PARTY.txt has CRLF line ends only" crlf_only "$folder/THIRD-PARTY.txt"
check "README.txt says where the source is, in both languages" \
    [ "$(grep -c 'zolt-[0-9.]*-src\.tar\.gz' "$folder/README.txt")" -eq 2 ]
check "README.txt starts with a byte order mark" [ "$(head -c 3 "$folder/README.txt" | od -An -tx1 | tr -d ' ')" = efbbbf ]
check "README.txt has CRLF line ends only" crlf_only "$folder/README.txt"
check "README.txt is in Japanese and English" \
    sh -c "grep -q 'セーブデータ' '$folder/README.txt' && grep -q 'rewrites a save file' '$folder/README.txt'"
# Each language's part names the window and its help page before the driver.
in_order() { grep -oE 'zolt(-rewrite)?\.exe|ZOLT\.html' | awk '!seen[$0]++' | tr '\n' ' '; }
window_first="zolt.exe ZOLT.html zolt-rewrite.exe "
check "README.txt in Japanese starts with the window and its help, then the driver" \
    [ "$(sed -n '/^== 日本語 ==/,/^== English ==/p' "$folder/README.txt" | in_order)" = "$window_first" ]
check "README.txt in English starts with the window and its help, then the driver" \
    [ "$(sed -n '/^== English ==/,$p' "$folder/README.txt" | in_order)" = "$window_first" ]
# Both halves tell a player the same things: each row pairs what the
# Japanese half says with what the English half says, in the words of
# Windows, not of POSIX.
sed -n '/^== 日本語 ==/,/^== English ==/p' "$folder/README.txt" >"$work/japanese"
sed -n '/^== English ==/,$p' "$folder/README.txt" >"$work/english"
while IFS='|' read -r japanese english; do
    check "README.txt in Japanese says $japanese" grep -qF -- "$japanese" "$work/japanese"
    check "README.txt in English says $english" grep -qF -- "$english" "$work/english"
done <<'ITEMS'
「すべて展開」|choose Extract All
ZOLT.html が開けません|cannot open its help, ZOLT.html
ほかのメッセージのときは、ファイルは何も変わっていません|Any other message means nothing was changed
ただし「ファイルに書き込めませんでした」は|ファイルに書き込めませんでした: the write itself failed
「ファイルに書き込みましたが」「書き換えましたが」で始まる|ファイルに書き込みましたが and 書き換えましたが say that the new
新しい内容を書き込んだ|bytes were written
「書き換え確認」で|If 書き換え確認 asks
「いいえ」なら何も書き込まず|いいえ (No,
Enter キーとスペースキーも「いいえ」と答えます|Enter and Space answer
「はい」は、ファイルのコピーがあり|Answer はい only if you have
確認中にファイルが変更されました|確認中にファイルが変更されました
ファイル名.bak.1|FILE.bak.1
読み取り専用属性|read-only attribute
--show も、すべての値が数字で読めたとき 0|--show, too, exits 0
一つでも断られたファイルか数字ではない値があったとき 1|1 when any file was refused or any value is not digits
Ctrl+C（または Ctrl+Break）|Ctrl+C (or Ctrl+Break)
Windows の表示言語|Windows display language
インストーラー zolt-|the installer zolt-
管理者権限はいりません|It needs no administrator
ITEMS
check "README.txt gives no advice for POSIX" \
    sh -c "! grep -qwE 'LC_ALL|SIGTERM|SIGHUP|cp -p|root' '$folder/README.txt'"
check "README.txt in Japanese names the licence" \
    sh -c "sed -n '/^== 日本語 ==/,/^== English ==/p' '$folder/README.txt' | grep -q 'GNU General Public License'"
for program in zolt.exe zolt-rewrite.exe; do
    check "$program needs no MinGW DLLs" \
        sh -c "! objdump -p '$folder/$program' | grep 'DLL Name' | grep -qiv -e kernel32 -e msvcrt -e user32 -e gdi32 -e comctl32 -e comdlg32 -e shell32"
    check "$program carries version information" \
        sh -c "wrestool -l --type=16 '$folder/$program' | grep -q version"
done
# The window loads them when a drop, help or the Open dialog first needs them:
# imported, they make every start slower and larger.
check "zolt.exe imports neither shell32 nor comdlg32 at start" \
    sh -c "! objdump -p '$folder/zolt.exe' | grep 'DLL Name' | grep -qi -e shell32 -e comdlg32"

save="$work/セーブ 01.USG"
make_save "$save" 3014
cp "$save" "$work/original"
run env LC_ALL=ja_JP.UTF-8 wine "$folder/zolt-rewrite.exe" -b -o 16 "$save" # Japanese words
check "the driver from the zip rewrites the save" [ "$(bytes_at "$save" 29 5)" = 60000 ]
check "... makes its backup" cmp -s "$save.bak" "$work/original"
check "... and names it in UTF-8" out_is "$save: 書き換えが終了しました"

finish
