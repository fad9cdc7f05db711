#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Prints the time from start until the first paints are done, and the peak
# memory, of zolt's Win32 window, of the least window that is fair to compare
# with it, and of that least window with zolt's components (see
# win32_startup_probe.cpp), under Wine, started in turn, and the ratios of
# the first two to the least window. The peak memory twice: as /usr/bin/time gives it (the
# largest of wine and what it started), and the VmHWM of the program's own
# process, which the probe prints. It needs an X display with a window manager, and the
# Wine prefix to use in WINEPREFIX (the default one otherwise).
#
#   bash bench/win32_startup_bench.sh build-windows [RUNS]
set -eu
probe="$1/bench/win32_startup_probe.exe"
runs=${2:-31}
export WINEDEBUG=-all
# The server and Wine's own helpers stay up between the runs, so that each
# run starts as a program does on a running system.
figures=$(mktemp -d)
trap 'wineserver -k; rm -rf "$figures"' EXIT
wineserver -p </dev/null >/dev/null 2>&1
wine "$probe" floor </dev/null >/dev/null 2>&1

# run_once WINDOW: appends the microseconds from start to end, and the peak
# resident sizes in KiB, to the figures of WINDOW.
run_once() {
    local start end
    start=$(date +%s%N)
    # wine and its loader take the place of the shell, in its process.
    /usr/bin/time -f %M -o "$figures/peak" sh -c 'exec wine "$0" "$1" $$' "$probe" "$1" \
        </dev/null >"$figures/out" 2>/dev/null
    end=$(date +%s%N)
    echo $(((end - start) / 1000)) >>"$figures/$1.time"
    cat "$figures/peak" >>"$figures/$1.peak"
    awk '/^VmHWM:/ { print $2 }' "$figures/out" >>"$figures/$1.hwm"
}
median() { sort -n "$1" | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

for _ in $(seq "$runs"); do
    run_once zolt
    run_once floor
    run_once components
done
for window in zolt floor components; do
    [ "$(wc -l <"$figures/$window.hwm")" -eq "$runs" ] || {
        echo "win32_startup_bench: a run of $window printed no VmHWM" >&2
        exit 1
    }
done
awk -v runs="$runs" -v zt="$(median "$figures/zolt.time")" -v ft="$(median "$figures/floor.time")" \
    -v zp="$(median "$figures/zolt.peak")" -v fp="$(median "$figures/floor.peak")" \
    -v zh="$(median "$figures/zolt.hwm")" -v fh="$(median "$figures/floor.hwm")" \
    -v ct="$(median "$figures/components.time")" -v cp="$(median "$figures/components.peak")" \
    -v ch="$(median "$figures/components.hwm")" 'BEGIN {
    printf "start until the first paints are done under Wine, median of %d runs each:\n", runs
    printf "  zolt.exe             %8.1f ms   peak %7d KiB   VmHWM %7d KiB\n", zt / 1000, zp, zh
    printf "  least fair window    %8.1f ms   peak %7d KiB   VmHWM %7d KiB\n", ft / 1000, fp, fh
    printf "  ratio                %8.3f      peak %7.3f       VmHWM %7.3f\n", zt / ft, zp / fp, zh / fh
    printf "  least window with zolt'"'"'s components:\n"
    printf "                       %8.1f ms   peak %7d KiB   VmHWM %7d KiB\n", ct / 1000, cp, ch
    printf "  ratio to least       %8.3f      peak %7.3f       VmHWM %7.3f\n", ct / ft, cp / fp, ch / fh
}'
