#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and runs every test: the Linux build, the
# core and the driver under the sanitizers with a short fuzzing run, the Debian
# packages as CPack and as dpkg-buildpackage build them, then the Windows build
# under Wine, and last two fresh builds of the commit, whose packages must be
# the same byte for byte.
. "$(dirname "$0")/prepare.sh"
cd "$build"
# Every test runs here, with what prepare.sh installed: a test, or a case of
# one, skipped for a missing program or locale fails the run, by name.
ctest --output-on-failure --parallel "$(nproc)" --output-junit "$build/Testing/results.xml" \
    --test-output-size-passed 4000000
python3 - "$build/Testing/results.xml" <<'PY'
import re
import sys
import xml.etree.ElementTree as ElementTree

# The shell tests say "skipped: REASON", or "# skipped: CASE (REASON)" for a
# case left out of a test that ran; GoogleTest writes the reason after
# "FILE:LINE: Skipped".
SAID = re.compile(r"^(?:# )?skipped: (.*)$|: Skipped\n(.*)$", re.MULTILINE)

found = []
for case in ElementTree.parse(sys.argv[1]).iter("testcase"):
    output = case.findtext("system-out") or ""
    reasons = [" ".join(filter(None, match.groups())) for match in SAID.finditer(output)]
    if case.get("status") != "run":
        skipped = case.find("skipped")
        reasons = reasons[:1] or [skipped.get("message") if skipped is not None else case.get("status")]
        found.append(f"{case.get('name')}: not run: {reasons[0]}")
    else:
        found += [f"{case.get('name')}: left out {reason}" for reason in reasons]
for line in found:
    print(line)
if found:
    print(f"{len(found)} test(s) or case(s) skipped; every one must run here")
sys.exit(1 if found else 0)
PY
bash "$root/scripts/test-sanitize.sh"
bash "$root/tests/package/installed_package_test.sh" "$build"
bash "$root/tests/package/debian_build_test.sh" "$build"
bash "$root/scripts/test-windows.sh"
bash "$root/tests/package/reproducible_build_test.sh" "$root"
