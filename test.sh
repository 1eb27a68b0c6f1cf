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

# Once more, each program's tests in one process and in shuffled order, so that none leans on what another left. The
# journeys wait on the network more than they work, so they go in a few shuffled processes side by side.
[ $# -eq 0 ] && [ "$folder" = build ] || exit 0
whole="$folder/whole"
rm -rf "$whole" && mkdir -p "$whole"
pids=() logs=()
for program in engine_tests bake_tests game_tests server_tests; do
    logs+=("$program.log")
    (cd "$folder" && exec "./$program" --gtest_shuffle --gtest_brief=1 >"whole/$program.log" 2>&1) &
    pids+=($!)
done
shards=6
for ((shard = 0; shard < shards; ++shard)); do
    logs+=("journeys-$shard.log")
    (cd "$folder" && GTEST_TOTAL_SHARDS=$shards GTEST_SHARD_INDEX=$shard \
        exec ./journeys --gtest_shuffle --gtest_brief=1 >"whole/journeys-$shard.log" 2>&1) &
    pids+=($!)
done
failed=0
for i in "${!pids[@]}"; do
    wait "${pids[$i]}" && continue
    failed=1
    echo "In one shuffled process, ${logs[$i]%.log}:"
    grep -E '^(Note: Randomizing|\[  FAILED  \])' "$whole/${logs[$i]}" || tail -n 20 "$whole/${logs[$i]}"
done
[ $failed = 0 ] && echo "Every program passed whole, in one shuffled process; logs in $whole/"
exit $failed
