#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The driver's lines in the locale's codeset: in EUC-JP and Shift_JIS the
# words and the names are written in that codeset, a name read in it as ls
# reads it there; elsewhere the lines are UTF-8, a name read as UTF-8. Each
# line is read back from the locale's codeset and must say what is expected,
# the name as ls shows it where the driver reads it. --json stays UTF-8.
#
#   codeset_test.sh DRIVER
set -u
driver=("$@")
. "$(dirname "$0")/../lib/checks.sh"
require iconv ls python3

# under LOCALE COMMAND...: the command under the locale alone.
under() {
    local locale=$1
    shift
    run env -u LANG -u LC_MESSAGES -u LC_CTYPE LC_ALL="$locale" "$@"
}

# decoded FILE CODESET: the file read back from the codeset, or a line that
# says it holds what is no text of the codeset.
decoded() { iconv -f "$2" -t UTF-8 "$1" 2>/dev/null || echo "(not $2)"; }

# Installed: the locale exists, with the codeset that it is meant to have.
installed() { [ "$(LC_ALL=$1 locale charmap 2>/dev/null)" = "$2" ]; }

japanese="日本語"
names=(
    "SAVE.USG"
    "$japanese.USG"
    "$(printf %s "$japanese" | iconv -t EUC-JP).USG"
    "$(printf %s "$japanese" | iconv -t SHIFT_JIS).USG"
    "$(printf 表 | iconv -t SHIFT_JIS).USG"
    $'A\033B\205.USG'
)
what=(ASCII "UTF-8 Japanese" "EUC-JP Japanese" "Shift_JIS Japanese"
    "Shift_JIS with a backslash's byte" "control bytes (ESC; NEL in EUC-JP)")

# Each locale: its codeset, the codeset of the driver's lines there, the
# locale in which ls reads a name as the driver does, the language.
while IFS='|' read -r locale codeset lines reader language; do
    if ! installed "$locale" "$codeset"; then
        echo "# skipped: the locale $locale ($codeset) is not installed"
        continue
    fi
    if ! installed "$reader" "$lines"; then
        echo "# skipped: $locale, the locale $reader ($lines) is not installed"
        continue
    fi
    if [ "$language" = ja ]; then
        refused="オプションが選ばれていません（-o LIST か -a を指定してください）"
        rewritten="書き換えが終了しました"
    else
        refused="no option chosen (give -o LIST or -a)"
        rewritten="rewritten"
    fi
    for index in "${!names[@]}"; do
        rm -rf "$work/files" && mkdir "$work/files"
        file="$work/files/${names[index]}"
        make_save "$file" 3014
        cp "$file" "$work/original"
        shown=$(LC_ALL=$reader ls -d --quoting-style=shell-escape "$file" | iconv -f "$lines" -t UTF-8)
        case="$locale, ${what[index]} name"

        under "$locale" "${driver[@]}" -n "$file"
        check "$case: refused" status_is 1
        check "$case: the refusal in $lines" \
            [ "$(decoded "$work/err" "$lines")" = "zolt-rewrite: $shown: $refused" ]
        check "$case: the refused file as it was" cmp -s "$file" "$work/original"

        under "$locale" "${driver[@]}" -o16 "$file"
        check "$case: rewritten" status_is 0
        check "$case: the rewrite's line in $lines" \
            [ "$(decoded "$work/out" "$lines")" = "$shown: $rewritten" ]
    done
done <<'TABLE'
ja_JP.UTF-8|UTF-8|UTF-8|ja_JP.UTF-8|ja
ja_JP.eucJP|EUC-JP|EUC-JP|ja_JP.eucJP|ja
ja_JP.SJIS|SHIFT_JIS|SHIFT_JIS|ja_JP.SJIS|ja
C|ANSI_X3.4-1968|UTF-8|C.UTF-8|en
C.UTF-8|UTF-8|UTF-8|C.UTF-8|en
TABLE

# What the codeset lacks shows as its code point: Shift_JIS has no U+FF5E,
# which EUC-JP has. ASCII stays ASCII, as the shell reads it, though
# Shift_JIS reads 0x5C as the yen sign.
make_save "$work/FOREIGN.USG" 3014
printf ' 7' | dd of="$work/FOREIGN.USG" bs=1 seek=784 conv=notrunc status=none
while IFS='|' read -r locale codeset scenarios; do
    if ! installed "$locale" "$codeset"; then
        echo "# skipped: the locale $locale ($codeset) is not installed"
        continue
    fi
    under "$locale" "${driver[@]}" -o3 "$work/FOREIGN.USG"
    check "$locale: a foreign save's words" [ "$(decoded "$work/err" "$codeset")" = \
        "zolt-rewrite: $work/FOREIGN.USG: シナリオ${scenarios}のセーブデータではないようです（オフセット 784 が数字ではなく 20 37）。-f で書き換えます" ]
    under "$locale" "${driver[@]}" --help
    check "$locale: --help's backslash is the byte 0x5C" \
        grep -qF -- "\$'\\n'" "$work/out"
done <<'TABLE'
ja_JP.eucJP|EUC-JP|１５～２５
ja_JP.SJIS|SHIFT_JIS|１５<U+FF5E>２５
TABLE

# --json is UTF-8 whatever the codeset, a name's bytes as they are: as in
# a UTF-8 locale of the same language, byte for byte.
make_save "$work/files/${names[2]}" 3014
for locale in ja_JP.eucJP:EUC-JP ja_JP.SJIS:SHIFT_JIS; do
    installed "${locale%:*}" "${locale#*:}" || continue
    locale=${locale%:*}
    under ja_JP.UTF-8 "${driver[@]}" --show --json "$work/files/${names[2]}" "$work/MISSING.USG"
    cp "$work/out" "$work/json-utf8"
    under "$locale" "${driver[@]}" --show --json "$work/files/${names[2]}" "$work/MISSING.USG"
    check "$locale: --json as in UTF-8" cmp -s "$work/out" "$work/json-utf8"
done

finish
