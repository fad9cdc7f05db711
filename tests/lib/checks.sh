# SPDX-License-Identifier: GPL-3.0-or-later
# Helpers for the shell tests: a scratch folder, save files made of
# one letter, and checks that count failures instead of stopping at the first.

work=$(mktemp -d)
chmod 755 "$work" # an unprivileged user must reach the files
failures=0

# at_exit COMMAND: run when the test ends, the latest first.
exit_commands=('rm -rf "$work"')
at_exit() { exit_commands=("$1" "${exit_commands[@]}"); }
run_exit_commands() {
    local command
    for command in "${exit_commands[@]}"; do eval "$command"; done
}
# A test cut short ends what it started, too.
trap 'end_services; kill -KILL $(marked "$work" "$work service") 2>/dev/null; run_exit_commands' EXIT

# Every program that the test starts inherits this mark, and passes it on, so
# that one still running at the end is found whatever became of its parent.
export ZOLT_TEST_RUN="$work"

# service COMMAND...: starts COMMAND in the background for the test's
# programs, marked as a service; finish ends it after them.
services=()
service() {
    ZOLT_TEST_RUN="$work service" "$@" &
    services+=($!)
}
end_services() {
    [ ${#services[@]} -ne 0 ] || return 0
    kill "${services[@]}" 2>/dev/null
    wait "${services[@]}" 2>/dev/null
    services=()
}

# marked MARK...: the processes that carry one of the marks. Only builtins
# read them, so that no reader finds its own mark.
#
# A Wine prefix's server and its own programs serve every test that uses the
# prefix at the time, and end with the prefix; a test that has the prefix to
# itself clears wine_prefix_shared, and they count as its own.
wine_prefix_shared=true
marked() {
    local environ entries joined mark
    for environ in /proc/[0-9]*/environ; do
        mapfile -d '' entries 2>/dev/null <"$environ" || continue
        printf -v joined '\n%s' "${entries[@]}"
        for mark in "$@"; do
            if [[ $joined$'\n' == *$'\n'"ZOLT_TEST_RUN=$mark"$'\n'* ]]; then
                environ=${environ#/proc/}
                $wine_prefix_shared && wine_prefix_process "${environ%/environ}" ||
                    echo "${environ%/environ}"
                break
            fi
        done
    done
}
wine_prefix_process() {
    local name argv
    read -r name 2>/dev/null <"/proc/$1/comm"
    mapfile -d '' argv 2>/dev/null <"/proc/$1/cmdline"
    [[ ${name:-} == wineserver* || ${argv[0]:-} == [Cc]:\\windows\\* ]]
}

# ended MARK...: whether every process that carries one of the marks has
# ended, within 20 seconds; those still running are listed and killed.
ended() {
    local left
    for _ in $(seq 200); do
        left=$(marked "$@")
        [ -z "$left" ] && return 0
        sleep 0.1
    done
    echo "still running:"
    # shellcheck disable=SC2086 # a list of process ids
    ps -o pid,ppid,args -p "$(echo $left | tr ' ' ,)"
    # Killed one by one, a prefix's programs can be left waiting for a server
    # that has gone; Wine ends them all together.
    $wine_prefix_shared || wineserver -k 2>/dev/null
    # shellcheck disable=SC2086
    kill -KILL $left 2>/dev/null
    return 1
}

check() {
    local description=$1
    shift
    if "$@"; then
        echo "ok - $description"
    else
        echo "FAIL - $description"
        failures=$((failures + 1))
        # All that the last run said, to see why without running it again.
        if [ -e "$work/status" ]; then
            echo "#   last run: status $(cat "$work/status"), $(wc -c <"$work/out") bytes out, $(wc -c <"$work/err") bytes err"
            sed 's/^/#   out: /' "$work/out"
            sed 's/^/#   err: /' "$work/err"
        fi
    fi
}

# A test that cannot run here ends with this status, which CTest reports as
# skipped (SKIP_RETURN_CODE), not failed.
skip_status=77

# require COMMAND...: the test cannot run without these, and is skipped.
require() {
    local command
    for command in "$@"; do
        command -v "$command" >/dev/null || {
            echo "skipped: $command is needed for this test"
            exit "$skip_status"
        }
    done
}

# has_locale NAME: whether the C library loads the locale NAME, as locale -a
# would list it where locales are generated; asked by loading it, so that
# LOCPATH counts too.
has_locale() { [ -z "$(LC_ALL=$1 locale 2>&1 >/dev/null)" ]; }

# layout_writes NUMBER: what option NUMBER (1 to 16) must write, as lines of
# "OFFSET DIGITS", from the save layout's table (tests/support/save_layout.txt),
# which the C++ tests read too.
save_layout="$(dirname "${BASH_SOURCE[0]}")/../support/save_layout.txt"
layout_writes() {
    local option offset digits
    while IFS='|' read -r option offset digits; do
        if [ "$option" = "$1" ]; then
            echo "$offset $digits"
        fi
    done < <(grep -v '^#' "$save_layout")
}

# put_digits FILE OFFSET DIGITS: writes the digits in place.
put_digits() { printf %s "$3" | dd of="$1" bs=1 seek="$2" conv=notrunc status=none; }

# patch_by_layout FILE NUMBER...: makes the writes of each option in FILE.
patch_by_layout() {
    local file=$1 number offset digits
    shift
    for number in "$@"; do
        while read -r offset digits; do
            put_digits "$file" "$offset" "$digits"
        done < <(layout_writes "$number")
    done
}

# make_save FILE SIZE: SIZE bytes of "A", but for the digit 1 at every place
# that the option table names (in a file of a whole block), as a save holds
# digits there: every write of the options shows.
make_save() {
    head -c "$2" /dev/zero | tr '\0' 'A' >"$1"
    [ "$2" -ge 3014 ] || return 0
    local number offset digits
    for number in $(seq 16); do
        while read -r offset digits; do
            put_digits "$1" "$offset" "${digits//?/1}"
        done < <(layout_writes "$number")
    done
}

# bytes_at FILE OFFSET COUNT
bytes_at() { dd if="$1" bs=1 skip="$2" count="$3" status=none; }

# run ARGS...: the status, standard output and error land in $work, with line
# ends as Linux writes them.
#
# Under Wine, a run that ends with status 1 having printed nothing at all, or
# nothing but Wine's own "wine client error:" line, was ended by Wine before
# the program ran: every way in which zolt-rewrite ends with 1 prints a line
# of its own, and zolt.exe always ends with 0. The client error is what a
# start says when it meets the prefix's server as it shuts down; without it
# Wine does not say why (WINEDEBUG=-all, which the tests need, silences its
# own errors). Such a run is run once more, and the test's output says so.
run() {
    "$@" >"$work/out" 2>"$work/err"
    echo $? >"$work/status"
    if [[ ${1##*/} == wine && $(cat "$work/status") == 1 && ! -s $work/out ]] &&
        ! grep -qv '^wine client error:' "$work/err"; then
        echo "#   Wine ended this run with status 1 before the program spoke" \
            "($(head -c 200 "$work/err" | tr '\n' ' ')); run again:" "$(printf '%q ' "$@")"
        "$@" >"$work/out" 2>"$work/err"
        echo $? >"$work/status"
    fi
    sed -i 's/\r$//' "$work/out" "$work/err"
}

status_is() { [ "$(cat "$work/status")" = "$1" ]; }
out_is() { [ "$(cat "$work/out")" = "$1" ]; }
err_is() { [ "$(cat "$work/err")" = "$1" ]; }
err_has() { grep -qF -- "$1" "$work/err"; }
out_empty() { [ ! -s "$work/out" ]; }

# finish: every program that the test started must have ended, then its
# services, and anything they started, with them; the test fails otherwise,
# or when a check failed.
finish() {
    check "every program that the test started has ended" ended "$work"
    if [ ${#services[@]} -ne 0 ]; then
        end_services
        check "its services have ended, and all they started" ended "$work" "$work service"
    fi
    if [ "$failures" -ne 0 ]; then
        echo "$failures check(s) failed"
        exit 1
    fi
}
