#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# I/O errors injected into the real driver: every one ends in its notice and
# exit 1, never in the "done" notice, and an error before the write leaves
# the file as it was, with no backup.
set -u
export LC_ALL=C.UTF-8 # the driver's English words, whatever the caller's locale
rewrite=$1
. "$(dirname "$0")/../lib/checks.sh"

require strace

save="$work/SAVE.USG"
unreadable="cannot read the file"
open_failed="cannot open the file for writing (nothing was written)"
write_undone="cannot write the file (it holds its old bytes again): Input/output error"
not_confirmed="the new bytes were written but not confirmed on disk: Input/output error"
close_failed="warning: rewritten and on disk, but the file did not close cleanly: Input/output error"

# fault INJECTION NOTICE UNTOUCHED [FLAGS]: the call that strace's INJECTION
# names fails, among the calls on the save, or among all calls of its kind
# when it says "all:" first; the driver runs with FLAGS (-a unless given).
fault() {
    local injection=$1 notice=$2 untouched=$3 flags=${4:--a} only=(-P "$save")
    if [[ $injection == all:* ]]; then
        injection=${injection#all:}
        only=()
    fi
    rm -f "$save"*
    make_save "$save" 3014
    cp "$save" "$work/original"
    run strace -f -o /dev/null "${only[@]}" -e inject="$injection" "$rewrite" $flags "$save"
    check "$flags, $injection: exit 1" status_is 1
    check "$flags, $injection: '$notice'" err_is "zolt-rewrite: $save: $notice"
    check "$flags, $injection: no done notice" out_empty
    if [ "$untouched" = yes ]; then
        check "$flags, $injection: file unchanged" cmp -s "$save" "$work/original"
        check "$flags, $injection: no backup" sh -c "! ls '$save'.bak* >/dev/null 2>&1"
    fi
}

# trace FLAGS: a rewrite with FLAGS, its opens traced, so that the opens to
# fail are picked by what they open rather than by their order: the opens of
# the save that go through /proc/self/fd/N rather than its name.
trace() {
    make_save "$save" 3014
    strace -o "$work/trace" -e trace=openat "$rewrite" $1 "$save" >/dev/null 2>&1
    rm -f "$save"*
}

# nth_open PATTERN: which open, counted from the start of the driver, is the
# first that PATTERN matches.
nth_open() {
    awk -v pattern="$1" '/^openat\(/ { opens++; if ($0 ~ pattern) { print opens; exit } }' "$work/trace"
}

# trace_save FLAGS: a rewrite with FLAGS, only its calls on the save traced:
# the closes, the lock and the write.
trace_save() {
    make_save "$save" 3014
    strace -o "$work/trace" -P "$save" -e trace=close,flock,pwrite64 "$rewrite" $1 "$save" \
        >/dev/null 2>&1
    rm -f "$save"*
}

# nth_save_close CALL: which close among those on the save closes the
# descriptor that CALL (flock or pwrite64) was first made on. Counted among
# the save's closes alone, it is the same in every run: the sanitizers'
# runtime opens and closes files of its own, more in some runs than others.
nth_save_close() {
    awk -v call="$1" '
        /^close\(/ { closes++ }
        descriptor == "" && index($0, call "(") == 1 {
            descriptor = substr($0, length(call) + 2)
            sub(/,.*/, "", descriptor)
        }
        descriptor != "" && index($0, "close(" descriptor ")") == 1 { print closes; exit }
    ' "$work/trace"
}

read_open_pattern='"/proc/self/fd/[0-9]*", O_RDONLY'
write_open_pattern='"/proc/self/fd/[0-9]*", O_WRONLY'
trace -a
read_open=$(nth_open "$read_open_pattern")

fault openat:error=EIO:when=1 "$unreadable: Input/output error" yes
fault "all:openat:error=EACCES:when=$read_open" "$unreadable: Permission denied" yes
fault pread64:error=EIO:when=1 "$unreadable: Input/output error" yes
# The open for writing comes after every check and before the backup: its
# refusal leaves the file as it was, and no backup.
for flags in "-a" "-b -a"; do
    trace "$flags"
    write_open=$(nth_open "$write_open_pattern")
    fault "all:openat:error=EIO:when=$write_open" "$open_failed: Input/output error" yes "$flags"
    fault "all:openat:error=ETXTBSY:when=$write_open" "$open_failed: Text file busy" yes "$flags"
done
fault pwrite64:error=EIO:when=1 "$write_undone" yes
fault fsync:error=EIO:when=1 "$not_confirmed" no
cp "$work/original" "$work/rewritten"
patch_by_layout "$work/rewritten" $(seq 16)
check "fsync:error=EIO: the new bytes were written" cmp -s "$save" "$work/rewritten"

# closed_after_sync INJECTION FLAGS: a close that fails once the block is on
# disk undoes nothing: the file is rewritten, and said so, with a warning.
closed_after_sync() {
    rm -f "$save"*
    make_save "$save" 3014
    cp "$save" "$work/original"
    run strace -f -o /dev/null -P "$save" -e inject="$1" "$rewrite" $2 "$save"
    check "$2, $1: exit 0" status_is 0
    check "$2, $1: rewritten" out_is "$save: rewritten"
    check "$2, $1: a warning" err_is "zolt-rewrite: $save: $close_failed"
    check "$2, $1: the file is rewritten" cmp -s "$save" "$work/rewritten"
}
for flags in "-a" "-b -a"; do
    trace_save "$flags"
    closed_after_sync "close:error=EIO:when=$(nth_save_close pwrite64)" "$flags" # the one written to
    closed_after_sync "close:error=EIO:when=$(nth_save_close flock)" "$flags" # the one locked
done

# A file system that refuses the lock (a network one without its lock
# service) gets no rewrite, nor a dry run or a look that would go unlocked.
for flags in "-a" "-n -a" "-b -a" "--show"; do
    fault flock:error=ENOLCK "cannot lock the file (copy it to a local disk and rewrite the copy): No locks available" yes "$flags"
    check "$flags, flock:error=ENOLCK: no backup" sh -c "! ls '$save'.bak* >/dev/null 2>&1"
done

# Under strace without a fault the rewrite succeeds, so the failures above
# come from the injected errors alone.
make_save "$save" 3014
run strace -f -o /dev/null -P "$save" "$rewrite" -a "$save"
check "no fault: done" out_is "$save: rewritten"

finish
