#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Backups where the file system has no unnamed files (vfat, NFS), as the
# preloaded library makes it: the copy is made under a temporary name of its
# own and then renamed, and a save whose backup name just fits the folder is
# backed up all the same, leaving nothing else beside it.
#
#   backup_without_unnamed_files_test.sh DRIVER LIBRARY
set -u
export LC_ALL=C.UTF-8 # the driver's English words, whatever the caller's locale
rewrite=$1
without_unnamed_files=$2
. "$(dirname "$0")/../lib/checks.sh"

require strace

# The driver under strace, with the library preloaded; the trace in
# $work/trace, with whole names.
run_without_unnamed_files() {
    run strace -s 4096 -o "$work/trace" -e trace=openat \
        -E LD_PRELOAD="$without_unnamed_files" "$rewrite" "$@"
}

# The name that the copy was created under, exclusively.
temporary_name() {
    sed -n 's/^openat(AT_FDCWD, "\([^"]*\)", [^)]*O_CREAT|O_EXCL.*/\1/p' "$work/trace" |
        xargs -r -d '\n' basename
}

# matches TEXT PATTERN
matches() {
    # shellcheck disable=SC2053 # a pattern
    [[ $1 == $2 ]]
}

# length of the save's name | the form of the temporary name (NAME: the save's)
while IFS='|' read -r length form; do
    folder="$work/$length"
    mkdir "$folder"
    name="$(head -c $((length - 4)) /dev/zero | tr '\0' L).USG"
    save="$folder/$name"
    make_save "$save" 100000 # more than one chunk of the copy
    cp "$save" "$work/original"
    pattern=${form//NAME/$name}
    for flags in "-n -b -a" "-b -a"; do
        what="a name of $length bytes, $flags"
        run_without_unnamed_files $flags "$save"
        check "$what: exit 0" status_is 0
        temporary=$(temporary_name)
        check "$what: the copy is made under a temporary name" [ -n "$temporary" ]
        check "$what: ... of the form $form" matches "$temporary" "$pattern"
    done
    check "a name of $length bytes: the backup holds the save as it was" \
        cmp -s "$save.bak" "$work/original"
    check "a name of $length bytes: nothing else is left beside it" \
        [ "$(ls -A "$folder" | tr '\n' '|')" = "$name|$name.bak|" ]
done <<'TABLE'
8|.NAME.bak-??????
243|.NAME.bak-??????
244|.zolt-backup-??????
251|.zolt-backup-??????
TABLE

finish
