#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The window on Wayland, with no X display at all: on a headless Weston of
# the test's own, zolt comes up as a Wayland client (Qt's own decorations),
# maps its window and stays up; undecorated, the window is 353 pixels wide and
# 562 high below its menu bar. Weston's protocol log shows what each client
# asked for. Nothing types into Weston, so the keyboard and mouse checks stay
# on X.
#
#   wayland_test.sh ZOLT
set -u
zolt=$1
. "$(dirname "$0")/../lib/checks.sh"
require weston

runtime=$(mktemp -d) # the compositor's socket; private, as the protocol asks
chmod 700 "$runtime"
at_exit 'rm -rf "$runtime"'
export XDG_RUNTIME_DIR=$runtime XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=zolt-test
unset DISPLAY QT_QPA_PLATFORM
log="$runtime/weston.log"
service weston --backend=headless-backend.so --socket="$WAYLAND_DISPLAY" --width=1280 \
    --height=1024 --idle-time=0 --log="$log" --logger-scopes=log,proto
check "Weston comes up" timeout 10 sh -c "until [ -S '$runtime/$WAYLAND_DISPLAY' ]; do sleep 0.1; done"

# client_of TITLE N: the protocol log's name of the client whose top-level
# window is the N-th with that title, once there is one.
client_of() {
    timeout 20 sh -c "until [ \$(grep -c 'set_title(\"$1\")' '$log') -ge $2 ]; do sleep 0.1; done" &&
        grep "set_title(\"$1\")" "$log" | sed -n "$2s/.*\] client \([^ ]*\) rq .*/\1/p"
}
# shown_at CLIENT: the client's window has been drawn and shown, and the
# compositor has told it when its frame was on the screen.
shown_at() {
    timeout 20 sh -c "until grep \"client $1 \" '$log' | grep 'rq wl_surface' |
        grep -q 'attach(wl_buffer' && grep \"client $1 \" '$log' | sed '1,/attach(wl_buffer/d' |
        grep -q 'ev wl_callback@[0-9]*.done'; do sleep 0.1; done"
}
# window_size CLIENT: WIDTHxHEIGHT of the window as the client last gave it.
window_size() {
    grep "client $1 " "$log" | sed -n 's/.*set_window_geometry(0, 0, \([0-9]*\), \([0-9]*\)).*/\1x\2/p' |
        tail -n 1
}
title='KORVENHAL-三つの指輪-'

"$zolt" 2>"$work/err" &
program=$!
client=$(client_of "$title" 1)
check "the window comes up on Wayland" [ -n "$client" ]
check "it is drawn and shown" shown_at "$client"
check "and stays up" kill -0 "$program"
check "without a word of trouble" [ ! -s "$work/err" ]
sed 's/^/#   /' "$work/err"
kill "$program" 2>/dev/null
wait "$program"

QT_WAYLAND_DISABLE_WINDOWDECORATION=1 "$zolt" &
program=$!
client=$(client_of "$title" 2)
check "undecorated, it comes up too" shown_at "$client"
size=$(window_size "$client")
# The menu bar is as high as its face needs, some 20 pixels.
below_menu_bar() { [ "${size#*x}" -gt 562 ] && [ "${size#*x}" -le 612 ]; }
check "it is 353 pixels wide ($size)" [ "${size%x*}" = 353 ]
check "and 562 high below a menu bar" below_menu_bar
kill "$program" 2>/dev/null
wait "$program"

finish
