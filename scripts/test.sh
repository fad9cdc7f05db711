#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
. "$(dirname "$0")/prepare.sh"
cd "$build"
ctest --output-on-failure --parallel "$(nproc)"
bash "$root/tests/package/installed_package_test.sh" "$build"
