#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Help through real X events: F1 opens the help window, Esc closes it and
# leaves the main window open and active; then the program finishes as usual.
#
#   help_e2e_test.sh ZOLT
set -u
zolt=$1
. "$(dirname "$0")/../lib/checks.sh"
. "$(dirname "$0")/../lib/x_session.sh"
. "$(dirname "$0")/../lib/main_window_steps.sh"

"$zolt" &
program=$!
main=$(wait_for_window '^KORVENHAL-三つの指輪-$')
check "the main window comes up" [ -n "$main" ]

keys_to "$main" F1
help=$(wait_for_window '^ヘルプ$')
check "F1 opens the help window" [ -n "$help" ]
keys_to "$help" Escape
check "Esc closes the help window" wait_until_gone '^ヘルプ$'
check "the main window is still there" kill -0 "$program"
check "and active again" wait_until_active "$main"

keys_to "$main" F1
help=$(wait_for_window '^ヘルプ$')
check "F1 opens it again" [ -n "$help" ]
keys_to "$help" Escape
check "and Esc closes it again" wait_until_gone '^ヘルプ$'

locate_client_area "$main"
finish_with_yes "$main" "$program"
finish
