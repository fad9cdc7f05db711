#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Prints the time from start to the first full paint of zolt's Win32 window
# and of the least Win32 window, under Wine, started in turn, and their ratio.
#
#   xvfb-run -a bash bench/win32_startup_bench.sh build-windows [RUNS]
set -eu
probe="$1/bench/win32_startup_probe.exe"
runs=${2:-31}
export WINEDEBUG=-all
# The server and Wine's own helpers stay up between the runs, so that each
# run starts as a program does on a running system.
wineserver -p </dev/null >/dev/null 2>&1
trap 'wineserver -k' EXIT
wine "$probe" floor </dev/null >/dev/null 2>&1

time_of() {
    local start end
    start=$(date +%s%N)
    wine "$probe" "$1" </dev/null >/dev/null 2>&1
    end=$(date +%s%N)
    echo $(((end - start) / 1000))
}
median() { sort -n | awk '{ v[NR] = $1 } END { printf "%.1f", v[int((NR + 1) / 2)] / 1000 }'; }

: >/tmp/zolt-bench-zolt
: >/tmp/zolt-bench-floor
for _ in $(seq "$runs"); do
    time_of zolt >>/tmp/zolt-bench-zolt
    time_of floor >>/tmp/zolt-bench-floor
done
zolt=$(median </tmp/zolt-bench-zolt)
floor=$(median </tmp/zolt-bench-floor)
rm -f /tmp/zolt-bench-zolt /tmp/zolt-bench-floor
echo "start to first full paint under Wine, median of $runs runs each:"
printf '  zolt.exe             %8s ms\n' "$zolt"
printf '  least Win32 window   %8s ms\n' "$floor"
awk -v z="$zolt" -v f="$floor" 'BEGIN { printf "  ratio                %8.3f\n", z / f }'
