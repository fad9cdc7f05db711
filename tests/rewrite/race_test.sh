#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real driver paused inside a system call by strace, while the test
# changes the world around it: a name swapped for a FIFO, a second rewrite of
# the same file, an interrupt during a backup or a batch.
set -u
rewrite=$1
. "$(dirname "$0")/../lib/checks.sh"

require strace

save="$work/SAVE.USG"
trace="$work/trace"
done_text="書き換えが終了しました"

# paused STRACE_ARGS... -- DRIVER_ARGS...: starts the driver under strace in
# the background and returns once strace says that a call is being delayed;
# $paused is strace's process, $tracee the driver's.
paused() {
    local strace_args=()
    while [ "$1" != -- ]; do
        strace_args+=("$1")
        shift
    done
    shift
    : >"$trace"
    # A background job starts with SIGINT ignored; the driver must see it as
    # from a terminal.
    strace -o "$trace" "${strace_args[@]}" env --default-signal=INT "$rewrite" "$@" \
        >"$work/out" 2>"$work/err" &
    paused=$!
    timeout 20 sh -c "until grep -q '(DELAYED)' '$trace'; do sleep 0.05; done"
    tracee=$(pgrep -P "$paused" | head -n 1)
}

# The save's name is swapped for a FIFO that holds a whole block, once the
# driver has looked at the name for the first time. The FIFO must be neither
# read nor written: it still holds exactly its block afterwards, and a backup
# is one of the file that was opened.
head -c 3014 /dev/zero | tr '\0' F >"$work/block"
for flags in "-a" "-n -a" "-b -a"; do
    rm -f "$save"* "$work/fifo"
    make_save "$save" 3014
    cp "$save" "$work/original"
    mkfifo "$work/fifo"
    exec 3<>"$work/fifo"
    cat "$work/block" >&3
    paused -P "$save" -e inject=newfstatat,statx,openat:delay_exit=1500000:when=1 -- $flags "$save"
    mv -f "$work/fifo" "$save"
    check "$flags, FIFO swapped in: the driver ends" timeout 20 sh -c "while kill -0 $paused 2>/dev/null; do sleep 0.05; done"
    check "$flags, FIFO swapped in: the FIFO is neither read nor written" \
        sh -c "timeout 5 dd bs=3014 count=1 iflag=fullblock status=none <&3 | cmp -s - '$work/block'"
    check "$flags, FIFO swapped in: no backup of the FIFO" \
        sh -c "[ ! -e '$save.bak' ] || cmp -s '$save.bak' '$work/original'"
    exec 3<&-
done
rm -f "$save"*

# The same with a link to a block device, where a seek and a write would
# succeed: the device's bytes must stay as they were. Loop devices need root.
head -c 8192 /dev/zero | tr '\0' D >"$work/disk"
cp "$work/disk" "$work/disk-before"
if device=$(losetup --find --show "$work/disk" 2>/dev/null); then
    at_exit "losetup -d $device 2>/dev/null"
    make_save "$save" 3014
    ln -s "$device" "$work/link"
    paused -P "$save" -e inject=newfstatat,statx,openat:delay_exit=1500000:when=1 -- -a "$save"
    mv -f "$work/link" "$save"
    wait "$paused"
    losetup -d "$device"
    check "link to a device swapped in: the device is not written" cmp -s "$work/disk" "$work/disk-before"
    rm -f "$save"
else
    echo "# no loop device here: the swapped-in device case is left out"
fi

# Two rewrites of one file at once: the second waits for the first, which is
# paused in its read, and then works on the first one's result.
make_save "$save" 3014
paused -P "$save" -e inject=read:delay_exit=1500000:when=1 -- -o 1 "$save"
run "$rewrite" -o 16 "$save"
wait "$paused"
check "the second rewrite at once: done" out_is "$save: $done_text"
check "both rewrites of one file hold: the first's character" [ "$(bytes_at "$save" 438 2)" = 99 ]
check "both rewrites of one file hold: the second's money" [ "$(bytes_at "$save" 29 5)" = 60000 ]

# An interrupt while the backup is put on disk leaves no file under a backup
# name, nor any other file, and the save as it was.
make_save "$save" 100000
cp "$save" "$work/original"
ls -A "$work" >"$work/before-listing"
paused -e inject=fsync:delay_exit=1500000:when=1 -- -b -a "$save"
kill -INT "$tracee"
wait "$paused"
check "backup interrupted: the save is unchanged" cmp -s "$save" "$work/original"
check "backup interrupted: no backup name is taken" sh -c "! ls '$save'.bak* 2>/dev/null"
check "backup interrupted: no file is left behind" [ "$(ls -A "$work")" = "$(cat "$work/before-listing")" ]

# Where the file system has no unnamed files, the copy is made under a hidden
# name and renamed: a whole backup, and no temporary file left.
for fallback in "" "-P $work -e inject=openat:error=EOPNOTSUPP:when=1"; do
    what=${fallback:+"without unnamed files, "}
    rm -f "$save"*
    make_save "$save" 100000
    cp "$save" "$work/original"
    # shellcheck disable=SC2086 # a list of strace flags
    run strace -o /dev/null $fallback "$rewrite" -b -a "$save"
    check "${what}backup: done" out_is "$save: $done_text"
    check "${what}backup: it holds the save as it was" cmp -s "$save.bak" "$work/original"
    check "${what}backup: nothing else is left" \
        [ "$(cd "$work" && ls -A | grep -c 'SAVE')" -eq 2 ]
done

# An interrupt in a batch: every file reported done is rewritten, and every
# file rewritten before it is reported.
for number in 1 2 3; do make_save "$work/B$number.USG" 3014; done
paused -P "$work/B3.USG" -e inject=fsync:delay_exit=1500000:when=1 -- \
    -o 16 "$work/B1.USG" "$work/B2.USG" "$work/B3.USG"
kill -INT "$tracee"
wait "$paused"
check "a batch interrupted in its third file reports the first two" \
    out_is "$work/B1.USG: $done_text
$work/B2.USG: $done_text"
check "... and they are rewritten" \
    [ "$(bytes_at "$work/B1.USG" 29 5)$(bytes_at "$work/B2.USG" 29 5)" = 6000060000 ]

finish
