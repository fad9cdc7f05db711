#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The command-line driver as a player scripts it: arguments, outputs, exit
# status, and the files it leaves.
#
#   driver_test.sh [EMULATOR] DRIVER
set -u
export LC_ALL=C.UTF-8 # the driver's English words, whatever the caller's locale
driver=("$@")
. "$(dirname "$0")/../lib/checks.sh"
windows=false
case "${driver[*]}" in *.exe) windows=true ;; esac

done_text="rewritten"
# The system's reason for a missing file, as each system words it.
$windows && missing_reason="File not found." || missing_reason="No such file or directory"
$windows && closed_pipe_reason="Pipe not connected." || closed_pipe_reason="Broken pipe"
save="$work/SAVE.USG"
make_save "$save" 3014
cp "$save" "$work/original"
unchanged() { cmp -s "$save" "$work/original"; }

for arguments in "-x $save" "-o 0 $save" "-o 17 $save" "-o 1,,2 $save" "-a" "-o"; do
    run "${driver[@]}" $arguments
    check "usage error for '$arguments'" status_is 2
    check "usage error for '$arguments' writes nothing" unchanged
    check "usage error for '$arguments' prints nothing on stdout" out_empty
done

# A usage error echoes what was typed as names show, so that no argument (a
# file's name, put there by a shell's wildcard) can forge a line or move the
# cursor. Each case: its description, the arguments, and the first line of
# the error.
while IFS=';' read -r description arguments shown; do
    eval "set -- $arguments"
    run "${driver[@]}" "$@" "$save"
    check "usage error, $description: exit 2" status_is 2
    check "usage error, $description: echoed on one line" err_is "$shown
zolt-rewrite: Try 'zolt-rewrite --help'."
    check "usage error, $description: nothing written" unchanged
done <<'CASES'
a flag with line breaks;$'--\nSAVE01.USG: 書き換えが終了しました\n.USG';zolt-rewrite: unrecognized option '--<U+000A>SAVE01.USG: 書き換えが終了しました<U+000A>.USG'
a flag that clears the screen;$'--\e[2J\e[H.USG';zolt-rewrite: unrecognized option '--<U+001B>[2J<U+001B>[H.USG'
a flag with a right-to-left override;$'--\u202eGSU.x';zolt-rewrite: unrecognized option '--<U+202E>GSU.x'
a letter that is a line break;$'-\nSAVE01.USG';zolt-rewrite: invalid option -- '<U+000A>'
a letter that overrides the direction;$'-\u202eGSU.x';zolt-rewrite: invalid option -- '<U+202E>'
a list with a line break;-o $'1\n16';zolt-rewrite: option list '1<U+000A>16' must be numbers 1 to 16, such as 1-15,16
a list with an escape;$'--options=\e[31m';zolt-rewrite: option list '<U+001B>[31m' must be numbers 1 to 16, such as 1-15,16
CASES
# The same through a shell's wildcard, as a player may type it.
forged="$work/forged"
mkdir "$forged"
touch -- "$forged/"$'-\nSAVE01.USG: 書き換えが終了しました\n.USG'
make_save "$forged/SAVE01.USG" 3014
cp "$forged/SAVE01.USG" "$work/forged-before"
(cd "$forged" && run "${driver[@]}" -o 16 *.USG)
check "a name that reads as a done line, by a wildcard: exit 2" status_is 2
check "a name that reads as a done line, by a wildcard: no line of its own" \
    err_is "zolt-rewrite: invalid option -- '<U+000A>'
zolt-rewrite: Try 'zolt-rewrite --help'."
check "a name that reads as a done line, by a wildcard: nothing rewritten" \
    cmp -s "$forged/SAVE01.USG" "$work/forged-before"

run "${driver[@]}" --help
check "--help succeeds" status_is 0
check "--help prints usage" grep -q '^Usage: zolt-rewrite' "$work/out"
run "${driver[@]}" --version
check "--version prints the version" grep -qE '^zolt-rewrite [0-9]+\.[0-9]+\.[0-9]+$' "$work/out"

run "${driver[@]}" "$save"
check "no option: exit 1" status_is 1
check "no option: its notice" err_is "zolt-rewrite: $save: no option chosen (give -o LIST or -a)"
check "no option: file unchanged" unchanged

run "${driver[@]}" -n -o 16,1 "$save"
check "dry run succeeds" status_is 0
check "dry run lists the money digits first, then the first character" \
    [ "$(head -n 6 "$work/out" | tr '\n' '|')" = \
        "$save: 29: 0x31 -> 0x36|$save: 30: 0x31 -> 0x30|$save: 31: 0x31 -> 0x30|$save: 32: 0x31 -> 0x30|$save: 33: 0x31 -> 0x30|$save: 438: 0x31 -> 0x39|" ]
check "dry run lists 15 bytes" [ "$(wc -l <"$work/out")" -eq 15 ]
check "dry run writes nothing" unchanged

second="$work/セーブ 2.USG" # a Japanese name with a space, quoted for the shell
$windows && second_shown=$second || second_shown="'$second'"
make_save "$second" 5000
run "${driver[@]}" --options=16 "$save" "$work/MISSING.USG" "$second"
check "one missing file among three: exit 1" status_is 1
check "rewritten files are reported on stdout, in order" \
    out_is "$save: $done_text
$second_shown: $done_text"
check "the missing file is reported on stderr" err_is "zolt-rewrite: $work/MISSING.USG: cannot find the file: $missing_reason"
check "money written" [ "$(bytes_at "$save" 29 5)" = 60000 ]
check "money written in the second file" [ "$(bytes_at "$second" 29 5)" = 60000 ]
check "the second file keeps its length" [ "$(stat -c %s "$second")" -eq 5000 ]
cp "$second" "$work/second-before"
run "${driver[@]}" -b -o 1 "$second"
check "the Japanese name is printed as UTF-8" out_is "$second_shown: $done_text"
check "the Japanese name's backup is made" cmp -s "$second.bak" "$work/second-before"
check "the Japanese name's file is rewritten" [ "$(bytes_at "$second" 438 2)" = 99 ]

cp "$save" "$work/before-backup"
run "${driver[@]}" -b -o 1-15 "$save"
check "backup and rewrite succeed" status_is 0
check "the backup holds the file as it was" cmp -s "$save.bak" "$work/before-backup"
check "the file is rewritten" [ "$(bytes_at "$save" 2842 2)" = 99 ]
cp "$save" "$work/before-second-backup"
run "${driver[@]}" --backup -a "$save"
check "a second backup takes the next free name" cmp -s "$save.bak.1" "$work/before-second-backup"
check "the first backup is kept" cmp -s "$save.bak" "$work/before-backup"

# A backup keeps the save's modification time, as cp -p does.
rm -f "$save".bak*
touch -d '2001-02-03 04:05:06.1234567' "$save" "$work/stamp"
run "${driver[@]}" -b -a "$save"
check "the backup keeps the save's modification time" \
    [ "$(stat -c %y "$save.bak")" = "$(stat -c %y "$work/stamp")" ]
# ... and its access time from before the driver read it, which the read
# moves on (where the file system keeps access times).
$windows || check "the backup keeps the save's access time" \
    [ "$(stat -c %x "$save.bak")" = "$(stat -c %x "$work/stamp")" ]

# A name shows on one line, in every line the driver prints, so that no name
# can make a line that seems to be another file's, nor read as another name:
# quoted as ls quotes it for the shell, so that what is pasted back names the
# file, and with nothing hidden. The names of the shared table, but for the
# one that no file can have; on Windows, where names show as in the windows,
# only those that a Windows name can hold: UTF-16, with no control character
# and none of the characters that Windows keeps out of names. /dev/full is
# Linux's.
windows_can_hold() {
    local LC_ALL=C name
    name=$(printf "$1")
    printf %s "$name" | iconv -f UTF-8 -t UTF-8 >/dev/null 2>&1 &&
        [[ $name != *[$'\001'-$'\037'$'\177'\\/:\<\>\"\|\?\*]* ]] &&
        [[ $name != *$'\302'[$'\200'-$'\237']* ]]
}
# in_folder FOLDER SHOWN: the shown name in a folder that needs no quoting,
# inside its quotes as ls quotes the whole path.
in_folder() {
    case $2 in
    [\'\"]*) printf %s "${2:0:1}$1${2:1}" ;;
    *) printf %s "$1$2" ;;
    esac
}
declare -A shown_before
while IFS='|' read -r what name shown line; do
    case $what$name in '' | '#'* | *'\000'*) continue ;; esac
    $windows && ! windows_can_hold "$name" && continue
    file="$work/$(printf "$name")"
    if $windows; then
        shown="$work/$(printf "$shown")"
    else
        shown=$(in_folder "$work/" "$(printf "$line")")
    fi
    check "a name with $what: shows as no other does" [ -z "${shown_before[$shown]-}" ]
    shown_before[$shown]=$what
    make_save "$file" 3014
    if ! $windows; then
        check "a name with $what: what shows, pasted into bash, names the file" \
            eval "[ $shown -ef \"\$file\" ] && [ \"\$(printf %s $shown)\" = \"\$file\" ]"
        # ls leaves the characters that show nothing as they are.
        [[ $line == *'\\'[uU]* ]] ||
            check "a name with $what: shows as ls shows it" \
                [ "$(ls -d --quoting-style=shell-escape -- "$file")" = "$shown" ]
    fi
    run "${driver[@]}" -n -o 16 "$file"
    check "a name with $what, dry run: a line for each of 5 bytes" [ "$(wc -l <"$work/out")" -eq 5 ]
    check "a name with $what, dry run: each names the file" \
        [ "$(grep -cvF "$shown: " "$work/out")" -eq 0 ]
    run "${driver[@]}" -o 16 "$file"
    check "a name with $what, rewritten: one line" out_is "$shown: $done_text"
    if ! $windows; then
        "${driver[@]}" -n -o 16 "$file" >/dev/full 2>"$work/err"
        check "a name with $what, output failed: the name as shown" \
            err_is "zolt-rewrite: write error; stopped after $shown: No space left on device"
    fi
    make_save "$file" 3000
    run "${driver[@]}" -o 16 "$file"
    check "a name with $what, refused: one line" err_is "zolt-rewrite: $shown: too small for a save (under 3014 bytes)"
    rm -f "$file"
done < <(cat "$(dirname "$0")/../support/name_displays.txt")

# Output into a pipe whose reader has gone fails as output that cannot be
# written does, from --help and usage errors on: it does not end the driver
# by SIGPIPE (put back to its default here, whatever the caller ignores).
exec {closed}> >(exit 0) # a pipe whose only reader has ended
wait $!
make_save "$save" 3014
# arguments | the stream into the pipe | exit status | standard error
while IFS='|' read -r arguments stream status error; do
    if [ "$stream" = out ]; then
        env --default-signal=PIPE "${driver[@]}" $arguments >&$closed 2>"$work/err"
    else
        env --default-signal=PIPE "${driver[@]}" $arguments 2>&$closed >"$work/out"
    fi
    ended=$?
    what="'${arguments//$work\//}' into a closed pipe"
    check "$what: exit $status" [ "$ended" -eq "$status" ]
    if [ "$stream" = out ]; then
        sed -i 's/\r$//' "$work/err"
        check "$what: says so" err_is "$error"
    else
        check "$what: nothing on stdout" out_empty
    fi
done <<TABLE
--help|out|1|zolt-rewrite: write error: $closed_pipe_reason
--version|out|1|zolt-rewrite: write error: $closed_pipe_reason
-x $save|err|2|
-o 17 $save|err|2|
-n -a $save|out|1|zolt-rewrite: write error; stopped after $save: $closed_pipe_reason
TABLE
exec {closed}>&-
check "a usage error into a closed pipe writes nothing" unchanged

if $windows; then
    # cmd passes * and ? on as typed; the driver expands them, as Windows'
    # own tools do. Each case: its description, its arguments after -o 16,
    # run in the folder, and the names it reaches in order, separated by |.
    # The names that only their short 8.3 names match (SAVE01~1.USG for
    # SAVE01.USGold) are never reached.
    names="$work/ワイルドカード"
    mkdir "$names" "$names/フォルダ"
    unmatched=(SAVE01.USGold SAVE01.USG_old x.USGX)
    for name in "セーブ 2.USG" "セーブ 10.USG" "データ.USG" b.USG A.USG メモ.txt "${unmatched[@]}"; do
        make_save "$names/$name" 3014
    done
    cp "$names/A.USG" "$work/unmatched-before"
    while IFS=';' read -r description arguments reached; do
        eval "set -- $arguments"
        (cd "$names" && run "${driver[@]}" -o 16 "$@")
        check "wildcards, $description: the files in order" \
            out_is "$(tr '|' '\n' <<<"$reached" | sed "s/\$/: $done_text/")"
        check "wildcards, $description: exit 0" status_is 0
    done <<CASES
star, sorted ignoring case;'*.USG';A.USG|b.USG|セーブ 10.USG|セーブ 2.USG|データ.USG
question mark, one character;'セーブ ?.USG';セーブ 2.USG
folder part kept as typed;'$names/デ*';$names/データ.USG
after --;-- '?.usg' メモ.txt;A.USG|b.USG|メモ.txt
CASES
    for name in "${unmatched[@]}"; do
        check "wildcards: $name, matched by its short name alone, is left as it was" \
            cmp -s "$names/$name" "$work/unmatched-before"
    done
    (cd "$names" && run "${driver[@]}" -o 16 '*.BAK' 'フォルダ/*')
    check "wildcards matching nothing: reported as missing files" \
        err_is "zolt-rewrite: *.BAK: cannot find the file: Invalid name.
zolt-rewrite: フォルダ/*: cannot find the file: Invalid name."
    check "wildcards matching nothing: exit 1" status_is 1

    echo "# the permission and full-disk cases need a Linux user and /dev/full"
    finish
    exit 0
fi

# Root ignores file modes, so the permission cases run as an unprivileged user.
as_user() { "$@"; }
if [ "$(id -u)" -eq 0 ]; then
    as_user() { setpriv --reuid=65534 --regid=65534 --clear-groups -- "$@"; }
fi

# A backup has the permission bits of an ordinary user's save, the set-id
# and sticky bits with them, since the user keeps both its owner and group,
# and the times that the save had before the driver read it (its read moves
# an access time older than the modification time on).
kept="$work/kept"
mkdir "$kept"
chmod 777 "$kept"
file="$kept/SAVE.USG"
for mode in 640 604 6755 1664; do
    rm -f "$kept"/*
    make_save "$file" 3014
    [ "$(id -u)" -ne 0 ] || chown 65534:65534 "$file" # before the mode: it clears set-id bits
    chmod "$mode" "$file"
    touch -a -d '2001-02-03 04:05:06.123456789' "$file"
    touch -m -d '2002-03-04 05:06:07.987654321' "$file"
    before=$(stat -c '%a %x %y' "$file")
    run as_user "${driver[@]}" -b -a "$file"
    check "a save of mode $mode, backed up by its owner: done" status_is 0
    check "a save of mode $mode, backed up by its owner: the backup's mode and times are the save's" \
        [ "$(stat -c '%a %x %y' "$file.bak")" = "$before" ]
done

# A request that will be refused gets no backup, and the dry run refuses
# what the rewrite refuses, with the same notice.
make_save "$work/pristine" 3014
locked="$work/LOCKED.USG"
make_save "$locked" 3014
chmod 444 "$locked"
for flags in "-a" "-b -a" "-n -a"; do
    run as_user "${driver[@]}" $flags "$locked"
    check "read-only file, $flags: exit 1" status_is 1
    check "read-only file, $flags: cannot be opened" err_is "zolt-rewrite: $locked: cannot open the file for writing (nothing was written): Permission denied"
    check "read-only file, $flags: unchanged" cmp -s "$locked" "$work/pristine"
    check "read-only file, $flags: no backup" sh -c "! ls '$locked'.bak* 2>/dev/null"
done
short="$work/SHORT.USG"
make_save "$short" 3000
run "${driver[@]}" -b -a "$short"
check "short file with -b: its notice" err_is "zolt-rewrite: $short: too small for a save (under 3014 bytes)"
check "short file with -b: no backup" sh -c "! ls '$short'.bak* 2>/dev/null"

# A save that passes every check but does not open for writing, as a running
# program does not (ETXTBSY), is refused as one that cannot be opened, with
# nothing written and before its backup is made.
running="$work/RUNNING.USG"
cp /bin/sleep "$running"
"$running" 60 &
runner=$!
timeout 10 sh -c "until [ \"\$(readlink /proc/$runner/exe)\" = '$running' ]; do sleep 0.05; done"
cp "$running" "$work/running-before"
if ! (: >>"$running") 2>/dev/null; then
    for flags in "-f -o 16" "-b -f -o 16"; do
        run "${driver[@]}" $flags "$running"
        check "running program, $flags: exit 1" status_is 1
        check "running program, $flags: cannot be opened" err_is "zolt-rewrite: $running: cannot open the file for writing (nothing was written): Text file busy"
        check "running program, $flags: unchanged" cmp -s "$running" "$work/running-before"
        check "running program, $flags: no backup" sh -c "! ls '$running'.bak* 2>/dev/null"
    done
else
    echo "# this system lets a running program be written: the running-program case is left out"
fi
kill "$runner"
wait "$runner" 2>/dev/null

mkdir "$work/shut"
shut="$work/shut/SAVE.USG"
make_save "$shut" 3014
chmod 666 "$shut"
chmod 555 "$work/shut"
# The dry run makes the backup copy too and discards it, so that it refuses
# what the rewrite refuses: in a folder without write permission, and on a
# full disk.
for flags in "-b -a" "-n -b -a"; do
    run as_user "${driver[@]}" $flags "$shut"
    check "backup impossible, $flags: exit 1" status_is 1
    check "backup impossible, $flags: its notice" err_is "zolt-rewrite: $shut: cannot make the backup (nothing was written): Permission denied"
    check "backup impossible, $flags: nothing on stdout" out_empty
    check "backup impossible, $flags: file not rewritten" cmp -s "$shut" "$work/pristine"
done
# The backup's name must fit the folder too: a name with no room left for
# .bak, or for .bak.1 once .bak is taken, is refused by the dry run as by
# the rewrite.
# length of the save's name | backup name taken | exit status
while IFS='|' read -r length taken status; do
    long="$work/$(head -c $((length - 4)) /dev/zero | tr '\0' L).USG"
    make_save "$long" 3014
    cp "$long" "$work/long-before"
    [ -z "$taken" ] || : >"$long$taken"
    for flags in "-n -b -a" "-b -a"; do
        what="a name of $length bytes${taken:+, $taken taken}, $flags"
        run "${driver[@]}" $flags "$long"
        check "$what: exit $status" status_is "$status"
        if [ "$status" -ne 0 ]; then
            check "$what: its notice" err_is "zolt-rewrite: $long: cannot make the backup (nothing was written): File name too long"
            check "$what: file not rewritten" cmp -s "$long" "$work/long-before"
        fi
    done
    rm -f "$long"*
done <<'TABLE'
251||0
252||1
250|.bak|1
TABLE

mkdir "$work/full"
if mount -t tmpfs -o size=64k zolt-test "$work/full" 2>/dev/null; then
    at_exit "umount '$work/full'"
    full="$work/full/SAVE.USG"
    make_save "$full" 40000 # a copy does not fit beside it
    cp "$full" "$work/full-before"
    for flags in "-b -a" "-n -b -a"; do
        run "${driver[@]}" $flags "$full"
        check "full disk, $flags: exit 1" status_is 1
        check "full disk, $flags: its notice" err_is "zolt-rewrite: $full: cannot make the backup (nothing was written): No space left on device"
        check "full disk, $flags: nothing on stdout" out_empty
        check "full disk, $flags: file not rewritten" cmp -s "$full" "$work/full-before"
        check "full disk, $flags: nothing left beside it" [ "$(ls -A "$work/full")" = SAVE.USG ]
    done
    run "${driver[@]}" -n -a "$full"
    check "full disk, -n -a: a rewrite in place needs no room" status_is 0
else
    echo "# no memory file system can be mounted here: the full-disk cases are left out"
fi

# The same full disk as any user meets it, made by strace: the copy's first
# write fails, or its second, once part of it is written. Nothing is left of
# the copy, and the file is as it was.
if command -v strace >/dev/null; then
    # LeakSanitizer cannot work in a traced process (see ZOLT_SANITIZE).
    traced=(env "ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" strace)
    mkdir "$work/filling"
    full="$work/filling/SAVE.USG"
    make_save "$full" 100000 # a copy of two writes
    cp "$full" "$work/full-before"
    # flags | which of the copy's writes fails
    while IFS='|' read -r flags nth; do
        what="full disk at the copy's write $nth, $flags"
        "${traced[@]}" -o "$work/trace" -y -e trace=write "${driver[@]}" $flags "$full" >/dev/null 2>&1
        cp "$work/full-before" "$full"
        rm -f "$full".bak*
        # The copy's writes are the driver's only writes to a descriptor of
        # its own, past the standard three.
        when=$(awk -v nth="$nth" '/^write\(/ { writes++ }
            /^write\(([3-9]|[1-9][0-9]+)</ && ++copy == nth { print writes; exit }' "$work/trace")
        run "${traced[@]}" -o /dev/null -e inject=write:error=ENOSPC:when="${when:-0}" \
            "${driver[@]}" $flags "$full"
        check "$what: exit 1" status_is 1
        check "$what: its notice" err_is "zolt-rewrite: $full: cannot make the backup (nothing was written): No space left on device"
        check "$what: nothing on stdout" out_empty
        check "$what: file not rewritten" cmp -s "$full" "$work/full-before"
        check "$what: nothing left beside it" [ "$(ls -A "$work/filling")" = SAVE.USG ]
    done <<'TABLE'
-b -a|1
-b -a|2
-n -b -a|2
TABLE
else
    echo "# no strace here: the full disk that any user meets is left out"
fi

# A backup keeps the save's owner and group where the driver may give them
# (run as root on a user's save, say), else its group alone where it may, as
# cp -p does; the set-id and sticky bits only where both are kept, since a
# set-id copy owned by another would run as that one.
if [ "$(id -u)" -eq 0 ]; then
    owned="$work/owned"
    mkdir "$owned"
    chmod 777 "$owned"
    file="$owned/SAVE.USG"
    # setpriv's groups for user 65534 (none: root runs it) | the save's owner
    # and mode | the backup's owner and mode
    while IFS='|' read -r groups save_owner save_mode backup; do
        rm -f "$owned"/*
        make_save "$file" 3014
        chown "$save_owner" "$file"
        chmod "$save_mode" "$file"
        if [ -n "$groups" ]; then
            what="a save of $save_owner, mode $save_mode, backed up by 65534 ($groups)"
            run setpriv --reuid=65534 --regid=65534 "$groups" -- "${driver[@]}" -b -a "$file"
        else
            what="a save of $save_owner, mode $save_mode, backed up by root"
            run "${driver[@]}" -b -a "$file"
        fi
        check "$what: done" status_is 0
        check "$what: the backup's owner and mode are $backup" \
            [ "$(stat -c '%u:%g %a' "$file.bak")" = "$backup" ]
    done <<'TABLE'
|65534:65534|6755|65534:65534 6755
|65534:65534|1644|65534:65534 1644
--clear-groups|65534:65534|6764|65534:65534 6764
--clear-groups|65534:0|6664|65534:65534 664
--groups=100|0:100|6664|65534:100 664
TABLE
else
    echo "# not run as root: the cases of a backup's owner are left out"
fi

# Output that cannot be written is a failure, and a usage error stays one.
make_save "$save" 3014
"${driver[@]}" -n -a "$save" >/dev/full 2>"$work/err"
check "dry run to a full disk: exit 1" [ $? -eq 1 ]
check "dry run to a full disk: says so, and why" \
    err_is "zolt-rewrite: write error; stopped after $save: No space left on device"
"${driver[@]}" --help >/dev/full 2>"$work/err"
check "--help to a full disk: exit 1" [ $? -eq 1 ]
check "--help to a full disk: says so, and why" err_is "zolt-rewrite: write error: No space left on device"
"${driver[@]}" -x 2>/dev/full
check "usage error to a full disk: exit 2" [ $? -eq 2 ]
"${driver[@]}" -a "$work/MISSING.USG" 2>/dev/full
check "refusal to a full disk: exit 1" [ $? -eq 1 ]

finish
