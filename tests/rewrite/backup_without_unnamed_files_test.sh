#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Backups where the file system lacks unnamed files (vfat, FUSE, NFS, CIFS)
# or a rename that replaces nothing (FUSE, NFS, CIFS), as the preloaded
# library makes it: the copy is made under a temporary name of its own and
# then renamed, or linked and the temporary name removed; a save whose backup
# name just fits the folder is backed up all the same, leaving nothing else
# beside it. The dry run takes the same steps and refuses what the backup
# would; a copy that cannot be removed is said. On a real FUSE mount too,
# where the machine can make one.
#
#   backup_without_unnamed_files_test.sh DRIVER LIBRARY
set -u
export LC_ALL=C.UTF-8 # the driver's English words, whatever the caller's locale
rewrite=$1
without_unnamed_files=$2
. "$(dirname "$0")/../lib/checks.sh"

require strace

# What the file system lacks, for the next run: the error of an O_TMPFILE
# open ("-": the file system's own answer, without the library) and of a
# rename with RENAME_NOREPLACE ("-": none, it works).
tmpfile_error=EOPNOTSUPP
noreplace_error=-

# The driver under strace, lacking what is set above, with the further
# strace options in $strace_options; the trace in $work/trace, with whole
# names and the file of each descriptor.
strace_options=()
run_lacking() {
    local preload=()
    if [ "$tmpfile_error" != - ]; then
        preload=(-E LD_PRELOAD="$without_unnamed_files" -E TMPFILE_ERROR="$tmpfile_error")
        [ "$noreplace_error" = - ] || preload+=(-E NOREPLACE_ERROR="$noreplace_error")
    fi
    run strace -s 4096 -y -o "$work/trace" "${strace_options[@]}" "${preload[@]}" "$rewrite" "$@"
}

# The name that the copy was created under, exclusively.
temporary_name() {
    sed -n 's/^openat(AT_FDCWD[^,]*, "\([^"]*\)", [^)]*O_CREAT|O_EXCL.*/\1/p' "$work/trace" |
        xargs -r -d '\n' basename
}

# matches TEXT PATTERN
matches() {
    # shellcheck disable=SC2053 # a pattern
    [[ $1 == $2 ]]
}

# names FOLDER: the names in the folder, in order, each followed by |.
names() { (cd "$1" && find . -mindepth 1 -printf '%f\0' | sort -z | tr '\0' '|'); }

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
        run_lacking $flags "$save"
        check "$what: exit 0" status_is 0
        temporary=$(temporary_name)
        check "$what: the copy is made under a temporary name" [ -n "$temporary" ]
        check "$what: ... of the form $form" matches "$temporary" "$pattern"
    done
    check "a name of $length bytes: the backup holds the save as it was" \
        cmp -s "$save.bak" "$work/original"
    check "a name of $length bytes: nothing else is left beside it" \
        [ "$(names "$folder")" = "$name|$name.bak|" ]
done <<'TABLE'
8|.NAME.bak-??????
243|.NAME.bak-??????
244|.zolt-backup-??????
251|.zolt-backup-??????
TABLE

# The call that gives the copy a name in FOLDER: TARGET (a pattern), as the
# way of publishing it takes it: linkat of the unnamed copy, renameat2 of
# the temporary name, or linkat of it.
publishing_call() {
    local folder=$1 target=$2
    case $3 in
    unnamed) echo "^linkat\(AT_FDCWD[^,]*, \"/proc/self/fd/[0-9]+\", AT_FDCWD[^,]*, \"$target\", AT_SYMLINK_FOLLOW\) += 0" ;;
    rename) echo "^renameat2\(AT_FDCWD[^,]*, \"$folder/\.[^\"]*\", AT_FDCWD[^,]*, \"$target\", RENAME_NOREPLACE\) += 0" ;;
    link) echo "^linkat\(AT_FDCWD[^,]*, \"$folder/\.[^\"]*\", AT_FDCWD[^,]*, \"$target\", 0\) += 0" ;;
    esac
}

# first_line PATTERN: the number of the trace's first line that matches, or
# 0; after line $after when that is set.
first_line() {
    pattern=$1 after=${after:-0} awk '
        NR > ENVIRON["after"] && $0 ~ ENVIRON["pattern"] { print NR; found = 1; exit }
        END { if (!found) print 0 }' "$work/trace"
}

# in_order NUMBER...: whether each line number is a line, and after the last.
in_order() {
    local last=0 number
    for number in "$@"; do
        [ "$number" -gt "$last" ] || return 1
        last=$number
    done
}

# Whether every descriptor of FOLDER that was opened was closed again.
folder_closed() {
    local opened closed
    opened=$(grep -cE "^openat\(AT_FDCWD[^,]*, \"$1\", O_RDONLY\|O_CLOEXEC\|O_DIRECTORY\) = [0-9]+<$1>" "$work/trace")
    closed=$(grep -cE "^close\([0-9]+<$1>\) += 0" "$work/trace")
    [ "$opened" -ge 1 ] && [ "$opened" -eq "$closed" ]
}

# What the file system lacks | how the copy is published. Each backup is
# made in the order that keeps it whole after a crash: the copy on disk, then
# its name, then the folder with the name on disk, and only then the write.
trace=(-e trace=openat,close,fsync,linkat,renameat2,unlink,pwrite64)
while IFS='|' read -r tmpfile_error noreplace_error publishing; do
    lacking="O_TMPFILE $tmpfile_error, RENAME_NOREPLACE $noreplace_error"
    folder="$work/lacking $tmpfile_error $noreplace_error"
    mkdir "$folder"
    save="$folder/SAVE.USG"
    make_save "$save" 100000
    cp "$save" "$work/original"
    strace_options=("${trace[@]}")

    run_lacking -n -b -a "$save"
    check "$lacking, -n -b: exit 0" status_is 0
    if [ "$publishing" = unnamed ]; then
        # A name given only to try would be a whole copy that a kill leaves.
        check "$lacking, -n -b: the unnamed copy is given no name" \
            sh -c "! grep -qE '^(linkat|renameat2)\(' '$work/trace'"
    else
        check "$lacking, -n -b: the copy takes a second temporary name as a backup's would" \
            grep -qE "$(publishing_call "$folder" "$folder/\.[^\"]*" "$publishing")" "$work/trace"
        check "$lacking, -n -b: the folder's descriptor is closed" folder_closed "$folder"
    fi
    check "$lacking, -n -b: nothing is left" [ "$(names "$folder")" = "SAVE.USG|" ]

    run_lacking -b -a "$save"
    check "$lacking, -b: exit 0" status_is 0
    check "$lacking, -b: the backup holds the save as it was" cmp -s "$save.bak" "$work/original"
    check "$lacking, -b: nothing else is left" [ "$(names "$folder")" = "SAVE.USG|SAVE.USG.bak|" ]
    check "$lacking, -b: the folder's descriptor is closed" folder_closed "$folder"
    synced=$(first_line "^fsync\([0-9]+<$folder/[.#][^>]*>(\(deleted\))?\) += 0")
    published=$(first_line "$(publishing_call "$folder" "$save.bak" "$publishing")")
    folder_synced=$(after=$published first_line "^fsync\([0-9]+<$folder>\) += 0")
    written=$(first_line "^pwrite64\([0-9]+<$save>")
    check "$lacking, -b: the copy is synced, named by $publishing, the folder synced, then the save written" \
        in_order "$synced" "$published" "$folder_synced" "$written"

    run_lacking -b -a "$save"
    check "$lacking, a second -b: exit 0" status_is 0
    check "$lacking, a second -b: SAVE.USG.bak is kept as it was" cmp -s "$save.bak" "$work/original"
    check "$lacking, a second -b: the backup is SAVE.USG.bak.1, and nothing else is left" \
        [ "$(names "$folder")" = "SAVE.USG|SAVE.USG.bak|SAVE.USG.bak.1|" ]
done <<'TABLE'
-|-|unnamed
EOPNOTSUPP|-|rename
EINVAL|-|rename
EOPNOTSUPP|EINVAL|link
EINVAL|EINVAL|link
EOPNOTSUPP|ENOSYS|link
TABLE

# A step of the copy that fails, as strace makes it fail: the save is left
# as it was, and so is the folder, but for the copy's names that cannot be
# removed, each of which the one line names. A write cut short by a signal
# is made again. COPY stands for the number of the copy's first read or
# write (the first to take a whole chunk), counted in a run without a fault.
# The save's name has a line break, which the line quotes as ls does.
#
# lacking O_TMPFILE | RENAME_NOREPLACE | flags | the fault | exit | names left | words
name=$'SA\nVE.USG'
one_line_has() { [ "$(wc -l <"$work/err")" = 1 ] && err_has "$1"; }
shown() { ls -d --quoting-style=shell-escape -- "$1"; }
left_words="is left, as it cannot be removed"
while IFS='|' read -r tmpfile_error noreplace_error flags fault status left words; do
    what="O_TMPFILE $tmpfile_error, RENAME_NOREPLACE $noreplace_error, $flags, $fault"
    folder=$(mktemp -d "$work/fault.XXXXXX")
    save="$folder/$name"
    make_save "$save" 100000
    cp "$save" "$work/original"
    # The copy's reads are counted among the reads of the save alone: the
    # sanitizers' run time makes reads of its own, more in some runs.
    only=()
    [[ $fault != read:* ]] || only=(-P "$save")
    if [[ $fault == *COPY* ]]; then
        call=${fault%%:*}
        strace_options=("${only[@]}" -e trace="$call")
        run_lacking $flags -a "$save"
        chunk=$(grep -nE "^$call\([0-9]+<[^>]*>(\(deleted\))?, .*, 65536\) += " "$work/trace" | head -n 1 | cut -d: -f1)
        fault=${fault/COPY/$(head -n "${chunk:-0}" "$work/trace" | grep -c "^$call(")}
        rm -f "$save".bak*
        cp "$work/original" "$save"
    fi
    strace_options=("${only[@]}" -e trace="${fault%%:*}" -e inject="$fault")
    run_lacking $flags -a "$save"
    check "$what: exit $status" status_is "$status"
    if [ "$status" = 0 ]; then
        check "$what: the backup holds the save as it was" cmp -s "$save.bak" "$work/original"
        check "$what: nothing else is left" [ "$(names "$folder")" = "$name|$name.bak|" ]
        continue
    fi
    check "$what: the save is as it was" cmp -s "$save" "$work/original"
    check "$what: one line says: $words" one_line_has "$(shown "$save"): $words"
    check "$what: $left names are left beside the save" \
        [ "$(cd "$folder" && find . -mindepth 1 ! -name "$name" -printf x | wc -c)" = "$left" ]
    while read -r -d '' leftover; do
        leftover=${leftover#./}
        check "$what: the line names $(shown "$folder/$leftover") as left" \
            err_has "$(shown "$folder/$leftover") $left_words"
    done < <(cd "$folder" && find . -mindepth 1 ! -name "$name" -print0)
    check "$what: no other name is said to be left" \
        [ "$(grep -o "$left_words" "$work/err" | wc -l)" = "$left" ]
done <<'TABLE'
-|-|-b|linkat:error=EPERM|1|0|cannot make the backup (nothing was written): Operation not permitted
EOPNOTSUPP|EINVAL|-n -b|linkat:error=EPERM|1|0|cannot make the backup (nothing was written): Operation not permitted
EOPNOTSUPP|EINVAL|-b|linkat:error=EPERM|1|0|cannot make the backup (nothing was written): Operation not permitted
EOPNOTSUPP|-|-n -b|unlink:error=EIO|1|1|cannot make the backup (nothing was written): Input/output error;
EOPNOTSUPP|EINVAL|-n -b|unlink:error=EIO:when=1|1|1|cannot make the backup (nothing was written): Input/output error;
EOPNOTSUPP|EINVAL|-n -b|unlink:error=EIO|1|2|cannot make the backup (nothing was written): Input/output error;
EOPNOTSUPP|EINVAL|-b|unlink:error=EIO:when=1|1|1|cannot make the backup (nothing was written): Input/output error;
EOPNOTSUPP|EINVAL|-b|unlink:error=EIO|1|2|cannot make the backup (nothing was written): Input/output error;
-|-|-n -b|read:error=EIO:when=COPY|1|0|cannot make the backup (nothing was written): Input/output error
-|-|-b|read:error=EIO:when=COPY|1|0|cannot make the backup (nothing was written): Input/output error
EOPNOTSUPP|EINVAL|-n -b|read:error=EIO:when=COPY|1|0|cannot make the backup (nothing was written): Input/output error
EOPNOTSUPP|EINVAL|-b|read:error=EIO:when=COPY|1|0|cannot make the backup (nothing was written): Input/output error
-|-|-b|write:error=EINTR:when=COPY|0|0|
EOPNOTSUPP|EINVAL|-b|write:error=EINTR:when=COPY|0|0|
TABLE

# On a real FUSE mount (bindfs), which has neither unnamed files nor a rename
# that replaces nothing, where the machine can make one.
mounted=$work/mounted
mkdir "$work/bound" "$mounted"
if [ ! -c /dev/fuse ] || ! command -v bindfs >/dev/null; then
    echo "# skip: no FUSE mount here (/dev/fuse and bindfs are needed)"
else
    at_exit 'fusermount -u "$mounted" 2>/dev/null'
    service bindfs -f "$work/bound" "$mounted"
    for _ in $(seq 100); do
        mountpoint -q "$mounted" && break
        sleep 0.1
    done
    if ! mountpoint -q "$mounted"; then
        echo "# skip: bindfs could not mount here"
    else
        save="$mounted/SAVE.USG"
        make_save "$save" 100000
        cp "$save" "$work/original"
        tmpfile_error=- strace_options=(-e trace=none)
        for flags in "-n -b -a" "-b -a" "-b -a"; do
            run_lacking $flags "$save"
            check "on bindfs, $flags: exit 0" status_is 0
        done
        check "on bindfs: the backup holds the save as it was" cmp -s "$save.bak" "$work/original"
        check "on bindfs: a second backup is SAVE.USG.bak.1, and nothing else is left" \
            [ "$(names "$mounted")" = "SAVE.USG|SAVE.USG.bak|SAVE.USG.bak.1|" ]
        fusermount -u "$mounted"
    fi
fi

finish
