#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on a private X display with a window manager, the same
# session that the end-to-end tests use, and ends with the command's status,
# or fails when it leaves a process running.
#
#   in_x_session.sh COMMAND...
set -u
. "$(dirname "$0")/checks.sh"
. "$(dirname "$0")/x_session.sh"
"$@"
status=$?
finish
exit "$status"
