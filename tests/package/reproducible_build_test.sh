#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Two builds of one commit give the same bytes. The commit is cloned into two
# folders of different names (the second's with a space) and each builds the
# .debs, the zip, the installer and the source archive, one after the other:
# the first with Make, taking its time from git, the second with Ninja, from
# SOURCE_DATE_EPOCH, in another time zone and with a umask that takes the
# others' access (027, as on many shared machines).
# Each package must be the same byte for byte in both; where one is not, the
# test shows what differs (with diffoscope when it is installed). Needs what
# scripts/test.sh and scripts/test-windows.sh install.
#
#   tests/package/reproducible_build_test.sh [SOURCE_FOLDER]
set -u
source=$(realpath "${1:-$(dirname "$0")/../..}")
. "$(dirname "$0")/../lib/checks.sh"
commit=$(git -C "$source" rev-parse HEAD)
commit_time=$(git -C "$source" log -1 --format=%ct "$commit")
echo "# two builds of $commit (changes not committed are left out)"

# build_packages FOLDER UMASK GENERATOR: the commit cloned into FOLDER, and
# its packages built there by GENERATOR, with only what they need; the log
# lands in FOLDER.log.
build_packages() (
    local folder=$1 options=(-G "$3" -DZOLT_BUILD_TESTS=OFF -DZOLT_BUILD_BENCHMARKS=OFF)
    umask "$2"
    exec >"$folder.log" 2>&1
    git clone -q --no-checkout "$source" "$folder" &&
        git -C "$folder" checkout -q --detach "$commit" &&
        cmake -S "$folder" -B "$folder/build" "${options[@]}" &&
        cmake --build "$folder/build" --parallel "$(nproc)" &&
        (cd "$folder/build" && cpack -G DEB) &&
        cmake -S "$folder" -B "$folder/build-windows" "${options[@]}" \
            -DCMAKE_TOOLCHAIN_FILE="$folder/cmake/mingw-w64-x86_64.cmake" &&
        cmake --build "$folder/build-windows" --parallel "$(nproc)" &&
        cmake --build "$folder/build-windows" --target installer &&
        (cd "$folder/build-windows" && cpack -G ZIP)
)

# built FOLDER UMASK: build_packages, and the end of its log if it fails.
built() { build_packages "$@" || { tail -n 20 "$1.log" && false; }; }

first="$work/first"
second="$work/second build"
unset SOURCE_DATE_EPOCH
check "the first build makes its packages, with Make" built "$first" 0022 "Unix Makefiles"
# The zip keeps times to two seconds.
sleep 2
SOURCE_DATE_EPOCH=$commit_time TZ=Asia/Tokyo \
    check "the second build makes its packages, with Ninja" built "$second" 0027 Ninja

# stamped_with_commit_time DEB: every file in it carries the commit's time.
stamped_with_commit_time() {
    local listing
    listing=$(TZ=UTC dpkg-deb -c "$1") &&
        ! grep -vqF " $(TZ=UTC date -d "@$commit_time" '+%Y-%m-%d %H:%M') " <<<"$listing"
}
# The packages, as the first build names them.
packages=$(cd "$first" && ls build/zolt_*.deb build/zolt-rewrite_*.deb build-windows/zolt-*-win64.zip \
    build-windows/zolt-*-setup.exe build-windows/zolt-*-src.tar.gz 2>/dev/null)
check "the first build makes the two .debs, the zip, the installer and the source archive" \
    [ "$(wc -l <<<"$packages")" -eq 5 ]
# source_is_commit ARCHIVE: the archive holds the commit's files, in one folder.
source_is_commit() {
    diff <(tar -tzf "$1" | grep -v '/$' | sed 's|^zolt-[0-9.]*/||' | sort) \
        <(git -C "$source" ls-tree -r --name-only "$commit" | sort)
}
check "the source archive holds the commit's files" source_is_commit "$first"/build-windows/zolt-*-src.tar.gz
for deb in $(grep '\.deb$' <<<"$packages"); do
    check "the files in the first build's $(basename "$deb") carry the commit's time" \
        stamped_with_commit_time "$first/$deb"
done

# listing ARCHIVE: its members with their owners, modes and times.
listing() {
    case $1 in
    *.deb) dpkg-deb -c "$1" ;;
    *.zip) zipinfo -l "$1" ;;
    esac
}

# show_difference FIRST SECOND: what differs between two packages: diffoscope's
# report, or else how their listings differ and which members.
show_difference() {
    if command -v diffoscope >/dev/null; then
        diffoscope --no-progress --text - "$1" "$2" | head -n 80
        return
    fi
    case $1 in
    *.deb | *.zip)
        diff <(listing "$1") <(listing "$2") | head -n 20
        rm -rf "$work/members"
        mkdir -p "$work/members/first" "$work/members/second"
        case $1 in
        *.deb) dpkg-deb -R "$1" "$work/members/first" && dpkg-deb -R "$2" "$work/members/second" ;;
        *.zip) unzip -q "$1" -d "$work/members/first" && unzip -q "$2" -d "$work/members/second" ;;
        esac
        diff -rq "$work/members/first" "$work/members/second" | head -n 5
        ;;
    *) cmp "$1" "$2" ;;
    esac
}

for package in $packages; do
    check "$(basename "$package") is the same in both builds" \
        cmp -s "$first/$package" "$second/$package"
    cmp -s "$first/$package" "$second/$package" || [ ! -e "$first/$package" ] ||
        [ ! -e "$second/$package" ] || show_difference "$first/$package" "$second/$package"
done
finish
