#!/usr/bin/env bash
# Installs what is missing, builds and opens the game. Arguments go to kvgame; --build-only stops after the build.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

(
    cd "$root"
    source scripts/setup.sh
    install_missing
    build build programs
)
[ "${1:-}" = --build-only ] || exec "$root/build/kvgame" "$@"
