#!/usr/bin/env bash
# Builds what is missing, then starts dorvak with the given arguments.
set -u
. "$(dirname "$0")/scripts/setup.sh"
dorvak_install_packages $DORVAK_BUILD_PACKAGES || { echo "run.sh: installing packages failed" >&2; exit 1; }
dorvak_build || { echo "run.sh: build failed" >&2; exit 1; }
exec "$DORVAK_BUILD/bin/dorvak" "$@"
