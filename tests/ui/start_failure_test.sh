#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A failure while the main window is built: one error box captioned with the
# program's title, no main window ever, and exit code 0 once it is closed.
set -u
zolt=$1
failing_main_window=$2
. "$(dirname "$0")/../lib/checks.sh"
. "$(dirname "$0")/../lib/x_session.sh"

LD_PRELOAD=$failing_main_window "$zolt" &
program=$!
box=$(wait_for_window '^zolt$')
check "an error box captioned 'zolt' comes up" [ -n "$box" ]
check "exactly one error box" [ "$(xdotool search --onlyvisible --name '^zolt$' | wc -l)" -eq 1 ]
check "the main window is not shown" [ -z "$(xdotool search --onlyvisible --name 'KORVENHAL' 2>/dev/null)" ]
keys_to "$box" Return
check "the program ends once the box is closed" wait_for_exit "$program"
check "exit code 0" [ "${exit_status:-1}" -eq 0 ]

finish
