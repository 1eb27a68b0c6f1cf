#!/usr/bin/env bash
# Installs what is missing, builds and runs every test. --sanitize: under ASan and UBSan.
# --threads: only the server connection's tests, under ThreadSanitizer.
# Further arguments go to ctest, for example: ./test.sh -R Login
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
install_missing

folder=build
options=()
if [ "${1:-}" = --sanitize ]; then
    shift
    folder=build-asan
    options=(-DKV_SANITIZE=address,undefined)
elif [ "${1:-}" = --threads ]; then
    build build-tsan connection_tests -DKV_SANITIZE=thread
    # ThreadSanitizer cannot start where addresses are spread widely, so that is turned off where allowed.
    launcher=(setarch --addr-no-randomize)
    "${launcher[@]}" true 2>/dev/null || launcher=()
    exec "${launcher[@]}" build-tsan/connection_tests
fi

build "$folder" all "${options[@]}"
# Journeys mostly wait for the network's turns, so more of them run than there are cores.
ctest --test-dir "$folder" --output-on-failure --no-tests=error --timeout 300 -j "$(($(nproc) * 3 / 2))" "$@"
