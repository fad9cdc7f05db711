#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real driver paused inside a system call by strace, while the test
# changes the world around it: a name swapped for a FIFO, a second rewrite of
# the same file, a signal to stop during a backup or a batch, a reader that
# quits.
set -u
export LC_ALL=C.UTF-8 # the driver's English words, whatever the caller's locale
rewrite=$1
. "$(dirname "$0")/../lib/checks.sh"

require strace

save="$work/SAVE.USG"
trace="$work/trace"
done_text="rewritten"

# paused STRACE_ARGS... -- DRIVER_ARGS...: starts the driver under strace in
# the background and returns once strace says that a call is being delayed;
# $paused is strace's process, $tracee the driver's. Its standard output goes
# to $paused_out when set.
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
        >"${paused_out:-$work/out}" 2>"$work/err" &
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

# ended_with STATUS: strace, and so the driver, ended with STATUS.
ended_with() {
    wait "$paused"
    [ $? -eq "$1" ]
}

# A signal to stop while the backup is put on disk, made unnamed or, where
# the file system has no unnamed files, under a hidden name: the file at hand
# is finished, with its whole backup and its line, and then the run ends as
# the signal ends a program. No temporary file is left.
make_save "$save" 100000
strace -o "$trace" -e trace=openat env --default-signal=INT "$rewrite" -b -a "$save" >/dev/null
unnamed_open=$(grep -n O_TMPFILE "$trace" | cut -d: -f1)
while read -r signal status fallback; do
    what="$signal during the backup${fallback:+, without unnamed files}"
    rm -f "$save"* "$work"/.SAVE*
    make_save "$save" 100000
    cp "$save" "$work/original"
    # shellcheck disable=SC2086 # a list of strace flags
    paused ${fallback:+-e inject=openat:error=EOPNOTSUPP:when=$unnamed_open} \
        -e inject=fsync:delay_exit=1500000:when=1 -- -b -a "$save"
    kill -"$signal" "$tracee"
    check "$what: exit $status" ended_with "$status"
    check "$what: the file at hand is reported" out_is "$save: $done_text"
    check "$what: ... and rewritten" [ "$(bytes_at "$save" 29 5)" = 60000 ]
    check "$what: the backup holds the save as it was" cmp -s "$save.bak" "$work/original"
    check "$what: no temporary file is left" \
        [ "$(cd "$work" && ls -A | grep SAVE | tr '\n' ' ')" = "SAVE.USG SAVE.USG.bak " ]
done <<'TABLE'
INT 130
INT 130 fallback
TERM 143 fallback
HUP 129 fallback
TABLE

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

# A signal to stop in a batch, while the second of three files is put on
# disk: the second is finished and reported, and the third is not begun.
batch=("$work/B1.USG" "$work/B2.USG" "$work/B3.USG")
new_batch() {
    for file in "${batch[@]}"; do make_save "$file" 3014; done
    cp "$work/B3.USG" "$work/original"
}
while read -r signal status; do
    new_batch
    paused -P "$work/B2.USG" -e inject=fsync:delay_exit=1500000:when=1 -- -o 16 "${batch[@]}"
    kill -"$signal" "$tracee"
    check "$signal in a batch's second file: exit $status" ended_with "$status"
    check "$signal in a batch's second file: the first two are reported" \
        out_is "$work/B1.USG: $done_text
$work/B2.USG: $done_text"
    check "$signal in a batch's second file: ... and rewritten" \
        [ "$(bytes_at "$work/B1.USG" 29 5)$(bytes_at "$work/B2.USG" 29 5)" = 6000060000 ]
    check "$signal in a batch's second file: the third is not begun" \
        cmp -s "$work/B3.USG" "$work/original"
done <<'TABLE'
INT 130
TERM 143
HUP 129
TABLE

# A pipe whose reader has quit, as in `zolt-rewrite ... | head -n 1`: once
# the line of the second file cannot be written, no file is begun, and the
# failure names the second.
new_batch
mkfifo "$work/pipe"
head -n 1 <"$work/pipe" >"$work/read" &
reader=$!
paused_out=$work/pipe paused -P "$work/B2.USG" -e inject=fsync:delay_exit=2000000:when=1 -- \
    -o 16 "${batch[@]}"
wait "$reader"
check "output to a closed pipe: exit 1" ended_with 1
check "output to a closed pipe: the reader has the first line" \
    [ "$(cat "$work/read")" = "$work/B1.USG: $done_text" ]
check "output to a closed pipe: the failure names the second file" \
    err_is "zolt-rewrite: write error; stopped after $work/B2.USG: Broken pipe"
check "output to a closed pipe: the second file is rewritten" [ "$(bytes_at "$work/B2.USG" 29 5)" = 60000 ]
check "output to a closed pipe: the third is not begun" cmp -s "$work/B3.USG" "$work/original"

finish
