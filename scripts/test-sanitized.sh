#!/usr/bin/env bash
# The second gate: a build with every warning an error, AddressSanitizer and UBSan, and every test run in it.
# Uses build-sanitize/; needs what scripts/setup.sh installs.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
if [[ ! -f "$root/build-sanitize/build.ninja" ]]; then
    cmake -S "$root" -B "$root/build-sanitize" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DKELVADRA_WERROR=ON -DKELVADRA_SANITIZE=ON
fi
cmake --build "$root/build-sanitize"
cd "$root/build-sanitize"
# Any report fails its test; leaks of the platform's own libraries are listed in lsan.supp.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:halt_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$root/scripts/lsan.supp:print_suppressions=0
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)" "$@"
