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
    check "paused by ${strace_args[-1]}" \
        timeout 20 sh -c "until grep -q '(DELAYED)' '$trace'; do sleep 0.05; done"
    tracee=$(pgrep -P "$paused" | head -n 1)
}

# ended_with STATUS: strace, and so the driver, ended with STATUS.
ended_with() {
    wait "$paused"
    [ $? -eq "$1" ]
}

# The save's name is swapped for something else once the driver has looked
# at it for the first time, or once it has read the save: the driver goes on
# with the file that it opened, which a second name keeps here, and never
# touches what now has the name. A FIFO that holds a whole block must be
# neither read nor written, and still holds exactly its block afterwards;
# another save behind a link keeps its bytes; a block device behind a link,
# where a seek and a write would succeed, keeps its bytes (loop devices need
# root). A backup is one of the file that was opened.
head -c 3014 /dev/zero | tr '\0' F >"$work/block"
head -c 8192 /dev/zero | tr '\0' D >"$work/disk"
cp "$work/disk" "$work/disk-before"
if device=$(losetup --find --show "$work/disk" 2>/dev/null); then
    # shellcheck disable=SC2016 # the device attached at the end
    at_exit 'losetup -d "$device" 2>/dev/null'
else
    echo "# no loop device here: the swapped-in device cases are left out"
fi
# untouched WHAT: what was swapped in holds what it held before.
untouched() {
    case $1 in
    FIFO) timeout 5 dd bs=3014 count=1 iflag=fullblock status=none <&3 | cmp -s - "$work/block" ;;
    device) cmp -s "$work/disk" "$work/disk-before" ;;
    save) cmp -s "$work/other" "$work/original" ;;
    esac
}
# what is swapped in | after the driver's first look or its read | flags
while IFS='|' read -r what after flags; do
    row="$what swapped in after the $after, $flags:"
    [ "$after" = look ] && calls=newfstatat,statx,openat || calls=pread64
    rm -f "$save"* "$work/swap" "$work/held" "$work/other"
    make_save "$save" 3014
    cp "$save" "$work/original"
    ln "$save" "$work/held"
    case $what in
    FIFO)
        mkfifo "$work/swap"
        exec 3<>"$work/swap"
        cat "$work/block" >&3
        ;;
    device)
        [ -n "$device" ] || continue
        ln -s "$device" "$work/swap"
        ;;
    save)
        cp "$save" "$work/other"
        ln -s "$work/other" "$work/swap"
        ;;
    esac
    # shellcheck disable=SC2086 # a list of flags
    paused -P "$save" -e inject="$calls":delay_exit=1500000:when=1 -- $flags "$save"
    mv -f "$work/swap" "$save"
    check "$row the driver ends" timeout 20 sh -c "while kill -0 $paused 2>/dev/null; do sleep 0.05; done"
    [ "$what" = device ] && losetup -d "$device" # to read what the device holds
    check "$row it is neither read nor written" untouched "$what"
    if [[ $flags == *-n* ]]; then
        check "$row ... with success" ended_with 0
        check "$row the dry run leaves the opened file as it was" cmp -s "$work/held" "$work/original"
    else
        # The name no longer names the file that was read: writing it would
        # rewrite a file that no name shows, and say so of the one named.
        check "$row ... refused" ended_with 1
        check "$row ... as changed by another program" err_has "another program changed the file"
        check "$row the opened file is left as it was" cmp -s "$work/held" "$work/original"
    fi
    check "$row no backup" [ ! -e "$save.bak" ]
    [ "$what" != FIFO ] || exec 3<&-
    [ "$what" != device ] || device=$(losetup --find --show "$work/disk")
done <<'TABLE'
FIFO|look|-a
FIFO|look|-n -a
FIFO|look|-b -a
FIFO|read|-a
save|look|-a
save|read|-b -a
device|look|-a
device|read|-a
TABLE
rm -f "$save"* "$work/held"

# Two rewrites of one file at once: the second waits for the first, which is
# paused in its read, and then works on the first one's result. Unlocked, the
# first would write back the block that it read before the second's write.
make_save "$save" 3014
paused -P "$save" -e inject=pread64:delay_exit=1500000:when=1 -- -o 1 "$save"
run "$rewrite" -o 16 "$save"
check "the second rewrite at once: done" out_is "$save: $done_text"
check "the first rewrite at once: done" ended_with 0
check "both rewrites of one file hold: the first's character" [ "$(bytes_at "$save" 438 2)" = 99 ]
check "both rewrites of one file hold: the second's money" [ "$(bytes_at "$save" 29 5)" = 60000 ]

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
