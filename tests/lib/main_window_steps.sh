# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the end-to-end tests of both windows after x_session.sh: the
# steps from the program's start to its end, at the places that the window's
# expected layout gives.

expected_window="$(dirname "${BASH_SOURCE[0]}")/../support/main_window.txt"

# expected NAME: "LEFT TOP WIDTH HEIGHT" of the component NAME as the expected
# layout gives it (of Form1, the window: its place and client area).
expected() { awk -F'|' -v name="$1" '$1 == name { print $3, $4, $5, $6 }' "$expected_window"; }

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

# start_choosing NAME COMMAND...: starts COMMAND and chooses a save with
# Ctrl+O, typing NAME into the open dialog; $program and $main are the new
# process and its main window.
start_choosing() {
    local name=$1 dialog
    shift
    "$@" &
    program=$!
    main=$(wait_for_window "^$(expected_text Form1)\$")
    check "the main window comes up" [ -n "$main" ]

    keys_to "$main" ctrl+o
    dialog=$(wait_for_window '^(Open|開く)$')
    check "Ctrl+O opens the dialog" [ -n "$dialog" ]
    type_to "$dialog" "$name"
    # A completion list that pops up for the typed name takes the first Return;
    # a dialog already on its way out is sent none again (keys_to fails).
    for _ in 1 2 3; do
        keys_to "$dialog" Return
        wait_until_gone '^(Open|開く)$' 3 && break
    done
    check "the dialog closes on Return" wait_until_gone '^(Open|開く)$'
    check "the main window is active again" wait_until_active "$main"
    check "no list of the dialog is left up" wait_until_alone "$program" "$main"
}

# expected_text NAME: the text of the component NAME in the expected layout.
expected_text() { awk -F'|' -v name="$1" '$1 == name { print $7 }' "$expected_window"; }

# locate_client_area MAIN: $X, $Y and $menu_bar for click_on, which clicks on
# a component of the client area below the menu bar.
locate_client_area() {
    # The X window holds the menu bar and the client area below it, whose
    # components are placed from its top-left corner.
    local client_height
    geometry=$(xwininfo -id "$1")
    field() { echo "$geometry" | sed -n "s/^ *$1: *//p"; }
    X=$(field 'Absolute upper-left X')
    Y=$(field 'Absolute upper-left Y')
    read -r _ _ _ client_height < <(expected Form1)
    menu_bar=$(($(field Height) - client_height))
}

# click_on NAME [RIGHT DOWN]: clicks the component NAME in the middle of the
# square at its left end (a check box's box), or RIGHT and DOWN pixels from
# there.
click_on() {
    local left top width height
    read -r left top width height < <(expected "$1")
    xdotool mousemove --sync $((X + left + height / 2 + ${2:-0})) \
        $((Y + menu_bar + top + height / 2 + ${3:-0})) click 1
}

# box_dismissed DESCRIPTION: a box of zolt's own has come up (the check
# DESCRIPTION), and Return dismisses it.
box_dismissed() {
    local box
    box=$(wait_for_window '^zolt$')
    check "$1" [ -n "$box" ]
    keys_to "$box" Return
    check "Return dismisses the box" wait_until_gone '^zolt$'
}

# end_with_alt_f4 MAIN PROGRAM: Alt+F4 closes the main window, and the program
# ends with exit code 0.
end_with_alt_f4() {
    keys_to "$1" alt+F4
    check "the program ends" wait_for_exit "$2"
    check "exit code 0" [ "${exit_status:-1}" -eq 0 ]
}

# finish_with_yes MAIN PROGRAM: presses the finish button, answers Yes, and
# checks that the program ends with exit code 0.
finish_with_yes() {
    local main=$1 program=$2 question
    click_on Button2 # 書き換え終了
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
    local main=$1 program=$2 save=$3 expected=$4 slack=$5 left top width
    locate_client_area "$main"
    read -r left top width _ < <(expected Form1)
    near() { [ "${1#-}" -le "$slack" ]; }
    frame_at_stored_place() {
        near $((X - $(field 'Relative upper-left X') - left)) &&
            near $((Y - $(field 'Relative upper-left Y') - top))
    }
    check "the frame's top-left corner is at $left, $top" frame_at_stored_place
    check "the client area is $width pixels wide" [ "$(field Width)" -eq "$width" ]

    click_on CheckBox1  # アーク
    click_on CheckBox16 # 所持金
    click_on Button1    # 書き換え開始
    local notice
    notice=$(wait_for_window '^完了$')
    check "the start button shows the done notice" [ -n "$notice" ]
    keys_to "$notice" Return
    check "Return dismisses the notice" wait_until_gone '^完了$'
    check "the save holds the ticked options' digits and nothing else" cmp "$save" "$expected"

    check "the main window is active again after the notice" wait_until_active "$main"
    finish_with_yes "$main" "$program"
}

# no_keeps_the_save MAIN SAVE KEPT KEY RIGHT DOWN: presses the start button
# RIGHT and DOWN pixels from its usual place, answers its question with KEY,
# which must close it without Yes, and checks that the save is still KEPT.
no_keeps_the_save() {
    local main=$1 save=$2 kept=$3 key=$4 question
    click_on Button1 "$5" "$6" # 書き換え開始
    question=$(wait_for_window '^書き換え確認$')
    check "the start button asks before it writes into a save of another kind" [ -n "$question" ]
    keys_to "$question" "$key"
    check "$key closes the question" wait_until_gone '^書き換え確認$'
    check "after $key, the main window is active again, with no notice" wait_until_active "$main"
    check "$key leaves the save byte for byte as it was" cmp "$save" "$kept"
}

# ask_and_finish MAIN PROGRAM SAVE KEPT EXPECTED: with the fixtures of
# make_foreign_fixture chosen, ticks CheckBox1 and CheckBox16 and presses the
# start button six times: Return (No is the default), n, Escape and Alt+F4
# to the question keep the save as it was; y to a save changed while the
# question was open writes nothing and says so; Alt+Y rewrites it; then
# finishes with Yes.
ask_and_finish() {
    local main=$1 program=$2 save=$3 kept=$4 expected=$5 question notice
    locate_client_area "$main"
    click_on CheckBox1  # アーク
    click_on CheckBox16 # 所持金
    # Elsewhere on the button each time: a move to where the pointer already
    # is makes xdotool's --sync wait seconds for a motion that does not come.
    no_keeps_the_save "$main" "$save" "$kept" Return 0 0
    no_keeps_the_save "$main" "$save" "$kept" n 10 6
    no_keeps_the_save "$main" "$save" "$kept" Escape 0 6
    no_keeps_the_save "$main" "$save" "$kept" alt+F4 10 0

    click_on Button1 20 12 # 書き換え開始
    question=$(wait_for_window '^書き換え確認$')
    check "the start button asks again" [ -n "$question" ]
    # Meanwhile something else (the game, say) writes into the save.
    printf Z | dd of="$save" bs=1 seek=0 conv=notrunc status=none
    cp "$save" "$work/changed-while-asking"
    keys_to "$question" y # はい(Y)
    notice=$(wait_for_window '^ファイル変更エラー$')
    check "Yes to a save changed while asking says so" [ -n "$notice" ]
    keys_to "$notice" Return
    check "Return dismisses the notice" wait_until_gone '^ファイル変更エラー$'
    check "Yes to a save changed while asking writes nothing" \
        cmp "$save" "$work/changed-while-asking"
    check "the main window is active again after the notice" wait_until_active "$main"
    cp "$kept" "$save" # the player's copy, back in place

    click_on Button1 30 18 # 書き換え開始
    question=$(wait_for_window '^書き換え確認$')
    check "the start button asks again" [ -n "$question" ]
    keys_to "$question" alt+y # はい(Y)
    notice=$(wait_for_window '^完了$')
    check "Yes rewrites and shows the done notice" [ -n "$notice" ]
    keys_to "$notice" Return
    check "Return dismisses the notice" wait_until_gone '^完了$'
    check "after Yes, the save holds the ticked options' digits and nothing else" \
        cmp "$save" "$expected"
    check "the main window is active again after the notice" wait_until_active "$main"
    finish_with_yes "$main" "$program"
}
