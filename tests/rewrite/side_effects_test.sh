#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What the real driver must not do to what it only looks at: open a FIFO,
# which would let a process waiting at its other end go on, or open a save
# for writing when it writes nothing (an overlay file system would copy the
# file up, and watchers would see a write). The dry run still refuses what
# the rewrite refuses.
set -u
export LC_ALL=C.UTF-8 # the driver's English words, whatever the caller's locale
rewrite=$1
. "$(dirname "$0")/../lib/checks.sh"

require strace

save="$work/SAVE.USG"
no_file="is not a file but a device, a FIFO or a socket"
open_failed="cannot open the file for writing (nothing was written)"

# waits_for_other_end PID: the process is still inside its open of a FIFO.
waits_for_other_end() { [ "$(cat "/proc/$1/wchan" 2>/dev/null)" = wait_for_partner ]; }

# A process that waits to open a FIFO for writing, or for reading, still
# waits once the driver has looked at the FIFO, whatever the driver was asked.
fifo="$work/FIFO.USG"
while IFS='|' read -r side waiting other_end; do
    for flags in "-a" "-n -a" "-b -a" "--show"; do
        rm -f "$fifo"
        mkfifo "$fifo"
        sh -c "$waiting" sh "$fifo" &
        waiter=$!
        timeout 10 sh -c "until [ \"\$(cat /proc/$waiter/wchan 2>/dev/null)\" = wait_for_partner ]; do sleep 0.05; done"
        run "$rewrite" $flags "$fifo"
        check "FIFO with a $side waiting, $flags: no file" err_is "zolt-rewrite: $fifo: $no_file"
        check "FIFO with a $side waiting, $flags: the $side still waits" waits_for_other_end "$waiter"
        check "FIFO with a $side waiting, $flags: no backup" sh -c "! ls '$fifo'.bak* >/dev/null 2>&1"
        timeout 5 sh -c "$other_end" sh "$fifo"
        kill "$waiter" 2>/dev/null
        wait "$waiter" 2>/dev/null
    done
done <<'TABLE'
writer|exec 3>"$1"; echo written >&3|cat "$1" >/dev/null
reader|exec 3<"$1"; cat <&3 >/dev/null|echo read >"$1"
TABLE
rm -f "$fifo"

# write_opens FLAGS...: how many times the driver, run on the save with
# FLAGS, opens it for writing.
write_opens() {
    strace -f -y -o "$work/trace" -e trace=open,openat,creat "$rewrite" "$@" "$save" \
        >"$work/out" 2>"$work/err"
    grep -E 'O_(WRONLY|RDWR)' "$work/trace" | grep -cF -e "\"$save\"" -e "<$save>"
}

# A dry run, a look and a refusal by the guard open nothing for writing; a
# rewrite opens the save for writing once, once every check has passed.
# name | flags | bytes put at offset 784 | expected open for writing
while IFS='|' read -r name flags bytes opens; do
    make_save "$save" 3014
    printf "$bytes" | dd of="$save" bs=1 seek=784 conv=notrunc status=none
    cp "$save" "$work/before"
    check "$name ($flags): opened for writing $opens times" [ "$(write_opens $flags)" -eq "$opens" ]
    if [ "$opens" -eq 0 ]; then
        check "$name ($flags): the save as it was" cmp -s "$save" "$work/before"
    fi
done <<'TABLE'
a dry run|-n -a|11|0
a look|--show|11|0
a save of another kind|-o 3|\040\067|0
a save of another kind, dry run|-n -o 3|\040\067|0
a save of another kind, with backup|-b -o 3|\040\067|0
a rewrite|-a|11|1
TABLE

# A rewrite makes no more system calls on the save and its descriptors than
# it did when counted: 13 (the look, the checks, the opens for reading and
# for writing, the lock, the read, the read again right before the write,
# the write, the flush and the closes).
calls_on_save() {
    strace -f -y -o "$work/trace" "$rewrite" "$@" "$save" >"$work/out" 2>"$work/err"
    grep -cF "<$save>" "$work/trace"
}
make_save "$save" 3014
calls=$(calls_on_save -a)
check "a rewrite makes $calls system calls on the save, no more than 13" [ "$calls" -le 13 ]
check "... and is done" out_is "$save: rewritten"

# The dry run refuses what the rewrite refuses, with the same reason, and
# finds it out without opening the save for writing: an immutable file, an
# append-only one, one on a read-only file system (in a mount namespace of
# the test's own).
same_refusal() {
    local name=$1 reason=$2
    shift 2
    cp "$save" "$work/before"
    run "$@" "$rewrite" -a "$save"
    check "$name: the rewrite refuses" err_is "zolt-rewrite: $save: $open_failed: $reason"
    run "$@" strace -f -y -o "$work/trace" -e trace=open,openat,creat "$rewrite" -n -a "$save"
    check "$name: the dry run refuses alike" err_is "zolt-rewrite: $save: $open_failed: $reason"
    check "$name: exit 1" status_is 1
    check "$name: the dry run opens nothing for writing" \
        sh -c "! grep -E 'O_(WRONLY|RDWR)' '$work/trace' | grep -qF '$save'"
    run "$@" strace -o /dev/null -e inject=faccessat2:error=EINVAL:when=1 "$rewrite" -n -a "$save"
    check "$name: the dry run refuses alike where faccessat cannot ask a descriptor" \
        err_is "zolt-rewrite: $save: $open_failed: $reason"
    check "$name: the save as it was" cmp -s "$save" "$work/before"
}
# Where faccessat cannot ask a descriptor (Linux before 5.8), the rewrite
# asks the same of its name under /proc.
make_save "$save" 3014
run strace -o /dev/null -e inject=faccessat2:error=EINVAL:when=1 "$rewrite" -o 16 "$save"
check "where faccessat cannot ask a descriptor: done" out_is "$save: rewritten"
check "where faccessat cannot ask a descriptor: rewritten" [ "$(bytes_at "$save" 29 5)" = 60000 ]
if [ "$(id -u)" -eq 0 ]; then
    for attribute in i a; do
        make_save "$save" 3014
        if chattr "+$attribute" "$save" 2>/dev/null; then
            same_refusal "attribute $attribute" "Operation not permitted"
            chattr "-$attribute" "$save"
        else
            echo "# chattr +$attribute does not work here: left out"
        fi
    done
else
    echo "# immutable and append-only files need root: left out"
fi
mkdir "$work/shelf"
save="$work/shelf/SAVE.USG"
make_save "$save" 3014
read_only=(unshare -m sh -c 'mount --bind -o ro "$1" "$1" && shift && exec "$@"' sh "$work/shelf")
[ "$(id -u)" -eq 0 ] || read_only=(unshare -r "${read_only[@]}")
if "${read_only[@]}" true 2>/dev/null; then
    same_refusal "read-only file system" "Read-only file system" "${read_only[@]}"
else
    echo "# no mount namespace here: the read-only file system is left out"
fi

finish
