#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A failure that nothing in the driver foresees (here, memory that runs out)
# ends the run with a line that says so and exit 1, never as a crash, and
# leaves the file as it was.
#
#   last_resort_test.sh DRIVER FAILING_ALLOCATION_LIBRARY
set -u
export LC_ALL=C.UTF-8 # the driver's English words, whatever the caller's locale
driver=$1
failing_allocation=$2
. "$(dirname "$0")/../lib/checks.sh"

if grep -qa __asan_init "$driver"; then
    # Its allocator takes every allocation, before any preloaded library.
    echo "# the driver is built with AddressSanitizer: no allocation can be made to fail"
    finish
    exit 0
fi

save="$work/SAVE.USG"
make_save "$save" 3014
cp "$save" "$work/before"
# A line of --json takes some 3500 bytes.
run env LD_PRELOAD="$failing_allocation" ZOLT_TEST_ALLOCATION_LIMIT=2048 "$driver" --show --json "$save"
check "memory run out: exit 1" status_is 1
check "memory run out: a line that says so" err_is "zolt-rewrite: std::bad_alloc"
check "memory run out: nothing on stdout" out_empty
check "memory run out: the file as it was" cmp -s "$save" "$work/before"
run env LD_PRELOAD="$failing_allocation" "$driver" --show --json "$save"
check "memory enough: the library lets the driver work" status_is 0

finish
