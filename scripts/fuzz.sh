#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, AddressSanitizer, UndefinedBehaviorSanitizer) into
# build-fuzz/ and runs each for FUZZ_SECONDS (default 30) on a copy of its seed corpus. A crash,
# a sanitizer report, a leak or a hang fails the script; the input that did it is kept in
# build-fuzz/findings/<target>/. As many targets run at once as there are cores, so each has one
# to itself for its whole time; FUZZ_PARALLEL=1 runs all targets at once (for long runs);
# FUZZ_TARGETS="a b" runs only those.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
source "$MONDEL_ROOT/scripts/sanitizers.sh"

ensure_packages "${BUILD_PACKAGES[@]}" "${SANITIZER_PACKAGES[@]}"

FUZZ_DIR="$MONDEL_ROOT/build-fuzz"
SECONDS_PER_TARGET=${FUZZ_SECONDS:-30}
cmake -S "$MONDEL_ROOT" -B "$FUZZ_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DMONDEL_FUZZ=ON -DBUILD_TESTING=OFF -DMONDEL_BENCH=OFF \
    -DMONDEL_SANITIZE=fuzzer-no-link,address,undefined "$@" >/dev/null
cmake --build "$FUZZ_DIR" --target mondel_fuzzers -j "$(nproc)"

export_sanitizer_options

# run_target NAME : one run from the checked-in seeds; its log is build-fuzz/NAME.log.
run_target() {
    local target=$1
    local seeds="$MONDEL_ROOT/fuzz/corpus/$target"
    local work="$FUZZ_DIR/corpus/$target"
    local findings="$FUZZ_DIR/findings/$target"
    rm -rf "$work" "$findings"
    mkdir -p "$work" "$findings"
    # The checked-in seeds first (they hold the regression inputs), then new inputs in $work.
    "$FUZZ_DIR/fuzz/$target" -max_total_time="$SECONDS_PER_TARGET" -timeout=10 \
        -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$findings/" \
        "$work" "$seeds" >"$FUZZ_DIR/$target.log" 2>&1
}

# report NAME STATUS : the final figures of a clean run, or the end of the log of a failed one.
report() {
    local target=$1 status=$2 log="$FUZZ_DIR/$1.log"
    if [ "$status" -ne 0 ]; then
        tail -n 40 "$log"
        failed+=("$target")
        return
    fi
    echo "$target: $(grep -E '^#[0-9]+[[:space:]]+DONE' "$log" | tail -n 1)"
    grep -E '^stat::(number_of_executed_units|average_exec_per_sec|new_units_added|peak_rss_mb)' \
        "$log" || true
}

mapfile -t targets < <(grep -v '^$' "$FUZZ_DIR/fuzz/targets.txt")
if [ -n "${FUZZ_TARGETS:-}" ]; then
    read -r -a targets <<<"$FUZZ_TARGETS"
fi

failed=()
at_once=$(nproc)
[ "${FUZZ_PARALLEL:-0}" = 1 ] && at_once=${#targets[@]}
echo "== ${targets[*]}: ${SECONDS_PER_TARGET}s each, $at_once at a time"
# Batches of at_once targets; each batch is reported as it ends.
for ((first = 0; first < ${#targets[@]}; first += at_once)); do
    batch=("${targets[@]:first:at_once}")
    declare -A pids=()
    for target in "${batch[@]}"; do
        run_target "$target" &
        pids[$target]=$!
    done
    for target in "${batch[@]}"; do
        status=0
        wait "${pids[$target]}" || status=$?
        report "$target" "$status"
    done
    unset pids
done

if [ ${#failed[@]} -gt 0 ]; then
    echo "Fuzzing found problems in: ${failed[*]} (inputs in $FUZZ_DIR/findings/)"
    exit 1
fi
echo "All fuzz targets ran clean."
