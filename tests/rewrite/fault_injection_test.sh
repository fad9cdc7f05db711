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
    check "$flags, $injection: '$notice'" err_is "$save: $notice"
    check "$flags, $injection: no done notice" out_empty
    if [ "$untouched" = yes ]; then
        check "$flags, $injection: file unchanged" cmp -s "$save" "$work/original"
    fi
}

# nth_open PATTERN: which open, counted from the start of the driver, is the
# first that PATTERN matches in a rewrite: the opens of the save that go
# through /proc/self/fd/N rather than its name.
nth_open() {
    make_save "$save" 3014
    strace -o "$work/trace" -e trace=openat "$rewrite" -a "$save" >/dev/null 2>&1
    grep -v '^+++' "$work/trace" | grep -n -m 1 -e "$1" | cut -d: -f1
}
read_open=$(nth_open '"/proc/self/fd/[0-9]*", O_RDONLY')
write_open=$(nth_open 'O_WRONLY')

fault openat:error=EIO:when=1 "ファイルを開けませんでした" yes
fault "all:openat:error=EACCES:when=$read_open" "ファイルを開けませんでした" yes
fault pread64:error=EIO:when=1 "ファイルを読み込めませんでした" yes
fault "all:openat:error=EIO:when=$write_open" "$write_failed" yes
fault pwrite64:error=EIO:when=1 "$write_failed" yes
fault fsync:error=EIO:when=1 "$write_failed" no
fault close:error=EIO:when=2 "$write_failed" no # the one written to
fault close:error=EIO:when=3 "$write_failed" no # the one locked

# A file system that refuses the lock (a network one without its lock
# service) gets no rewrite, nor a dry run or a look that would go unlocked.
for flags in "-a" "-n -a" "-b -a" "--show"; do
    fault flock:error=ENOLCK "ファイルをロックできませんでした。ローカルのディスクにコピーしてから書き換えてください" yes "$flags"
    check "$flags, flock:error=ENOLCK: no backup" sh -c "! ls '$save'.bak* >/dev/null 2>&1"
done

# Under strace without a fault the rewrite succeeds, so the failures above
# come from the injected errors alone.
make_save "$save" 3014
run strace -f -o /dev/null -P "$save" "$rewrite" -a "$save"
check "no fault: done" out_is "$save: 書き換えが終了しました"

finish
