#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, AddressSanitizer, UndefinedBehaviorSanitizer) into
# build-fuzz/ and runs each for FUZZ_SECONDS (default 30) on a copy of its seed corpus. A crash,
# a sanitizer report, a leak or a hang fails the script; the input that did it is kept in
# build-fuzz/findings/<target>/.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
source "$MONDEL_ROOT/fuzz/sanitizers.sh"

ensure_packages "${BUILD_PACKAGES[@]}" "${SANITIZER_PACKAGES[@]}"

FUZZ_DIR="$MONDEL_ROOT/build-fuzz"
SECONDS_PER_TARGET=${FUZZ_SECONDS:-30}
cmake -S "$MONDEL_ROOT" -B "$FUZZ_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DMONDEL_FUZZ=ON -DBUILD_TESTING=OFF -DMONDEL_BENCH=OFF \
    -DMONDEL_SANITIZE=fuzzer-no-link,address,undefined "$@" >/dev/null
cmake --build "$FUZZ_DIR" --target mondel_fuzzers -j "$(nproc)"

export_sanitizer_options
failed=()
while read -r target; do
    [ -n "$target" ] || continue
    seeds="$MONDEL_ROOT/fuzz/corpus/$target"
    work="$FUZZ_DIR/corpus/$target"
    findings="$FUZZ_DIR/findings/$target"
    rm -rf "$work" "$findings"
    mkdir -p "$work" "$findings"
    echo "== $target: ${SECONDS_PER_TARGET}s"
    # The checked-in seeds first (they hold the regression inputs), then new inputs in $work.
    if ! "$FUZZ_DIR/fuzz/$target" -max_total_time="$SECONDS_PER_TARGET" -timeout=10 \
        -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$findings/" \
        "$work" "$seeds" >"$FUZZ_DIR/$target.log" 2>&1; then
        tail -n 40 "$FUZZ_DIR/$target.log"
        failed+=("$target")
    else
        grep -E '^stat::number_of_executed_units|^stat::new_units_added' "$FUZZ_DIR/$target.log" || true
    fi
done <"$FUZZ_DIR/fuzz/targets.txt"

if [ ${#failed[@]} -gt 0 ]; then
    echo "Fuzzing found problems in: ${failed[*]} (inputs in $FUZZ_DIR/findings/)"
    exit 1
fi
echo "All fuzz targets ran clean."
