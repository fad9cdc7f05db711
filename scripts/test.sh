#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and runs every test: the Linux build, the
# core and the driver under the sanitizers with a short fuzzing run, the Debian
# packages as CPack and as dpkg-buildpackage build them, then the Windows build
# under Wine, and last two fresh builds of the commit, whose packages must be
# the same byte for byte.
. "$(dirname "$0")/prepare.sh"
cd "$build"
ctest --output-on-failure --parallel "$(nproc)"
bash "$root/scripts/test-sanitize.sh"
bash "$root/tests/package/installed_package_test.sh" "$build"
bash "$root/tests/package/debian_build_test.sh" "$build"
bash "$root/scripts/test-windows.sh"
bash "$root/tests/package/reproducible_build_test.sh" "$root"
