#!/usr/bin/env bash
# Sets up and builds, then starts the program. Arguments name a project file to open at start (a path
# with spaces may be given unquoted; the program joins its arguments with single spaces).
# Without a display it prints the estimate of the defaults, or of the named project, instead.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/scripts/setup.sh"

if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
    echo "run.sh: no display (neither DISPLAY nor WAYLAND_DISPLAY is set); printing the estimate instead." >&2
    if (($#)); then
        exec "$root/build/kelvadra-cli" estimate "$*"
    fi
    exec "$root/build/kelvadra-cli" estimate
fi
exec "$root/build/kelvadra" "$@"
