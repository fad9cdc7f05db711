#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Help through real X events under Wine: F1 hands the page next to zolt.exe to
# the system's browser, here a stand-in xdg-open on PATH that records what it
# is given and shows a window; with nothing to open the page, and without the
# page, or without shell32 to hand it on, a box says so and no browser
# starts.
#
#   help_e2e_test.sh WINE ZOLT_EXE
set -u
wine=$1
zolt=$2
. "$(dirname "$0")/../lib/checks.sh"
. "$(dirname "$0")/../lib/x_session.sh"
. "$(dirname "$0")/../lib/main_window_steps.sh"
require xmessage

folder="$work/ゾルト 1" # the page's path has Japanese and a space in it
mkdir "$folder" "$work/bin"
cp "$zolt" "$(dirname "$zolt")/ZOLT.html" "$folder/"
cat >"$work/bin/xdg-open" <<EOF
#!/bin/sh
printf '%s\n' "\$1" >>"$work/opened"
echo \$\$ >"$work/browser.pid"
exec xmessage -default okay -title 'stand-in browser' "\$1"
EOF
chmod +x "$work/bin/xdg-open"
export PATH="$work/bin:$PATH"
at_exit '[ -s "$work/browser.pid" ] && kill $(cat "$work/browser.pid") 2>/dev/null'
opened() { [ -e "$work/opened" ] && wc -l <"$work/opened" || echo 0; }

"$wine" "$folder/zolt.exe" &
program=$!
main=$(wait_for_window '^KORVENHAL-三つの指輪-$')
check "the main window comes up" [ -n "$main" ]

keys_to "$main" F1
browser=$(wait_for_window '^stand-in browser$')
check "F1 starts the browser" [ -n "$browser" ]
# Wine's browser launcher hands on a file: URL, its bytes percent-encoded.
url=$(head -n 1 "$work/opened" 2>/dev/null)
path=${url#file://}
check "the browser is given the page's path, without an anchor" \
    [ "$(printf '%b' "${path//%/\\x}")" = "$folder/ZOLT.html" ]
keys_to "$browser" Return
check "the browser is closed" wait_until_gone '^stand-in browser$'

# Without a program for .html pages the system opens nothing.
at_exit "\"$wine\" reg add 'HKCR\\.html' /ve /d htmlfile /f >/dev/null 2>&1"
"$wine" reg add 'HKCR\.html' /ve /d zolt.nothing /f >/dev/null 2>&1
keys_to "$main" F1
box_dismissed "with nothing to open the page, a box says so"
"$wine" reg add 'HKCR\.html' /ve /d htmlfile /f >/dev/null 2>&1

rm "$folder/ZOLT.html"
keys_to "$main" F1
box_dismissed "without the page, a box says so"
check "the browser was started for the page alone" [ "$(opened)" -eq 1 ]

check "the main window is active again" wait_until_active "$main"
end_with_alt_f4 "$main" "$program"

# Without shell32, which it loads only to hand the page on, zolt says so in a
# box, starts no browser, and goes on.
cp "$(dirname "$zolt")/ZOLT.html" "$folder/"
WINEDLLOVERRIDES=shell32=d "$wine" "$folder/zolt.exe" &
program=$!
main=$(wait_for_window '^KORVENHAL-三つの指輪-$')
check "without shell32 the main window comes up" [ -n "$main" ]
keys_to "$main" F1
box_dismissed "without shell32, F1 shows a box"
check "no browser was started for it" [ "$(opened)" -eq 1 ]
check "the main window is active again" wait_until_active "$main"
end_with_alt_f4 "$main" "$program"

finish
