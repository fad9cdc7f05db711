#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and starts zolt. It needs a display; on a
# machine without one, run it as: xvfb-run -a bash scripts/run.sh
. "$(dirname "$0")/prepare.sh"
# The platform plugin for a Wayland session without XWayland.
install_packages qt6-wayland
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "zolt needs a display. Without one, run: xvfb-run -a bash scripts/run.sh" >&2
    exit 1
fi
exec "$build/ui/zolt"
