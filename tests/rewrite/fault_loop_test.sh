#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every system call that the real driver makes for a save, from the first
# that names it to the end, in turn: failed once, followed by a kill,
# followed by another program's change of the save in place, or by the save
# replaced under its name; and every write of the save or its backup cut
# short. Each run is judged by one table of what may come of it: the name
# names whole bytes that someone meant, the driver's words say what happened
# to them, and a backup is the save as it was read.
#
#   fault_loop_test.sh DRIVER SHORT_WRITES_LIBRARY
set -u
export LC_ALL=C.UTF-8 # the driver's English words, whatever the caller's locale
rewrite=$(realpath "$1") # run from the runs' own folders
short_writes=$(realpath "$2")
. "$(dirname "$0")/../lib/checks.sh"

require strace python3

# name | flags | files and their sizes | the file whose calls are aimed at |
# an older backup of it, there before the run
# In a batch only the middle file's calls are: the others must come out as
# reported whatever befalls it.
scenarios=()
while IFS='|' read -r name flags files target older; do
    scenarios+=("$name|$flags|$files|$target|$older")
done <<'TABLE'
a rewrite with backup|-b -a|SAVE.USG:3014|SAVE.USG|
a batch, its second file beside an older backup|-b -a|A.USG:3014 B.USG:4000 C.USG:3014|B.USG|B.USG.bak
a dry run with backup|-n -b -a|SAVE.USG:5000|SAVE.USG|
a look in JSON|--show --json|SAVE.USG:3014|SAVE.USG|
TABLE

points=(whole stands report backup temporaries others aim)
declare -A point_texts=(
    [whole]="the name names the old bytes, their rewrite or the other program's, whole"
    [stands]="exit 0 and 'rewritten' only where the rewrite of what was read stands"
    [report]="whole lines out; a failure names the file; each notice is true of the file"
    [backup]="a backup is the save as read; a refused or changed run leaves none"
    [temporaries]="no temporary file is left"
    [others]="the batch's other files are whole and as reported"
    [aim]="each fault hit the call it was aimed at"
)

# Allocations fail in a test of their own (tests/cli/failing_allocation.cpp);
# here they would only fail the sanitizers' run time. The exit has no after.
export memory_calls='^(mmap|munmap|mprotect|mremap|brk|madvise|exit_group)$'

# The awk functions that name a call the same way in every run: its name and
# first argument (two when the first is AT_FDCWD), with the run's folder as
# DIR, the number of an unnamed file as #N and the random part of a
# temporary name as XXXXXX.
export awk_signature='
function replaced(text, from, to,   at, out) {
    while ((at = index(text, from)) > 0) {
        out = out substr(text, 1, at - 1) to
        text = substr(text, at + length(from))
    }
    return out text
}
function signature(line, dir,   call, name, args, first, at) {
    call = line
    sub(/^[0-9]+ +/, "", call)
    call = replaced(call, dir "/", "DIR/")
    call = replaced(call, "<" dir ">", "<DIR>")
    gsub(/#[0-9]+/, "#N", call)
    gsub(/\.bak-[A-Za-z0-9][A-Za-z0-9][A-Za-z0-9][A-Za-z0-9][A-Za-z0-9][A-Za-z0-9]/, ".bak-XXXXXX", call)
    gsub(/zolt-backup-[A-Za-z0-9][A-Za-z0-9][A-Za-z0-9][A-Za-z0-9][A-Za-z0-9][A-Za-z0-9]/, "zolt-backup-XXXXXX", call)
    name = call
    sub(/\(.*/, "", name)
    args = substr(call, length(name) + 2)
    at = index(args, ", ")
    first = at ? substr(args, 1, at - 1) : args
    if (first ~ /^AT_FDCWD/ && at) {
        args = substr(args, at + 2)
        at = index(args, ", ")
        first = first ", " (at ? substr(args, 1, at - 1) : args)
    }
    sub(/\) +=.*/, "", first)
    return name "(" first ")"
}
function own(line, dir) {
    gsub(/AT_FDCWD<[^>]*>/, "AT_FDCWD", line)
    return index(line, "<" dir "/") || index(line, "<" dir ">") || index(line, "\"" dir "/")
}
function call_name(line,   name) {
    name = line
    sub(/^[0-9]+ +/, "", name)
    sub(/\(.*/, "", name)
    return name
}'

# The sanitizers' run time reads /proc/self/maps at the start, in as many
# reads as its length takes, which the placing of the libraries changes from
# run to run: with the same placing each time, a call's number is the same in
# every run. Where the system refuses that, a run that misses its call is
# aimed again (one_run).
export steady=
if setarch "$(uname -m)" -R true 2>/dev/null; then steady="setarch $(uname -m) -R"; fi

# drive DIR SCENARIO [STRACE_ARGS...]: the driver on the saves in DIR/saves,
# from DIR, under strace with STRACE_ARGS (or preloaded, when they begin with
# LD_PRELOAD=); its output, error and status land in DIR.
drive() {
    local dir=$1 base=$work/s$2 file saves=() flags
    shift 2
    read -r flags <"$base/flags"
    while read -r file; do saves+=("$dir/saves/$file"); done <"$base/files"
    # The shell's own word on a run that a signal ended goes nowhere: the
    # status says it.
    # shellcheck disable=SC2086 # lists of words
    if [[ ${1:-} == LD_PRELOAD=* ]]; then
        { (cd "$dir" && exec timeout -k 5 60 env "$@" "$rewrite" $flags "${saves[@]}" >out 2>err); } 2>/dev/null
    else
        { (cd "$dir" && exec timeout -k 5 60 $steady strace -f -y "$@" "$rewrite" $flags "${saves[@]}" >out 2>err); } 2>/dev/null
    fi
    echo $? >"$dir/status"
}

# stopped DIR SCENARIO NAME NTH ACTION EXPECTED: the driver stopped right
# after the NTH call of NAME; then, if that call is the EXPECTED one, ACTION
# (kill, change=OFFSET:BYTE or replace), and unless it killed the driver,
# the driver goes on.
stopped() {
    local dir=$1 number=$2 name=$3 nth=$4 action=$5 expected=$6 tracee=
    drive "$dir" "$number" -o trace -e trace="$name" -e inject="$name:signal=STOP:when=$nth" &
    local driving=$!
    for _ in $(seq 2000); do
        grep -qE -e '--- stopped by SIGSTOP ---' -e '^[0-9]+ +\+\+\+ ' "$dir/trace" 2>/dev/null && break
        sleep 0.01
    done
    tracee=$(awk '/--- stopped by SIGSTOP ---/ { print $1; exit }' "$dir/trace" 2>/dev/null)
    if [ -n "$tracee" ] && [ "$(hit "$dir")" = "$expected" ]; then
        act "$dir" "$number" "$action"
        [ "$action" != kill ] || kill -KILL "$tracee"
    fi
    [ -z "$tracee" ] || kill -CONT "$tracee" 2>/dev/null
    wait "$driving"
}

# act DIR SCENARIO ACTION: another program's doing while the driver is
# stopped; the bytes that the name then names are kept in DIR/other.
act() {
    local dir=$1 action=$3 save
    save=$dir/saves/$(cat "$work/s$2/target")
    case $action in
    change=*)
        action=${action#change=}
        put_digits "$save" "${action%:*}" "${action#*:}"
        ;;
    replace)
        cp "$save" "$dir/replacement"
        put_digits "$dir/replacement" 100 B
        mv -f "$dir/replacement" "$save"
        ;;
    kill) return ;;
    esac
    cp "$save" "$dir/other"
}

# hit DIR: the call that the run's fault hit, named as its listing
# names it.
hit() {
    awk -v dir="$1" "$awk_signature"'
        /\(INJECTED\)$/ { print signature($0, dir); exit }
        /--- SIGSTOP/ { print signature(last, dir); exit }
        /^[0-9]+ +[a-z_0-9]+\(/ { last = $0 }
    ' "$1/trace"
}

# calls_before DIR NAME: how many calls of NAME came before the first on
# the run's own files. The sanitizers' run time reads files of its own at
# the start, in some runs more than in others.
calls_before() {
    awk -v dir="$1" -v name="$2" "$awk_signature"'
        call_name($0) == name { if (own($0, dir)) { print count + 0; exit } count++ }
    ' "$1/trace"
}

# one_run ID SCENARIO POSITION NAME NTH MODE: one run, judged. MODE is
# error=ERRNO, kill, change=OFFSET:BYTE, replace, or short (NTH being then
# the write to cut short).
one_run() {
    local id=$1 number=$2 position=$3 name=$4 nth=$5 mode=$6
    local base=$work/s$number dir=$work/runs/$id expected=- before=0 found
    [ "$mode" = short ] || read -r _ _ _ before expected < <(awk -v p="$position" '$1 == p' "$base/calls")
    for _ in 1 2 3 4 5; do
        rm -rf "$dir"
        mkdir -p "$dir"
        cp -R "$base/fixture" "$dir/saves"
        case $mode in
        short) drive "$dir" "$number" LD_PRELOAD="$short_writes" ZOLT_SHORT_WRITE="$nth" ;;
        error=*) drive "$dir" "$number" -o trace -e trace="$name" -e inject="$name:${mode}:when=$nth" ;;
        *) stopped "$dir" "$number" "$name" "$nth" "$mode" "$expected" ;;
        esac
        [ "$mode" != short ] || break
        [ "$(hit "$dir")" != "$expected" ] || break
        found=$(calls_before "$dir" "$name")
        if [ -z "$found" ] || [ "$found" -eq "$before" ]; then break; fi
        nth=$((nth + found - before))
    done
    judge "$dir" "$number" "$position" "$mode" "$expected" "$nth"
}

# fails DIR POINT TEXT: the run fails POINT of the table.
fails() { printf '%s\t%s\n' "$2" "$3" >>"$1/failures"; }

# is FILE REFERENCE
is() { [ -e "$2" ] && cmp -s "$1" "$2"; }

# judge DIR SCENARIO POSITION MODE EXPECTED NTH: the one table of what may
# come of a run.
judge() {
    local dir=$1 number=$2 position=$3 mode=$4 expected=$5 nth=$6
    local base=$work/s$number target flags status read_at write_at last_write_at settled_at
    read -r target <"$base/target"
    read -r flags <"$base/flags"
    read -r status <"$dir/status"
    read -r read_at write_at last_write_at settled_at <"$base/phases"
    local folder=$dir/saves save=$dir/saves/$target old=$base/old/$target new=$base/new/$target
    local row="#$position $expected, $mode"
    [ "$mode" != short ] || row="write $nth of the saves and backups, cut short"
    local killed=false changed=false replaced=false writes=false
    [ "$mode" = kill ] && killed=true
    [[ $mode == change=* ]] && changed=true
    [ "$mode" = replace ] && replaced=true
    [[ $flags == *-a* && $flags != *-n* ]] && writes=true
    local other=$dir/other other_new=$dir/other-new
    # The rewrite of the other program's bytes: it changes a byte that the
    # options write, which the rewrite puts back, or byte 100, which it
    # keeps.
    if [ -e "$other" ]; then
        cp "$new" "$other_new"
        dd if="$other" of="$other_new" bs=1 skip=100 seek=100 count=1 conv=notrunc status=none
    fi
    local acted=false acted_before_read=false
    $changed || $replaced && acted=true
    $acted && [ "$position" -lt "$read_at" ] && acted_before_read=true

    # What the name names now.
    local holds=none
    if $acted; then
        if is "$save" "$other"; then
            holds=other
        elif $writes && $acted_before_read && is "$save" "$other_new"; then
            holds="other-new"
        elif is "$save" "$old"; then
            holds="old-over-other"
        elif is "$save" "$new"; then
            holds="new-over-other"
            # A change in place made between the driver's last call and its
            # write cannot be seen by any call: another program that writes
            # without the lock can lose its change there, and only there.
            if $writes && [ "$position" -eq $((write_at - 1)) ]; then holds="new-over-unseen"; fi
        fi
    elif is "$save" "$old"; then
        holds=old
    elif $writes && is "$save" "$new"; then
        holds=new
    fi
    row="$row: exit $status, the file holds $holds"
    local said
    read -r said <"$dir/err"
    [ -z "$said" ] || row="$row; err: ${said//$dir\//DIR/}"
    [[ $holds =~ ^(old|new|other|other-new|new-over-unseen)$ ]] ||
        fails "$dir" whole "$row"

    # Whether the rewrite of what was read stands under the name: of the
    # other program's bytes when it acted before the read; otherwise when it
    # acted once the driver was done, in place after the write, or by
    # replacing the file after the driver's last look at the name.
    local stands=false claimed=false
    grep -qxF "$save: rewritten" "$dir/out" && claimed=true
    if ! $acted; then
        [ "$holds" = new ] && stands=true
    elif [[ $holds =~ ^(other-new|new-over-unseen)$ ]]; then
        stands=true
    elif [ "$holds" = other ]; then
        { $changed && [ "$position" -ge "$last_write_at" ]; } && stands=true
        { $replaced && [ "$position" -ge "$settled_at" ]; } && stands=true
    fi
    if $writes; then
        $claimed && ! $stands && fails "$dir" stands "$row"
        [ "$status" -eq 0 ] && ! $claimed && fails "$dir" stands "$row"
    fi
    # A write cut short is no failure: the driver writes the rest.
    [ "$mode" = short ] && [ "$status" -ne 0 ] && fails "$dir" stands "$row"

    judge_report
    judge_backups
    if compgen -G "$folder/.*.bak-??????" >/dev/null || compgen -G "$folder/.zolt-backup-??????" >/dev/null; then
        fails "$dir" temporaries "$row: $(cd "$folder" && ls -A | tr '\n' ' ')"
    fi
    judge_others
    if [ "$mode" != short ]; then
        [ "$(hit "$dir")" = "$expected" ] || fails "$dir" aim "$row: hit $(hit "$dir")"
        $killed && [ "$status" -ne 137 ] && fails "$dir" aim "$row: not killed"
    fi
    return 0
}

# judge_report: judge's point on what the driver says, in its variables.
judge_report() {
    local out=$dir/out err=$dir/err
    # Whole lines only, however the run ended.
    [ -z "$(tail -c 1 "$out")" ] || fails "$dir" report "$row: a line cut short"
    if [ "$status" -eq 0 ]; then
        grep -qv warning "$err" && fails "$dir" report "$row: exit 0 with more than warnings"
        case $flags in
        -n*)
            # The bytes that the rewrite changes, worked out from the layout;
            # what the other program put before the read may show as well.
            if $acted_before_read; then
                [ "$(awk -v prefix="$save: " 'index($0, prefix) == 1 && substr($0, length(prefix) + 1) ~ /^[0-9]+: 0x[0-9a-f][0-9a-f] -> 0x[0-9a-f][0-9a-f]$/' "$out" | wc -l)" -eq \
                    "$(wc -l <"$base/changes")" ]
            else
                sed "s|^|$save: |" "$base/changes" | cmp -s - "$out"
            fi || fails "$dir" report "$row: not the change lines"
            ;;
        --show*)
            if ! python3 -c 'import json, sys; [json.loads(line) for line in sys.stdin]' <"$out" 2>/dev/null ||
                [ "$(wc -l <"$out")" -ne 1 ]; then
                fails "$dir" report "$row: not one line of JSON"
            fi
            ;;
        esac
    elif ! $killed; then
        grep -qF -e "$save" -e "write error" "$err" || fails "$dir" report "$row: no notice names the file"
    fi
    # Each notice is true of what the name names.
    if grep -qF "holds its old bytes" "$err"; then
        [[ $holds =~ ^(old|other)$ ]] || fails "$dir" report "$row: not its old bytes"
    fi
    if grep -qF "another program changed the file" "$err"; then
        if ! $acted || [ "$holds" != other ]; then fails "$dir" report "$row: no other program changed it"; fi
    fi
    if grep -qF "now names another file" "$err"; then
        $replaced || fails "$dir" report "$row: the name was not replaced"
    fi
    # One fault cannot fail both a write and its undoing.
    if grep -qF "may be damaged" "$err"; then
        [[ ! $holds =~ ^(old|new|other|other-new|new-over-unseen)$ ]] || fails "$dir" report "$row: whole, not damaged"
    fi
    if grep -qF "not confirmed on disk" "$err"; then
        [[ $holds =~ ^(new|other-new|new-over-unseen)$ ]] || fails "$dir" report "$row: no rewrite to confirm"
    fi
}

# judge_backups: judge's point on the backups, in its variables.
judge_backups() {
    local backup file older
    read -r older <"$base/older"
    if [ -n "$older" ] && ! is "$folder/$older" "$base/old/$older"; then
        fails "$dir" backup "$row: the older backup $older is not as it was"
    fi
    while read -r file; do
        for backup in "$folder/$file".bak*; do
            if [ ! -e "$backup" ] || [ "${backup##*/}" = "$older" ]; then continue; fi
            if [ "$file" != "$target" ]; then
                is "$backup" "$base/old/$file" || fails "$dir" backup "$row: ${backup##*/} is not ${file}'s old bytes"
            elif ! { is "$backup" "$old" && ! { $changed && $acted_before_read; }; } &&
                ! { $acted_before_read && is "$backup" "$other"; }; then
                fails "$dir" backup "$row: ${backup##*/} is not the save as read"
            fi
            if [ "$file" = "$target" ]; then
                if ! $writes; then
                    fails "$dir" backup "$row: ${backup##*/} left by a run that writes nothing"
                elif ! $killed && grep -qF "another program changed the file" "$dir/err"; then
                    fails "$dir" backup "$row: ${backup##*/} left by a changed run"
                elif ! $killed && [ "$status" -ne 0 ] && ! $claimed && [[ $holds =~ ^(old|other)$ ]] &&
                    ! grep -qE "holds its old bytes|may be damaged|now names another file" "$dir/err"; then
                    fails "$dir" backup "$row: ${backup##*/} left by a refused run"
                fi
            fi
        done
    done <"$base/files"
}

# judge_others: judge's point on the batch's other files, in its variables.
judge_others() {
    local file
    while read -r file; do
        [ "$file" != "$target" ] || continue
        if grep -qxF "$folder/$file: rewritten" "$dir/out"; then
            is "$folder/$file" "$base/new/$file" || fails "$dir" others "$row: $file reported but not rewritten"
        else
            is "$folder/$file" "$base/old/$file" || fails "$dir" others "$row: $file not reported but changed"
            [ "$status" -ne 0 ] || fails "$dir" others "$row: exit 0 without $file"
        fi
    done <"$base/files"
}

# lay_out SCENARIO: the saves in $work/sN/fixture, their bytes in old/ and
# their rewrite in new/; a clean run traced in clean/, and from its trace the
# calls to aim at.
lay_out() {
    local number=$1 name flags files target older file size base=$work/s$1
    IFS='|' read -r name flags files target older <<<"${scenarios[number]}"
    mkdir -p "$base/fixture" "$base/old" "$base/new" "$base/clean"
    for file in $files; do
        size=${file#*:}
        file=${file%:*}
        make_save "$base/fixture/$file" "$size"
        cp "$base/fixture/$file" "$base/old/$file"
        cp "$base/fixture/$file" "$base/new/$file"
        # shellcheck disable=SC2046 # sixteen numbers
        patch_by_layout "$base/new/$file" $(seq 16)
        echo "$file" >>"$base/files"
    done
    echo "$flags" >"$base/flags"
    echo "$older" >"$base/older"
    if [ -n "$older" ]; then
        cp "$base/fixture/$target" "$base/fixture/$older"
        put_digits "$base/fixture/$older" 100 K
        cp "$base/fixture/$older" "$base/old/$older"
    fi
    python3 - "$base/old/$target" "$base/new/$target" >"$base/changes" <<'PY'
import sys
old, new = (open(name, "rb").read() for name in sys.argv[1:])
for offset, (before, after) in enumerate(zip(old, new)):
    if before != after:
        print(f"{offset}: 0x{before:02x} -> 0x{after:02x}")
PY
    echo "$target" >"$base/target"
    cp -R "$base/fixture" "$base/clean/saves"
    drive "$base/clean" "$number" -s 4096 -o trace
    : >"$base/writes"
    listing "$base" >"$base/calls"
}

# listing BASE: the clean run's calls for the target, one a line:
# "POSITION NAME NTH BEFORE SIGNATURE", where NTH counts the calls of that
# name from the start, as strace's when= does, and BEFORE those of them that
# came before the first on the run's own files. They run from the first call
# that names the target to the end, or to the first that names the next
# file. The positions of the read, the first and the last write, and the
# last look at the name after the last write's flush (or else the line that
# reports the file) go to
# BASE/phases; the numbers of the writes among them that a preloaded library
# sees, counted as it counts them, to BASE/writes: those of the standard
# output and error go through the C library's own.
listing() {
    local base=$1 target following
    read -r target <"$base/target"
    following=$(awk -v target="$target" 'found { print; exit } $0 == target { found = 1 }' "$base/files")
    awk -v dir="$base/clean" -v target="$base/clean/saves/$target" \
        -v following="${following:+$base/clean/saves/$following}" -v memory="$memory_calls" \
        -v phases="$base/phases" -v writes="$base/writes" "$awk_signature"'
        function names(line, file) {
            return index(line, "\"" file "\"") || index(line, "<" file ">")
        }
        !/^[0-9]+ +[a-z_0-9]+\(/ { next }
        {
            name = call_name($0)
            count[name]++
            seen = (name == "write" || name == "pwrite64") && $0 !~ /^[0-9]+ +[a-z0-9]+\([12]</
            preloaded += seen
            if (!(name in before) && own($0, dir)) before[name] = count[name] - 1
            if (name == "execve" || !(started = started || names($0, target))) next
            if (following != "" && names($0, following)) exit
            if (name ~ memory) next
            # The run time of the sanitizers checks memory through a pipe of its
            # own; the driver makes none.
            if (name == "pipe2" || $0 ~ /^[0-9]+ +[a-z_0-9]+\(([3-9]|[1-9][0-9]+)<pipe:/) next
            position++
            if (seen) print preloaded >writes
            if (name == "pread64" && !read_at && index($0, "<" target ">")) read_at = position
            if (name == "pwrite64" && index($0, "<" target ">")) {
                if (!write_at) write_at = position
                last_write_at = position
                sync_at = 0
            }
            if (name == "fsync" && write_at && !sync_at && index($0, "<" target ">")) sync_at = position
            if (sync_at && index($0, "\"" target "\"")) looked_at = position
            if (name == "write" && index($0, "\"" target ": rewritten\\n\"")) reported_at = position
            printf "%d %s %d %d %s\n", position, name, count[name], before[name], signature($0, dir)
        }
        END {
            never = position + 1
            if (!sync_at) { write_at = never; last_write_at = never; looked_at = never }
            print read_at ? read_at : never, write_at, last_write_at, looked_at ? looked_at : reported_at ? reported_at : never >phases
        }
    ' "$base/clean/trace"
}

# runs SCENARIO: the runs for it, one a line, as one_run takes them but for
# the ID: for each call, each error that it can return, a kill, changes in
# place of a byte that the options leave and of one that they write, and a
# replacement; and each write of the saves or their backups cut short.
runs() {
    local number=$1 position name nth errors error
    while read -r position name nth _; do
        errors=EIO
        [[ $name =~ ^(write|pwrite64|fsync|fdatasync)$ ]] && errors="$errors ENOSPC"
        [[ $name =~ ^(read|write|pread64|pwrite64|flock)$ ]] && errors="$errors EINTR EAGAIN"
        for error in $errors; do echo "$number $position $name $nth error=$error"; done
        for action in kill change=100:B change=29:7 replace; do
            echo "$number $position $name $nth $action"
        done
    done <"$work/s$number/calls"
    while read -r nth; do echo "$number 0 - $nth short"; done <"$work/s$number/writes"
}

export work rewrite short_writes
export -f drive stopped act hit calls_before one_run fails is judge judge_report judge_backups \
    judge_others put_digits

cd "$work" || exit 1
: >"$work/runs.txt"
for number in "${!scenarios[@]}"; do
    lay_out "$number"
    runs "$number" >>"$work/runs.txt"
done
awk '{ printf "s%d-%05d %s\n", $1, NR, $0 }' "$work/runs.txt" |
    xargs -r -P "$(nproc)" -L 1 bash -c 'one_run "$@"' one_run

# traced SCENARIO: its clean run succeeded and has calls to aim at; the loops
# would pass without any otherwise.
traced() { [ "$(cat "$work/s$1/clean/status")" -eq 0 ] && [ -s "$work/s$1/calls" ]; }

for number in "${!scenarios[@]}"; do
    IFS='|' read -r name flags files target _ <<<"${scenarios[number]}"
    check "$name ($flags): without a fault, exit 0 and calls traced" traced "$number"
    for point in "${points[@]}"; do
        [[ $point != others || $files == *" "* ]] || continue
        rows=$(cat "$work/runs/s$number"-*/failures 2>/dev/null | awk -F '\t' -v point="$point" '$1 == point { print $2 }')
        check "$name ($flags): ${point_texts[$point]}" [ -z "$rows" ]
        [ -z "$rows" ] || sed 's/^/#   /' <<<"$rows"
    done
done
awk '{ split($5, mode, "="); count[mode[1]]++ } END {
    printf "# %d runs: %d failed calls, %d kills, %d changes in place, %d replacements, %d short writes\n",
        NR, count["error"], count["kill"], count["change"], count["replace"], count["short"] }' "$work/runs.txt"

finish
