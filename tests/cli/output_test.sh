#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The driver's output when it cannot all go out at once: a pipe that nobody
# reads, a write that fails part-way, a short write, a signal in a write. A
# reader sees only whole lines and objects, a stop request ends the run even
# while its output blocks, and what it says happened is what happened.
set -u
export LC_ALL=C.UTF-8 # the driver's English words, whatever the caller's locale
rewrite=$1
. "$(dirname "$0")/../lib/checks.sh"

require strace

done_text="rewritten"
make_save "$work/base" 3014

# waits_in_write PID: whether PID comes to wait in a write to a full pipe
# within 20 seconds, rather than ending or doing anything else.
waits_in_write() {
    local wchan
    for _ in $(seq 400); do
        wchan=$(cat "/proc/$1/wchan" 2>/dev/null) || return 1
        [[ $wchan == *pipe_write ]] && return 0
        sleep 0.05
    done
    return 1
}

# stopped PID: whether PID is stopped by a signal within 20 seconds.
stopped() {
    local state
    for _ in $(seq 400); do
        state=$(cut -d' ' -f3 "/proc/$1/stat" 2>/dev/null)
        [ "$state" = T ] && return 0
        sleep 0.05
    done
    return 1
}

# taken PID: whether PID has taken every signal sent to it within 20
# seconds: none is pending any more, as a signal that it ignores never is. Of
# two signals sent at once, the later would be handled first.
taken() {
    for _ in $(seq 400); do
        grep -qE '^(SigPnd|ShdPnd):\s*0*[1-9a-f]' "/proc/$1/status" 2>/dev/null || return 0
        sleep 0.05
    done
    return 1
}

# ends PID: whether PID, a child of the test, ends within 20 seconds; its
# status lands in $work/status. One that does not is killed.
ends() {
    if timeout 20 tail --pid="$1" -f /dev/null; then
        wait "$1"
        echo $? >"$work/status"
        return 0
    fi
    kill -KILL "$1"
    wait "$1"
    echo "killed" >"$work/status"
    return 1
}

# A FIFO held open for reading and writing on descriptor 3, so that the
# driver's open of it for writing does not wait, and nobody reads it.
open_fifo() {
    rm -f "$work/fifo"
    mkfifo "$work/fifo"
    exec 3<>"$work/fifo"
}

# drain_fifo: what the FIFO holds, and all that its writer writes until it
# ends, into $work/out: read from a descriptor of its own once descriptor 3,
# the last writer but the driver, is closed.
drain_fifo() {
    exec 4<"$work/fifo"
    exec 3>&-
    cat <&4 >"$work/out"
    exec 4<&-
}

# A batch whose lines fill the pipe: names of some 200 bytes, and more files
# than 64 KiB holds lines of. A stop request, or two where the first is of a
# signal that the driver was started with ignored, comes while the driver
# waits to write a line. It ends, with the signal's status; the reader has
# only whole lines, one for each file in turn; the file whose line was begun
# is rewritten too, and no later file is begun.
stem=$(printf 'N%.0s' $(seq 200))
batch=()
for number in $(seq -w 320); do
    batch+=("$work/$stem$number.USG")
done
# how the driver starts | the signals | its status
while IFS='|' read -r start signals status; do
    what="${signals// / then } while the output blocks${start:+ ($start)}"
    for file in "${batch[@]}"; do cp "$work/base" "$file"; done
    open_fifo
    # shellcheck disable=SC2086 # a flag of env
    env $start "$rewrite" -o 16 "${batch[@]}" >"$work/fifo" 2>"$work/err" &
    driver=$!
    check "$what: the driver comes to wait for the reader" waits_in_write "$driver"
    for signal in $signals; do
        kill -"$signal" "$driver"
        taken "$driver"
    done
    check "$what: the driver ends" ends "$driver"
    drain_fifo
    check "$what: exit $status" status_is "$status"
    lines=$(wc -l <"$work/out")
    check "$what: only whole lines, one per file in turn" \
        cmp -s "$work/out" <(printf "%s: $done_text\n" "${batch[@]:0:lines}")
    check "$what: the file whose line was begun is the one after them" \
        err_is "zolt-rewrite: write error; stopped after ${batch[lines]}: Interrupted system call"
    rewritten=0
    for file in "${batch[@]}"; do
        [ "$(bytes_at "$file" 29 5)" = 60000 ] || break
        rewritten=$((rewritten + 1))
    done
    check "$what: the files rewritten are those whose line was begun" \
        [ "$rewritten" -eq $((lines + 1)) ]
    check "$what: no later file is begun" \
        sh -c "for file in \"\$@\"; do cmp -s '$work/base' \"\$file\" || exit 1; done" - \
        "${batch[@]:lines+1}"
done <<'TABLE'
--default-signal=INT|INT|130
|TERM|143
|HUP|129
--ignore-signal=INT|INT TERM|143
TABLE
rm -f "${batch[@]}"

# A write that fails part-way through a report: the reports before it are
# there whole, and none after it is begun.
saves=("$work/S1.USG" "$work/S2.USG" "$work/S3.USG")
for file in "${saves[@]}"; do cp "$work/base" "$file"; done
for flags in "--show --json" "--show"; do
    # shellcheck disable=SC2086 # a list of flags
    "$rewrite" $flags "${saves[0]}" >"$work/first"
    # shellcheck disable=SC2086
    run strace -o /dev/null -P "$work/out" -e inject=write:error=ENOSPC:when=2 \
        "$rewrite" $flags "${saves[@]}"
    check "$flags, the second write fails: exit 1" status_is 1
    check "$flags, the second write fails: the first report alone, whole" \
        cmp -s "$work/out" "$work/first"
    check "$flags, the second write fails: says so, and why" \
        err_is "zolt-rewrite: write error; stopped after ${saves[1]}: No space left on device"
done

# A short write, as a pipe with room for a page gives when the writer is
# stopped and continued: the rest of the object follows it, and the reader
# has the object whole.
open_fifo
dd if=/dev/zero of="$work/fifo" bs=4096 oflag=nonblock status=none 2>/dev/null # fills it
dd bs=4096 count=1 iflag=fullblock status=none <&3 >/dev/null                 # a page free
"$rewrite" --show --json "${saves[0]}" >"$work/fifo" 2>"$work/err" &
driver=$!
check "a short write: the driver comes to wait for the reader" waits_in_write "$driver"
kill -STOP "$driver"
check "a short write: the driver is stopped" stopped "$driver"
kill -CONT "$driver"
drain_fifo
check "a short write: the driver ends" ends "$driver"
check "a short write: exit 0" status_is 0
check "a short write: the reader has the object whole" \
    cmp -s <(tr -d '\0' <"$work/out") <("$rewrite" --show --json "${saves[0]}")

# A stop request that interrupts a write before it has written anything, with
# output that does not block: the line is written whole all the same, and the
# run ends with the signal's status before the next file.
while read -r signal status; do
    for file in "${saves[@]}"; do cp "$work/base" "$file"; done
    run strace -o /dev/null -P "$work/out" -e inject=write:error=EINTR:signal="$signal":when=1 \
        env --default-signal="$signal" "$rewrite" -o 16 "${saves[@]}"
    check "$signal in the first line's write: exit $status" status_is "$status"
    check "$signal in the first line's write: the line whole" out_is "${saves[0]}: $done_text"
    check "$signal in the first line's write: nothing on stderr" err_is ""
    check "$signal in the first line's write: the next file is not begun" \
        cmp -s "${saves[1]}" "$work/base"
done <<'TABLE'
INT 130
TERM 143
HUP 129
TABLE

finish
