# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the end-to-end tests of both windows after x_session.sh: the
# steps from a chosen save to the program's end, at the pixels that both
# windows share.

# make_start_fixture SAVE EXPECTED: a save, and what the start button must
# make of it with CheckBox1 and CheckBox16 ticked.
make_start_fixture() {
    make_save "$1" 3100
    cp "$1" "$2"
    patch_by_layout "$2" 1 16
}

# make_foreign_fixture SAVE KEPT EXPECTED: a save of another kind, whose
# second value of CheckBox1 holds " 7"; a copy of it; and what the start
# button must make of it with CheckBox1 and CheckBox16 ticked, after Yes.
make_foreign_fixture() {
    make_start_fixture "$1" "$3"
    printf ' 7' | dd of="$1" bs=1 seek=444 conv=notrunc status=none
    cp "$1" "$2"
}

# locate_client_area MAIN: $X, $Y and $menu_bar for click_at X Y, which
# clicks at a point of the client area below the menu bar.
locate_client_area() {
    # The X window holds the menu bar and the client area below it, whose
    # components are placed from its top-left corner; it is 562 pixels high.
    geometry=$(xwininfo -id "$1")
    field() { echo "$geometry" | sed -n "s/^ *$1: *//p"; }
    X=$(field 'Absolute upper-left X')
    Y=$(field 'Absolute upper-left Y')
    menu_bar=$(($(field Height) - 562))
}
click_at() { xdotool mousemove --sync $((X + $1)) $((Y + menu_bar + $2)) click 1; }

# finish_with_yes MAIN PROGRAM: presses the finish button, answers Yes, and
# checks that the program ends with exit code 0.
finish_with_yes() {
    local main=$1 program=$2 question
    click_at 184 488 # Button2 書き換え終了
    question=$(wait_for_window '^終了$')
    check "the finish button asks first" [ -n "$question" ]
    keys_to "$question" Return # Yes
    check "the program ends after Yes" wait_for_exit "$program"
    check "exit code 0" [ "${exit_status:-1}" -eq 0 ]
}

# start_and_finish MAIN PROGRAM SAVE EXPECTED SLACK: checks the frame's
# top-left corner to within SLACK pixels of its stored place, ticks CheckBox1
# and CheckBox16, presses the start button, dismisses the notice and compares
# the save with EXPECTED; then finishes with Yes, and checks exit code 0.
start_and_finish() {
    local main=$1 program=$2 save=$3 expected=$4 slack=$5
    locate_client_area "$main"
    near() { [ "${1#-}" -le "$slack" ]; }
    frame_at_stored_place() {
        near $((X - $(field 'Relative upper-left X') - 207)) &&
            near $((Y - $(field 'Relative upper-left Y') - 235))
    }
    check "the frame's top-left corner is at 207, 235" frame_at_stored_place
    check "the client area is 353 pixels wide" [ "$(field Width)" -eq 353 ]

    click_at 80 136  # CheckBox1 アーク
    click_at 216 360 # CheckBox16 所持金
    click_at 180 428 # Button1 書き換え開始
    local notice
    notice=$(wait_for_window '^完了$')
    check "the start button shows the done notice" [ -n "$notice" ]
    keys_to "$notice" Return
    check "Return dismisses the notice" wait_until_gone '^完了$'
    check "the save holds the ticked options' digits and nothing else" cmp "$save" "$expected"

    check "the main window is active again after the notice" wait_until_active "$main"
    finish_with_yes "$main" "$program"
}

# ask_and_finish MAIN PROGRAM SAVE KEPT EXPECTED: with the fixtures of
# make_foreign_fixture chosen, ticks CheckBox1 and CheckBox16 and presses the
# start button twice: No to the question keeps the save as it was, Yes
# rewrites it; then finishes with Yes.
ask_and_finish() {
    local main=$1 program=$2 save=$3 kept=$4 expected=$5 question notice
    locate_client_area "$main"
    click_at 80 136  # CheckBox1 アーク
    click_at 216 360 # CheckBox16 所持金
    click_at 180 428 # Button1 書き換え開始
    question=$(wait_for_window '^書き換え確認$')
    check "the start button asks before it writes into a save of another kind" [ -n "$question" ]
    keys_to "$question" n # いいえ(N)
    check "n answers No" wait_until_gone '^書き換え確認$'
    check "after No, the main window is active again, with no notice" wait_until_active "$main"
    check "No leaves the save byte for byte as it was" cmp "$save" "$kept"

    # Elsewhere on the button: a move to where the pointer already is makes
    # xdotool's --sync wait seconds for a motion that does not come.
    click_at 200 440 # Button1 書き換え開始
    question=$(wait_for_window '^書き換え確認$')
    check "the start button asks again" [ -n "$question" ]
    keys_to "$question" Return # はい, the default
    notice=$(wait_for_window '^完了$')
    check "Yes rewrites and shows the done notice" [ -n "$notice" ]
    keys_to "$notice" Return
    check "Return dismisses the notice" wait_until_gone '^完了$'
    check "after Yes, the save holds the ticked options' digits and nothing else" \
        cmp "$save" "$expected"
    check "the main window is active again after the notice" wait_until_active "$main"
    finish_with_yes "$main" "$program"
}
