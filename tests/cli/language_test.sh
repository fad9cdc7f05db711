#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The driver in its user's language: each refusal, usage error and outcome
# in English and in Japanese, with the system's reason as the system words
# it in that language, every line on standard error after the program's
# name, and --json's codes the same in both.
#
#   language_test.sh [EMULATOR] DRIVER
set -u
driver=("$@")
. "$(dirname "$0")/../lib/checks.sh"
require python3
windows=false
case "${driver[*]}" in *.exe) windows=true ;; esac

# under LOCALE COMMAND...: the command under the locale alone, as a caller with
# no other locale variable runs it; under Wine the locale gives the user
# interface's language.
under() {
    local locale=$1
    shift
    run env -u LANG -u LC_MESSAGES LC_ALL="$locale" "$@"
}

save="$work/SAVE.USG"
make_save "$save" 3014
cp "$save" "$work/original"
make_save "$work/SHORT.USG" 3000
mkdir "$work/FOLDER.USG"
make_save "$work/FOREIGN.USG" 3014
printf ' 7' | dd of="$work/FOREIGN.USG" bs=1 seek=784 conv=notrunc status=none
cp "$work/FOREIGN.USG" "$work/foreign-before"

# The system's reason for a missing file, as each system words it.
if $windows; then
    missing_en="File not found."
    missing_ja="ファイルが見つかりません。"
else
    missing_en="No such file or directory"
    missing_ja="そのようなファイルやディレクトリはありません"
fi

# The C library words a reason in Japanese only where the ja_JP.UTF-8 locale
# is installed (build chroots often have none): the cases that expect its
# words are then left out, and the rest run. Wine has words of its own.
system_japanese=true
$windows || has_locale ja_JP.UTF-8 || system_japanese=false
# left_out CASE WORDS: whether WORDS hold the system's Japanese reason where
# the C library cannot give it; the output names the case left out.
left_out() {
    ! $system_japanese && [[ $2 == *"$missing_ja"* ]] || return 1
    echo "# skipped: $1 (the C library has no ja_JP.UTF-8 locale here)"
}

# Each refusal: what, the flags, the file, the English words, the Japanese.
while IFS='|' read -r what flags file english japanese; do
    [ -n "$what" ] || continue
    file=$(eval "printf %s \"$file\"")
    shown=$file
    [ -n "$file" ] || $windows || shown="''" # as ls and the shell write an empty name
    for language in en ja; do
        if [ $language = en ]; then
            locale=C.UTF-8 words=$(eval "printf %s \"$english\"")
        else
            locale=ja_JP.UTF-8 words=$(eval "printf %s \"$japanese\"")
            ! left_out "$what, ja" "$words" || continue
        fi
        under $locale "${driver[@]}" $flags "$file"
        check "$what, $language: exit 1" status_is 1
        check "$what, $language: its words, after the program's name" \
            err_is "zolt-rewrite: $shown: $words"
        check "$what, $language: nothing on stdout" out_empty
    done
done <<'TABLE'
a missing file|-a|$work/MISSING.USG|cannot find the file: $missing_en|ファイルが見つかりません: $missing_ja
a folder|-a|$work/FOLDER.USG|is a folder, not a save file|フォルダです（セーブデータのファイルではありません）
an empty name|-a||no file name (the argument is empty)|ファイル名がありません（引数が空です）
no option|-n|$save|no option chosen (give -o LIST or -a)|オプションが選ばれていません（-o LIST か -a を指定してください）
a file too small|-b -a|$work/SHORT.USG|too small for a save (under 3014 bytes)|ファイルが小さすぎます（3014バイト未満）
a foreign save|-o 3|$work/FOREIGN.USG|not a save of scenarios 15 to 25, it seems (offset 784 holds 20 37, not digits); -f rewrites it|シナリオ１５～２５のセーブデータではないようです（オフセット 784 が数字ではなく 20 37）。-f で書き換えます
TABLE
check "the refused saves are as they were" cmp -s "$save" "$work/original"
check "the foreign save is as it was" cmp -s "$work/FOREIGN.USG" "$work/foreign-before"

# Refusals that only Linux makes here: a device, a name too long to look up,
# a file that does not open for writing, a backup that cannot be made.
if ! $windows; then
    as_user=()
    [ "$(id -u)" -ne 0 ] || as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups --)
    long="$work/$(head -c 300 /dev/zero | tr '\0' L).USG"
    locked="$work/LOCKED.USG"
    make_save "$locked" 3014
    chmod 444 "$locked"
    mkdir "$work/shut"
    make_save "$work/shut/SAVE.USG" 3014
    chmod 666 "$work/shut/SAVE.USG"
    chmod 555 "$work/shut"
    while IFS='|' read -r what flags file english japanese; do
        file=$(eval "printf %s \"$file\"")
    shown=$file
    [ -n "$file" ] || $windows || shown="''" # as ls and the shell write an empty name
        for language in en ja; do
            if [ $language = en ]; then
                locale=C.UTF-8 words=$english
            else
                locale=ja_JP.UTF-8 words=$japanese
            fi
            under $locale "${as_user[@]}" "${driver[@]}" $flags "$file"
            check "$what, $language: exit 1" status_is 1
            check "$what, $language: its words and the system's reason" \
                err_is "zolt-rewrite: $shown: $words"
        done
    done <<'TABLE'
a device|-a|/dev/null|is not a file but a device, a FIFO or a socket|ファイルではなく、デバイス、FIFO またはソケットです
a name too long|-a|$long|cannot find the file: File name too long|ファイルが見つかりません: ファイル名が長すぎます
a read-only file|-a|$locked|cannot open the file for writing (nothing was written): Permission denied|ファイルを書き込み用に開けませんでした（何も書き込んでいません）: 許可がありません
a backup that cannot be made|-b -a|$work/shut/SAVE.USG|cannot make the backup (nothing was written): Permission denied|バックアップを作成できませんでした（何も書き込んでいません）: 許可がありません
TABLE
fi

# Usage errors, each line after the program's name. Each case: the
# arguments, the English first line, the Japanese.
while IFS='|' read -r arguments english japanese; do
    for language in en ja; do
        if [ $language = en ]; then
            locale=C.UTF-8 first=$english try="Try 'zolt-rewrite --help'."
        else
            locale=ja_JP.UTF-8 first=$japanese try="詳しくは 'zolt-rewrite --help' を実行してください。"
        fi
        under $locale "${driver[@]}" $arguments
        check "usage error '$arguments', $language: exit 2" status_is 2
        check "usage error '$arguments', $language: its words" err_is "zolt-rewrite: $first
zolt-rewrite: $try"
        check "usage error '$arguments', $language: nothing on stdout" out_empty
    done
done <<TABLE
-x $save|invalid option -- 'x'|無効なオプション -- 'x'
-nq $save|invalid option -- 'q'|無効なオプション -- 'q'
--nosuch=3 $save|unrecognized option '--nosuch=3'|オプション '--nosuch=3' を認識できません
--=1 $save|option '--=1' is ambiguous; possibilities: '--all' '--dry-run' '--backup' '--force' '--show' '--json' '--options' '--help' '--version'|オプション '--=1' は曖昧です: 次のものが可能です: '--all' '--dry-run' '--backup' '--force' '--show' '--json' '--options' '--help' '--version'
--al=1 $save|option '--all' doesn't allow an argument|オプション '--all' は引数を取ることができません
-o17 $save|option list '17' must be numbers 1 to 16, such as 1-15,16|オプションの一覧 '17' は 1 から 16 の番号にしてください（例 1-15,16）
$save -nbo|option requires an argument -- 'o'|オプションには引数が必要です -- 'o'
$save --opt|option '--options' requires an argument|オプション '--options' は引数が必要です
-s -a $save|--show changes nothing and takes no -o, -a, -n, -b or -f|--show は何も変えないので -o、-a、-n、-b、-f は使えません
--json -a $save|--json goes with --show|--json は --show と一緒に使います
-nb|no save file given|セーブデータのファイルが指定されていません
TABLE
check "the usage errors wrote nothing" cmp -s "$save" "$work/original"

# The words on standard output; the lines keep their format.
under C.UTF-8 "${driver[@]}" -o16 "$save"
check "rewritten, en" out_is "$save: rewritten"
under ja_JP.UTF-8 "${driver[@]}" -no16 "$save"
check "no change, ja" out_is "$save: 変更はありません"
under C.UTF-8 "${driver[@]}" -no16 "$save"
check "no change, en" out_is "$save: no change"
under ja_JP.UTF-8 "${driver[@]}" -bo1 "$save"
check "rewritten, ja" out_is "$save: 書き換えが終了しました"
check "bundled -b made the backup" [ "$(bytes_at "$save.bak" 29 5)" = 60000 ]
under C.UTF-8 "${driver[@]}" --help
check "--help, en" grep -q '^Usage: zolt-rewrite \[-o LIST | -a\]' "$work/out"
check "--help, en: the codes" grep -q 'lock-refused, foreign, changed, no-option, backup-failed' "$work/out"
under ja_JP.UTF-8 "${driver[@]}" --help
check "--help, ja" grep -q '^使い方: zolt-rewrite \[-o LIST | -a\]' "$work/out"
check "--help, ja: the characters' names as the table gives them" grep -q '^   1  アーク' "$work/out"

# --json: the same codes in both languages, the text in the user's.
for language in en ja; do
    [ $language = en ] && locale=C.UTF-8 || locale=ja_JP.UTF-8
    [ $language = en ] || ! left_out "--json, ja" "$missing_ja" || continue
    under $locale "${driver[@]}" --show --json "$work/MISSING.USG" "$save" "$work/FOREIGN.USG"
    check "--json, $language: exit 1" status_is 1
    check "--json, $language: the codes and the words" python3 - "$work/out" $language \
        "$missing_en" "$missing_ja" <<'PY'
import json, sys
objects = [json.loads(line) for line in open(sys.argv[1], encoding="utf-8")]
assert [o["code"] for o in objects] == ["missing", "shown", "not-digits"], objects
words = {"en": "cannot find the file: " + sys.argv[3],
         "ja": "ファイルが見つかりません: " + sys.argv[4]}[sys.argv[2]]
assert objects[0]["refused"] == {"text": words, "caption": "ファイルオープンエラー"}, objects[0]
assert objects[1]["digits"] is True and objects[2]["digits"] is False
PY
done

# The first locale variable that is set and not empty chooses, as for the C
# library; Wine reads them its own way.
if ! $windows; then
    while IFS='|' read -r variables language; do
        run env -u LANG -u LC_MESSAGES -u LC_ALL $variables "${driver[@]}" -a "$work/FOLDER.USG"
        [ "$language" = en ] && words="is a folder, not a save file" ||
            words="フォルダです（セーブデータのファイルではありません）"
        check "locale '$variables': $language" err_is "zolt-rewrite: $work/FOLDER.USG: $words"
    done <<'TABLE'
|en
LANG=ja_JP.UTF-8|ja
LANG=ja_JP.UTF-8 LC_ALL=C|en
LC_MESSAGES=ja_JP.UTF-8 LANG=C|ja
LC_ALL= LC_MESSAGES= LANG=ja_JP.UTF-8|ja
LC_ALL=ja_JP.UTF-8 LANG=C|ja
LANG=en_US.UTF-8|en
TABLE
fi

# One language a line. Where the Japanese locale is not installed (here:
# the C library looks for locales in an empty folder), the C library has no
# Japanese for the reason, and the driver gives its own words; where it is,
# the C library's translation, unless LANGUAGE makes that English. A
# locale's name is read for its language.
if ! $windows; then
    mkdir "$work/no-locales"
    own_missing="そのようなファイルもディレクトリもありません"
    while IFS='|' read -r variables reason; do
        ! left_out "missing file, $variables" "$reason" || continue
        # The C library's newlocale keeps the path that LOCPATH gave it when
        # it finds no locale there: a leak of its own, not the driver's.
        leaks=()
        [[ $variables != LOCPATH=* ]] || leaks=(ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0")
        run env -u LANG -u LC_MESSAGES -u LC_ALL -u LANGUAGE "${leaks[@]}" $variables \
            "${driver[@]}" -a "$work/MISSING.USG"
        check "missing file, $variables: exit 1" status_is 1
        check "missing file, $variables: one language" \
            err_is "zolt-rewrite: $work/MISSING.USG: ファイルが見つかりません: $reason"
        check "missing file, $variables: no Latin letter in the reason" \
            python3 -c 'import re, sys; sys.exit(bool(re.search("[A-Za-z]", sys.argv[1])))' \
            "$(sed 's/.*ファイルが見つかりません: //' "$work/err")"
    done <<TABLE
LOCPATH=$work/no-locales LANG=ja_JP.UTF-8|$own_missing
LOCPATH=$work/no-locales LC_MESSAGES=ja_JP.UTF-8|$own_missing
LOCPATH=$work/no-locales LC_ALL=ja.UTF-8|$own_missing
LANG=ja_JP.UTF-8|$missing_ja
LANG=ja|$missing_ja
LANG=ja_JP.UTF-8 LANGUAGE=en|$own_missing
TABLE
    while IFS='|' read -r variables; do
        run env -u LANG -u LC_MESSAGES -u LC_ALL $variables "${driver[@]}" -a "$work/MISSING.USG"
        check "missing file, $variables: English" \
            err_is "zolt-rewrite: $work/MISSING.USG: cannot find the file: $missing_en"
    done <<'TABLE'
LANG=jav_ID.UTF-8
LANG=jaa
LC_ALL=C LANG=ja_JP.UTF-8
TABLE
fi

finish
