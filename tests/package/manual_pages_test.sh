#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The manual pages as man shows them at 80 columns, in English and in
# Japanese. zolt-rewrite(1) quotes the program exactly: every literal of
# --help (what stands in double quotes, and its JSON objects) whole on one
# line, and each example's command with its output on the next line as the
# driver prints it; no page opens gaps between words to justify its lines,
# and the Japanese pages' header is Japanese.
#
#   manual_pages_test.sh DRIVER GENERATED_PAGES_FOLDER ZOLT_PAGES_FOLDER
set -u
driver=$(realpath "$1")
generated=$(realpath "$2")
zolt_pages=$(realpath "$3")
. "$(dirname "$0")/../lib/checks.sh"
require man python3

# render PAGE: the page as man shows it, without its formatting.
render() { MANWIDTH=80 LC_ALL=C.UTF-8 man -l "$1" 2>/dev/null; }

# literals: --help's literals on standard input, one a line. A line end in
# one stands for a space, but for none between two Japanese characters
# and in a JSON object outside its strings, which --help breaks where it
# has no space.
literals() {
    python3 -c '
import re, sys
help = sys.stdin.read()
def joined(literal, separator):
    return re.sub(r"(.)\n *(.)",
                  lambda m: m[1] + ("" if m[1] > "\x7f" and m[2] > "\x7f" else separator) + m[2], literal)
while (start := help.find("{\"")) >= 0:
    depth = 0
    for end in range(start, len(help)):
        depth += {"{": 1, "}": -1}.get(help[end], 0)
        if depth == 0:
            break
    print(joined(help[start:end + 1], ""))
    help = help[:start] + help[end + 1:]
for literal in re.findall(r"\"[^\"]*\"", help):
    print(joined(literal, " "))
'
}

# Saves for the examples that show what the driver prints.
cd "$work"
make_save SAVE01.USG 3014
make_save OTHER.USG 3014
put_digits OTHER.USG 784 " 7"
# example COMMAND: the page shows "$ COMMAND" and, on the next line, what
# it prints (standard output, or standard error where that is all it says).
example() {
    local command=$1 output
    make_save "$(printf 'A\nB.USG')" 3014
    output=$(eval "${command/zolt-rewrite/\"\$driver\"}" 2>&1 | head -n 1)
    grep -A1 -xF "    \$ $command" "$work/page" | tail -n 1 | grep -qxF "    $output" ||
        { echo "#   missing: $output"; false; }
}

for language in en ja; do
    [ $language = ja ] && locale=ja_JP.UTF-8 || locale=C.UTF-8
    render "$generated/man-$language/zolt-rewrite.1.gz" | sed 's/^ *//' >"$work/page"
    LC_ALL=$locale "$driver" --help | literals >"$work/literals"
    check "$language: --help has literals to look for" [ "$(wc -l <"$work/literals")" -ge 8 ]
    while IFS= read -r literal; do
        check "$language: zolt-rewrite(1) shows $literal whole" grep -qF -- "$literal" "$work/page"
    done <"$work/literals"
    render "$generated/man-$language/zolt-rewrite.1.gz" | sed 's/^       //' >"$work/page"
    for command in "zolt-rewrite --show --json MISSING.USG 2>/dev/null" "zolt-rewrite -o 3 OTHER.USG" \
        "zolt-rewrite -o 16 \"\$(printf 'A\\nB.USG')\""; do
        LC_ALL=$locale check "$language: the example $command shows its output line" example "$command"
    done
done

# ragged PAGE: no gap of two spaces or more between words, but for the one
# after a sentence and the one after an option's number; those found are
# shown.
ragged() {
    render "$1" | sed '1d;$d' | python3 -c '
import re, sys
gaps = [line for line in sys.stdin
        if re.search(r"[^.?!)\"\x27 ]  +\S", re.sub(r"^ *(\d+  +)?", "", line))]
sys.stdout.writelines(gaps)
sys.exit(1 if gaps else 0)'
}
header() { render "$1" | head -n 1 | grep -qF "$2"; }
# clang-format off
pages=(
    "$zolt_pages/zolt.1"                    "User Commands"
    "$zolt_pages/zolt.ja.1"                 "ユーザーコマンド"
    "$generated/man-en/zolt-rewrite.1.gz"   "User Commands"
    "$generated/man-ja/zolt-rewrite.1.gz"   "ユーザーコマンド"
)
# clang-format on
for ((index = 0; index < ${#pages[@]}; index += 2)); do
    page=${pages[index]}
    check "${page##*/} is ragged right, with no gap to justify a line" ragged "$page"
    check "${page##*/}'s header is ${pages[index + 1]}" header "$page" "${pages[index + 1]}"
done

finish
