#!/usr/bin/env bash
# Sets up and builds, then makes the Debian package build/kelvadra_VERSION_ARCH.deb of what
# `cmake --install` installs, under /usr. Install it with: apt-get install ./build/kelvadra_*.deb
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/scripts/setup.sh"
cd "$root/build"
cpack -G DEB
