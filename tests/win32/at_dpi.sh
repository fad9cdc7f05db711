#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command with the Wine prefix's screen at DPI pixels per inch, the
# setting that Windows keeps per user, and puts the prefix back to its default
# afterwards. LOGPIXELS tells the command the density it is given.
#
#   at_dpi.sh DPI COMMAND...
set -u
dpi=$1
shift
key='HKCU\Control Panel\Desktop'
restore() { wine reg delete "$key" /v LogPixels /f >/dev/null 2>&1; wineserver -w; }
trap restore EXIT
wine reg add "$key" /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1 || exit 1
# The prefix's programs take the setting when they start.
wineserver -w
LOGPIXELS=$dpi "$@"
