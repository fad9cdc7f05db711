#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The driver's view of a save (--show, --json) and its guard against saves of
# other scenarios, on saves made here with digits at every place the option
# table names, and with one value spoilt.
#
#   show_test.sh [EMULATOR] DRIVER
set -u
export LC_ALL=C.UTF-8 # the driver's English words, whatever the caller's locale
driver=("$@")
. "$(dirname "$0")/../lib/checks.sh"
require python3
windows=false
case "${driver[*]}" in *.exe) windows=true ;; esac
# The system's reason for a missing file, as each system words it.
$windows && missing_reason="File not found." || missing_reason="No such file or directory"

put() { printf "$2" | dd of="$1" bs=1 seek="$3" conv=notrunc status=none; }

# digit_save FILE: money 12345; character n's value v is (5n + v) mod 100
# (n and v from 0).
digit_save() {
    make_save "$1" 3014
    put "$1" 12345 29
    local n v offset digits
    for n in $(seq 0 14); do
        v=0
        while read -r offset digits; do
            put "$1" "$(printf %02d $(((5 * n + v) % 100)))" "$offset"
            v=$((v + 1))
        done < <(layout_writes $((n + 1)))
    done
}
captions=(アーク ゴダール ドカティ エレノア ウィル フェリオ アリシア ティーノ ランティア パミラ アリーナ ライア リーサ ルシーダ お雪ちゃん)
# expected_show FILE: what --show prints for a digit_save.
expected_show() {
    echo "$1: 所持金 12345"
    for n in $(seq 0 14); do
        line="$1: ${captions[n]}"
        for v in 0 1 2 3 4; do line+=" $(printf %02d $(((5 * n + v) % 100)))"; done
        echo "$line"
    done
}

save="$work/SAVE.USG"
digit_save "$save"
run "${driver[@]}" --show "$save"
check "a save of digits: --show succeeds" status_is 0
check "a save of digits: --show prints every value in the table's order" out_is "$(expected_show "$save")"
check "a save of digits: --show changes nothing" cmp -s "$save" <(digit_save "$work/again" && cat "$work/again")
run "${driver[@]}" -o 1 "$save"
check "a save of digits is rewritten" out_is "$save: rewritten"

# One value spoilt: name | offset | bytes (printf) | the option it belongs to
# | another option | the line --show gives for it.
while IFS='|' read -r name offset bytes own other line; do
    foreign="$work/FOREIGN.USG"
    digit_save "$foreign"
    put "$foreign" "$bytes" "$offset"
    cp "$foreign" "$work/before"
    run "${driver[@]}" -s "$foreign"
    check "$name: --show exits 1" status_is 1
    check "$name: --show marks the value" grep -qxF "$foreign: $line" "$work/out"
    for flags in "-o $own" "-n -o $own" "-b -o $own"; do
        run "${driver[@]}" $flags "$foreign"
        check "$name, $flags: refused" status_is 1
        check "$name, $flags: the notice names the offset and its bytes" err_has "(offset $offset holds "
        check "$name, $flags: nothing done" out_empty
        check "$name, $flags: file byte for byte as it was" cmp -s "$foreign" "$work/before"
        check "$name, $flags: no backup" sh -c "! ls '$foreign'.bak* 2>/dev/null"
    done
    run "${driver[@]}" -o "$other" "$foreign"
    check "$name: another option is allowed" out_is "$foreign: rewritten"
    run "${driver[@]}" -f -o "$own" "$foreign"
    check "$name: --force writes anyway" out_is "$foreign: rewritten"
done <<'TABLE'
a space in a character|784| 7|3|4|ドカティ 10 ??(20 37) 12 13 14
0xff in a character|2842|\377\377|15|1|お雪ちゃん 70 71 72 73 ??(ff ff)
the money not digits|29|12,45|16|2|所持金 ?????(31 32 2c 34 35)
TABLE

# --json: one object per file, parsed by a real JSON parser, with the values
# that the text shows.
digit_save "$work/B.USG"
put "$work/B.USG" '\377\377' 784
run "${driver[@]}" --show --json "$save" "$work/B.USG"
check "--json: exit 1 when a value is not digits" status_is 1
cp "$work/out" "$work/json"
run "${driver[@]}" --show "$save" "$work/B.USG"
cp "$work/out" "$work/text"
check "--json parses and says what the text says" python3 - "$work/json" "$work/text" <<'PY'
import json, sys
objects = [json.loads(line) for line in open(sys.argv[1], encoding="utf-8")]
def shown(field):
    width = 5 if field["offset"] == 29 else 2
    if field["digits"]:
        return "%0*d" % (width, field["value"])
    pairs = " ".join(field["bytes"][i:i + 2] for i in range(0, len(field["bytes"]), 2))
    return "?" * width + "(" + pairs + ")"
lines = []
for save in objects:
    lines.append("%s: 所持金 %s" % (save["file"], shown(save["money"])))
    for character in save["characters"]:
        lines.append("%s: %s %s" % (save["file"], character["caption"],
                                    " ".join(shown(value) for value in character["values"])))
assert len(objects) == 2 and [o["digits"] for o in objects] == [True, False], objects
assert lines == open(sys.argv[2], encoding="utf-8").read().splitlines(), lines
PY

# Names that are not strictly UTF-8 (RFC 3629: overlong forms, surrogates,
# code points above U+10FFFF, cut short): the JSON is valid and names the
# file as Python's decoder does, each ill-formed sequence replaced with
# U+FFFD; the text names it as ls quotes it for the shell, byte for byte.
if ! $windows; then
    names=()
    for bytes in '\340\200\200' '\355\240\200' '\364\220\200\200' '\300\257' \
        '\360\200\200\200' '\377' '\343\201' '\343\201\202'; do
        names+=("$work/N$(printf "$bytes").USG")
        cp "$save" "${names[-1]}"
    done
    run "${driver[@]}" --show --json "${names[@]}"
    check "names not UTF-8: --json succeeds" status_is 0
    cp "$work/out" "$work/json"
    run "${driver[@]}" --show "${names[@]}"
    check "names not UTF-8: the JSON parses and names each file as decoded" \
        python3 - "$work/json" "${names[@]}" <<'PY'
import json, os, sys
names = [os.fsencode(name).decode("utf-8", "replace") for name in sys.argv[2:]]
objects = [json.loads(line) for line in open(sys.argv[1], "rb").read().decode("utf-8").splitlines()]
assert [o["file"] for o in objects] == names, objects
PY
    check "names not UTF-8: the text names each file as ls does" \
        [ "$(sed -n '1~16s/: 所持金 .*//p' "$work/out")" = \
            "$(for name in "${names[@]}"; do ls -d --quoting-style=shell-escape -- "$name"; done)" ]
    # ... and "file_bytes" gives the name back byte for byte, to open the same
    # file again; a name that "file" gives back has none. So for a refused file.
    run "${driver[@]}" --show --json "${names[@]}" "$work/MISSING$(printf '\377').USG"
    check "names not UTF-8: file_bytes opens each file again" \
        python3 - "$work/out" "$save" "${names[@]}" "$work/MISSING$(printf '\377').USG" <<'PY'
import base64, json, os, sys
objects = [json.loads(line) for line in open(sys.argv[1], encoding="utf-8")]
names = [os.fsencode(name) for name in sys.argv[3:]]
assert len(objects) == len(names), objects
for found, name in zip(objects, names):
    valid = name.decode("utf-8", "replace").encode("utf-8") == name
    if valid:
        assert "file_bytes" not in found, found
        continue
    named = base64.b64decode(found["file_bytes"], validate=True)
    assert named == name, (named, name)
    if "refused" in found:
        assert not os.path.exists(named), named
    else:
        assert open(named, "rb").read() == open(sys.argv[2], "rb").read(), named
assert "refused" in objects[-1] and "file_bytes" in objects[-1], objects[-1]
PY
fi

# Every line of --json is one line to every reader (Python's str.splitlines()
# splits at U+2028, U+2029, NEL and the other C0 and C1 separators), and no
# raw control of a name reaches a terminal that shows it: each control
# character, DEL, U+2028, U+2029 and control of the text's direction is
# written as \uXXXX, and the name reads back as it is. Windows takes no C0
# controls in names.
names=()
for bytes in '\177' '\302\205' '\302\233' '\342\200\250' '\342\200\251' '\342\200\256' \
    '\342\201\246' '\342\200\216' '\330\234' '\034\035\036\013\014'; do
    $windows && [ "$bytes" = '\034\035\036\013\014' ] && continue
    names+=("$work/J$(printf "$bytes").USG")
    cp "$save" "${names[-1]}"
done
# ... and so is each character at an edge of what is escaped and of each
# length of its UTF-8 sequence, at the end of a name, where a sequence read
# with the wrong length runs past it, and before a quote or a line feed,
# which such a sequence would swallow raw; a name cut short in a sequence
# opens again by its file_bytes. Windows takes neither quotes nor names that
# are not UTF-16.
# the name's last bytes (printf) | Linux only
while IFS='|' read -r bytes linux; do
    $windows && [ -n "$linux" ] && continue
    names+=("$work/K$(printf "$bytes")")
    cp "$save" "${names[-1]}"
done <<'TABLE'
\037|linux
 ~|
\302\237|
\302\240|
\337\277|
\340\240\200|
\340\270\201|
\340\270\201"\340\270\201\n\340\270\201|linux
\357\277\277|
\360\220\200\200|
\364\217\277\277|
\340\270|linux
TABLE
names+=("$work/MISSING$(printf '\342\200\250').USG")
run "${driver[@]}" --show --json "${names[@]}"
check "names with separators, controls and edge characters: one line each, read back as they are" \
    python3 - "$work/out" "$save" "${names[@]}" <<'PY'
import base64, json, os, sys
shown_raw = [chr(c) for c in list(range(0x20)) + list(range(0x7f, 0xa0))]
shown_raw += ["\u2028", "\u2029", "\u061c", "\u200e", "\u200f"]
shown_raw += [chr(c) for c in list(range(0x202a, 0x202f)) + list(range(0x2066, 0x206a))]
lines = open(sys.argv[1], "rb").read().split(b"\n")
assert lines.pop() == b"", lines
names = [os.fsencode(name) for name in sys.argv[3:]]
assert len(lines) == len(names), lines
for line, name in zip(lines, names):
    text = line.removesuffix(b"\r").decode("utf-8")
    assert len(text.splitlines()) == 1, text
    assert not any(character in text for character in shown_raw), ascii(text)
    found = json.loads(text)
    decoded = name.decode("utf-8", "replace")
    assert found["file"] == decoded, (found, name)
    assert ("file_bytes" in found) == (decoded.encode("utf-8") != name), (found, name)
    if "refused" not in found:
        named = base64.b64decode(found["file_bytes"]) if "file_bytes" in found else name
        assert open(named, "rb").read() == open(sys.argv[2], "rb").read(), named
assert "refused" in json.loads(lines[-1]), lines[-1]
PY

# --show refuses what a rewrite refuses, with the same notice.
make_save "$work/SHORT.USG" 3000
mkdir "$work/FOLDER.USG"
for case in "$work/MISSING.USG|cannot find the file: $missing_reason" "$work/FOLDER.USG|is a folder, not a save file" \
    "$work/SHORT.USG|too small for a save (under 3014 bytes)"; do
    file=${case%%|*}
    run "${driver[@]}" --show "$file"
    check "--show $(basename "$file"): its notice" err_is "zolt-rewrite: $file: ${case#*|}"
    check "--show $(basename "$file"): exit 1" status_is 1
done
# --json gives every FILE its object with its code, a refused one with its
# words and its notice's caption.
run "${driver[@]}" --show --json "$work/MISSING.USG" "$save" "$work/FOLDER.USG" "$work/SHORT.USG"
check "--json with refused files: exit 1" status_is 1
check "--json with refused files: one object for each FILE, in order" python3 - "$work/out" \
    "$missing_reason" "$work/MISSING.USG" "$save" "$work/FOLDER.USG" "$work/SHORT.USG" <<'PY'
import json, sys
objects = [json.loads(line) for line in open(sys.argv[1], encoding="utf-8")]
missing = {"text": "cannot find the file: " + sys.argv.pop(2), "caption": "ファイルオープンエラー"}
folder = {"text": "is a folder, not a save file", "caption": "ファイルオープンエラー"}
too_small = {"text": "too small for a save (under 3014 bytes)", "caption": "ファイルサイズエラー"}
assert [o["file"] for o in objects] == sys.argv[2:], [o["file"] for o in objects]
refusals = [o.get("refused") for o in objects]
assert refusals == [missing, None, folder, too_small], refusals
codes = [o["code"] for o in objects]
assert codes == ["missing", "shown", "not-a-file", "too-small"], codes
assert objects[1]["digits"] is True and len(objects[1]["characters"]) == 15
PY
check "--json with refused files: each refusal also on stderr" [ "$(wc -l <"$work/err")" -eq 3 ]

if ! $windows; then
    # A FIFO that holds a block is neither read nor written.
    mkfifo "$work/FIFO.USG"
    exec 3<>"$work/FIFO.USG"
    make_save "$work/block" 3014
    cat "$work/block" >&3
    run "${driver[@]}" --show "$work/FIFO.USG"
    check "--show FIFO: no file" err_is "zolt-rewrite: $work/FIFO.USG: is not a file but a device, a FIFO or a socket"
    check "--show FIFO: the FIFO still holds its block" \
        sh -c "timeout 5 dd bs=3014 count=1 iflag=fullblock status=none <&3 | cmp -s - '$work/block'"
    exec 3<&-
fi

for arguments in "-s -o 1 $save" "-s -a $save" "-s -b $save" "-s -n $save" "-s -f $save" "--json $save"; do
    run "${driver[@]}" $arguments
    check "usage error for '$arguments'" status_is 2
done

finish
