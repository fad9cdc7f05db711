#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# zolt.exe through real X events under Wine: choose a save with Ctrl+O and
# the Open dialog, tick two boxes, start the rewrite, dismiss the notice,
# finish with Yes; then the file holds exactly the chosen digits and the
# program ended with code 0. Then the same for a save of another kind, which
# the start button asks about: Return (No, the default), n, Escape and
# Alt+F4 keep it, Yes to a save changed while asking writes nothing, Yes
# rewrites it. Last, without comdlg32 the Open dialog's place is taken by a
# box that says so.
#
#   rewrite_e2e_test.sh WINE ZOLT_EXE
set -u
wine=$1
zolt=$2
. "$(dirname "$0")/../lib/checks.sh"
. "$(dirname "$0")/../lib/x_session.sh"
. "$(dirname "$0")/../lib/main_window_steps.sh"

save="$work/SAVE01.USG"
make_start_fixture "$save" "$work/expected"

start_choosing "$(winepath -w "$save")" "$wine" "$zolt"

# openbox, not Wine, draws the frame of Wine's X window, a few pixels thinner
# than the Win32 frame: the corner is checked to within the difference.
start_and_finish "$main" "$program" "$save" "$work/expected" 4

foreign="$work/OTHER.USG"
make_foreign_fixture "$foreign" "$work/kept" "$work/foreign-expected"
start_choosing "$(winepath -w "$foreign")" "$wine" "$zolt"
ask_and_finish "$main" "$program" "$foreign" "$work/kept" "$work/foreign-expected"

# Without comdlg32, which it loads only for the Open dialog, zolt says so in a
# box and goes on.
WINEDLLOVERRIDES=comdlg32=d "$wine" "$zolt" &
program=$!
main=$(wait_for_window '^KORVENHAL-三つの指輪-$')
check "without comdlg32 the main window comes up" [ -n "$main" ]
keys_to "$main" ctrl+o
box=$(wait_for_window '^zolt$')
check "without comdlg32, Ctrl+O shows a box" [ -n "$box" ]
check "... and no Open dialog" [ -z "$(xdotool search --onlyvisible --name '^(Open|開く)$')" ]
keys_to "$box" Return
check "Return dismisses the box" wait_until_gone '^zolt$'
check "the main window is active again" wait_until_active "$main"
end_with_alt_f4 "$main" "$program"

finish
