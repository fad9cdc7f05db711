# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the end-to-end tests after checks.sh: a private X display with a
# window manager, ended with everything the test started, and helpers that
# wait with a time limit. The screen is 1280x1024 unless X_SCREEN_SIZE gives
# another WIDTHxHEIGHT.

require Xvfb xdotool openbox
x_dir=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 "${X_SCREEN_SIZE:-1280x1024}x24" -nolisten tcp 3>"$x_dir/display" 2>"$x_dir/xvfb.log" &
for _ in $(seq 100); do
    [ -s "$x_dir/display" ] && break
    sleep 0.1
done
export DISPLAY=":$(cat "$x_dir/display")"
unset QT_QPA_PLATFORM
# Openbox runs the start-up command once it manages windows.
openbox --sm-disable --startup "touch $x_dir/ready" >"$x_dir/openbox.log" 2>&1 &
at_exit 'kill $(jobs -p) 2>/dev/null; rm -rf "$x_dir"'
for _ in $(seq 100); do
    [ -e "$x_dir/ready" ] && break
    sleep 0.1
done

# Wine starts a prefix's desktop on the display of the first program that
# needs it, and keeps it while any program of the prefix runs: programs run
# without a display must have ended, so that this session's windows get a
# desktop on this display.
if [ -n "${WINEPREFIX:-}" ] && command -v wineserver >/dev/null; then
    wineserver -w
fi

# wait_for_window TITLE_REGEX: prints the id of the visible window, or fails
# after 20 seconds.
wait_for_window() { timeout 20 xdotool search --sync --onlyvisible --name "$1" | head -n 1; }

# wait_until_gone TITLE_REGEX [SECONDS]: no visible window has that title any
# more, within SECONDS (20 unless given).
wait_until_gone() { timeout "${2:-20}" sh -c "while xdotool search --onlyvisible --name '$1' >/dev/null; do sleep 0.1; done"; }

# wait_until_active WINDOW: the window manager has made WINDOW active again.
wait_until_active() { timeout 20 sh -c "until [ \"\$(xdotool getactivewindow)\" = $1 ]; do sleep 0.1; done"; }

# keys_to WINDOW KEY...: activates WINDOW, waits until it is the active one,
# and only then presses the keys, so that they cannot reach another window.
keys_to() {
    local window=$1
    shift
    [ -n "$window" ] || return 1
    xdotool windowactivate "$window" 2>/dev/null
    wait_until_active "$window" && xdotool key "$@"
}

# type_to WINDOW TEXT: the same for typed text.
type_to() {
    [ -n "$1" ] || return 1
    xdotool windowactivate "$1" 2>/dev/null
    wait_until_active "$1" && xdotool type --delay 10 "$2"
}

# wait_for_exit PID: fails when the process is still running after 20 seconds;
# its exit status is left in $exit_status.
wait_for_exit() {
    for _ in $(seq 200); do
        if ! kill -0 "$1" 2>/dev/null; then
            wait "$1"
            exit_status=$?
            return 0
        fi
        sleep 0.1
    done
    kill "$1"
    return 1
}
