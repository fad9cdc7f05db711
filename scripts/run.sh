#!/usr/bin/env bash
# Installs what is missing, builds, and starts zolt.
. "$(dirname "$0")/prepare.sh"
exec "$build/rewrite/zolt-rewrite" --help
