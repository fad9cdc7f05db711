#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the core and the driver with clang,
# AddressSanitizer and UndefinedBehaviorSanitizer into build-sanitize/, and
# runs their tests there, with a short run of each fuzz target. Quick when the
# packages and the build are already there.
set -eu

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build-sanitize"
. "$root/scripts/install-packages.sh"
install_packages clang libclang-rt-14-dev cmake make libgtest-dev python3

cmake -S "$root" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DZOLT_SANITIZE=ON -DZOLT_WERROR=ON \
    -DZOLT_BUILD_FUZZERS=ON -DZOLT_BUILD_UI=OFF -DZOLT_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build" --parallel "$(nproc)"
# A fault ends the program by SIGABRT, which no test takes for a refusal's
# exit status.
export ASAN_OPTIONS=abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1
cd "$build"
ctest --output-on-failure --parallel "$(nproc)"
