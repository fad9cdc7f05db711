#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The typical use through real X events: choose a save with Ctrl+O, tick two
# boxes, start the rewrite, dismiss the notice, finish with Yes; then the
# file holds exactly the chosen digits and the program ended with code 0.
# Then the same for a save of another kind, which the start button asks
# about: No keeps it, Yes rewrites it.
set -u
zolt=$1
. "$(dirname "$0")/../lib/checks.sh"
. "$(dirname "$0")/../lib/x_session.sh"
. "$(dirname "$0")/../lib/main_window_steps.sh"

save="$work/SAVE01.USG"
make_start_fixture "$save" "$work/expected"

# start_choosing SAVE: starts the program and chooses SAVE with Ctrl+O;
# $program and $main are the new process and its main window.
start_choosing() {
    local save=$1 dialog
    "$zolt" &
    program=$!
    main=$(wait_for_window '^KORVENHAL-三つの指輪-$')
    check "the main window comes up" [ -n "$main" ]

    keys_to "$main" ctrl+o
    dialog=$(wait_for_window '^開く$')
    check "Ctrl+O opens the dialog" [ -n "$dialog" ]
    type_to "$dialog" "$save"
    # A completion list that pops up for the typed name takes the first Return.
    for _ in 1 2 3; do
        keys_to "$dialog" Return
        wait_until_gone '^開く$' 3 && break
    done
    check "the dialog closes on Return" wait_until_gone '^開く$'
    check "the main window is active again" wait_until_active "$main"
}

start_choosing "$save"
start_and_finish "$main" "$program" "$save" "$work/expected" 0

foreign="$work/OTHER.USG"
make_foreign_fixture "$foreign" "$work/kept" "$work/foreign-expected"
start_choosing "$foreign"
ask_and_finish "$main" "$program" "$foreign" "$work/kept" "$work/foreign-expected"

finish
