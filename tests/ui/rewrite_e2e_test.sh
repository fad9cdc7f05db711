#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The typical use through real X events: choose a save with Ctrl+O, tick two
# boxes, start the rewrite, dismiss the notice, finish with Yes; then the
# file holds exactly the chosen digits and the program ended with code 0.
# Then the same for a save of another kind, which the start button asks
# about: Return (No, the default), n, Escape and Alt+F4 keep it, Yes to a save
# changed while asking writes nothing, Yes rewrites it.
set -u
zolt=$1
. "$(dirname "$0")/../lib/checks.sh"
. "$(dirname "$0")/../lib/x_session.sh"
. "$(dirname "$0")/../lib/main_window_steps.sh"

save="$work/SAVE01.USG"
make_start_fixture "$save" "$work/expected"

start_choosing "$save" "$zolt"
start_and_finish "$main" "$program" "$save" "$work/expected" 0

foreign="$work/OTHER.USG"
make_foreign_fixture "$foreign" "$work/kept" "$work/foreign-expected"
start_choosing "$foreign" "$zolt"
ask_and_finish "$main" "$program" "$foreign" "$work/kept" "$work/foreign-expected"

finish
