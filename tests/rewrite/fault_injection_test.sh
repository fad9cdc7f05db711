#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# I/O errors injected into the real driver: every one ends in its notice and
# exit 1, never in the "done" notice, and an error before the write leaves
# the file as it was.
set -u
rewrite=$1
. "$(dirname "$0")/../lib/checks.sh"

require strace

save="$work/SAVE.USG"
write_failed="ファイルに書き込めませんでした"

# fault SYSCALL NTH NOTICE UNTOUCHED: the NTH call of SYSCALL on the save fails.
fault() {
    local injection="$1:error=EIO:when=$2" notice=$3 untouched=$4
    make_save "$save" 3014
    cp "$save" "$work/original"
    run strace -f -o /dev/null -P "$save" -e inject="$injection" "$rewrite" -a "$save"
    check "$injection: exit 1" status_is 1
    check "$injection: '$notice'" err_is "$save: $notice"
    check "$injection: no done notice" out_empty
    if [ "$untouched" = yes ]; then
        check "$injection: file unchanged" cmp -s "$save" "$work/original"
    fi
}

fault openat 1 "ファイルを開けませんでした" yes
fault pread64 1 "ファイルを読み込めませんでした" yes
fault pwrite64 1 "$write_failed" yes
fault fsync 1 "$write_failed" no
fault close 1 "$write_failed" no

# Under strace without a fault the rewrite succeeds, so the failures above
# come from the injected errors alone.
make_save "$save" 3014
run strace -f -o /dev/null -P "$save" "$rewrite" -a "$save"
check "no fault: done" out_is "$save: 書き換えが終了しました"

finish
