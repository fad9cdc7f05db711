#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# zolt.exe through real X events under Wine: choose a save with Ctrl+O and
# the Open dialog, tick two boxes, start the rewrite, dismiss the notice,
# finish with Yes; then the file holds exactly the chosen digits and the
# program ended with code 0.
#
#   rewrite_e2e_test.sh WINE ZOLT_EXE
set -u
wine=$1
zolt=$2
. "$(dirname "$0")/../lib/checks.sh"
. "$(dirname "$0")/../lib/x_session.sh"

save="$work/SAVE01.USG"
make_save "$save" 3100
cp "$save" "$work/expected"
write_expected() { printf '%s' "$2" | dd of="$work/expected" bs=1 seek="$1" conv=notrunc status=none; }
write_expected 29 60000
for value in 0 1 2 3 4; do write_expected $((438 + 6 * value)) 99; done

"$wine" "$zolt" &
program=$!
main=$(wait_for_window '^KORVENHAL-三つの指輪-$')
check "the main window comes up" [ -n "$main" ]

keys_to "$main" ctrl+o
dialog=$(wait_for_window '^(Open|開く)$')
check "Ctrl+O opens the Open dialog" [ -n "$dialog" ]
type_to "$dialog" "$(winepath -w "$save")"
keys_to "$dialog" Return
check "the dialog closes on Return" wait_until_gone '^(Open|開く)$'
check "the main window is active again" wait_until_active "$main"

# Wine's X window holds the menu bar and the client area; openbox draws the
# frame around it, a few pixels thinner than the Win32 frame, so the corner
# is checked to within the difference.
geometry=$(xwininfo -id "$main")
field() { echo "$geometry" | sed -n "s/^ *$1: *//p"; }
X=$(field 'Absolute upper-left X')
Y=$(field 'Absolute upper-left Y')
menu_bar=$(($(field Height) - 562))
near() { [ "${1#-}" -le 4 ]; }
frame_at_stored_place() {
    near $((X - $(field 'Relative upper-left X') - 207)) &&
        near $((Y - $(field 'Relative upper-left Y') - 235))
}
check "the frame's top-left corner is at 207, 235" frame_at_stored_place
check "the client area is 353 x 562 below the menu bar" [ "$(field Width)" -eq 353 ]
click_at() { xdotool mousemove --sync $((X + $1)) $((Y + menu_bar + $2)) click 1; }
click_at 80 136  # CheckBox1 アーク
click_at 216 360 # CheckBox16 所持金
click_at 180 428 # Button1 書き換え開始
notice=$(wait_for_window '^完了$')
check "the start button shows the done notice" [ -n "$notice" ]
keys_to "$notice" Return
check "Return dismisses the notice" wait_until_gone '^完了$'
check "the save holds the ticked options' digits and nothing else" cmp "$save" "$work/expected"

check "the main window is active again after the notice" wait_until_active "$main"
click_at 184 488 # Button2 書き換え終了
question=$(wait_for_window '^終了$')
check "the finish button asks first" [ -n "$question" ]
keys_to "$question" Return # Yes
check "the program ends after Yes" wait_for_exit "$program"
check "exit code 0" [ "${exit_status:-1}" -eq 0 ]

finish
