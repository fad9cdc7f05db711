# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the end-to-end tests after checks.sh: a private X display with a
# session bus and a window manager, the test's services that finish ends, and
# helpers that wait with a time limit. The screen is 1280x1024 unless
# X_SCREEN_SIZE gives another WIDTHxHEIGHT.

require Xvfb xdotool openbox dbus-daemon xwininfo
x_dir=$(mktemp -d)
at_exit 'rm -rf "$x_dir"'

# Every wait ends as soon as its state holds; the limit only ends a wait for a
# state that does not come, and is long enough for a builder under load.
wait_limit=90

# wait_for_file TEST FILE: [ TEST FILE ] holds in time (TEST is -e or -s).
wait_for_file() { timeout "$wait_limit" sh -c "until [ $1 '$2' ]; do sleep 0.1; done"; }

service Xvfb -displayfd 3 -screen 0 "${X_SCREEN_SIZE:-1280x1024}x24" -nolisten tcp 3>"$x_dir/display" 2>"$x_dir/xvfb.log"
wait_for_file -s "$x_dir/display"
export DISPLAY=":$(cat "$x_dir/display")"
unset QT_QPA_PLATFORM
# A session bus of the session's own: without one, the first program that
# asks for it starts one that lives as long as the display.
service dbus-daemon --session --nofork --address="unix:dir=$x_dir" --print-address=3 \
    3>"$x_dir/bus" 2>"$x_dir/bus.log"
wait_for_file -s "$x_dir/bus"
DBUS_SESSION_BUS_ADDRESS=$(cat "$x_dir/bus")
export DBUS_SESSION_BUS_ADDRESS
# Openbox runs the start-up command once it manages windows.
service openbox --sm-disable --startup "touch $x_dir/ready" >"$x_dir/openbox.log" 2>&1
wait_for_file -e "$x_dir/ready"

# Wine starts a prefix's desktop on the display of the first program that
# needs it, and keeps it while any program of the prefix runs: programs run
# without a display must have ended, so that this session's windows get a
# desktop on this display. The prefix is then the test's alone, and must have
# ended with it.
if [ -n "${WINEPREFIX:-}" ] && command -v wineserver >/dev/null; then
    wineserver -w
    wine_prefix_shared=false
fi

# wait_for_window TITLE_REGEX: prints the id of the visible window, or fails
# in time.
wait_for_window() { timeout "$wait_limit" xdotool search --sync --onlyvisible --name "$1" | head -n 1; }

# wait_until_gone TITLE_REGEX [SECONDS]: no visible window has that title any
# more, within SECONDS (the usual limit unless given).
wait_until_gone() { timeout "${2:-$wait_limit}" sh -c "while xdotool search --onlyvisible --name '$1' >/dev/null; do sleep 0.1; done"; }

# wait_until_active WINDOW: the window manager has made WINDOW active again;
# fails at once when WINDOW is no longer shown, as it cannot become active.
wait_until_active() {
    timeout "$wait_limit" sh -c "until [ \"\$(xdotool getactivewindow)\" = $1 ]; do
        xwininfo -id $1 2>/dev/null | grep -q 'Map State: IsViewable' || exit 1
        sleep 0.1
    done"
}

# wait_until_alone PID WINDOW: WINDOW is the only window of process PID that
# is shown, so that no list or box of its own is left up to take a click.
wait_until_alone() {
    timeout "$wait_limit" sh -c "until [ \"\$(xdotool search --onlyvisible --pid $1)\" = $2 ]; do
        sleep 0.1
    done"
}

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

# wait_for_exit PID: fails when the process is still running after the usual
# limit; its exit status is left in $exit_status.
wait_for_exit() {
    for _ in $(seq $((wait_limit * 10))); do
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
