#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# run_fuzzer.sh FUZZER SEEDS [LIBFUZZER_FLAG...]: runs a libFuzzer target from
# the seeds in SEEDS, which it only reads. The inputs it finds go to a
# temporary folder, removed at the end; an input that breaks a property is
# kept in the current folder as FUZZER-crash-..., for the target to replay.
set -eu
fuzzer=$1 seeds=$2
shift 2
found=$(mktemp -d)
trap 'rm -rf "$found"' EXIT
"$fuzzer" -artifact_prefix="$PWD/$(basename "$fuzzer")-" "$@" "$found" "$seeds"
