# Shared by scripts/sanitize.sh and scripts/fuzz.sh: what the sanitizer builds need and how
# their reports are made fatal.
# shellcheck shell=bash

# clang with its sanitizer and libFuzzer runtimes, and llvm-symbolizer for readable reports.
SANITIZER_PACKAGES=(clang libclang-rt-14-dev llvm)

# Every report ends the process with an abort (a failing test, a crashing fuzz run); leaks are
# checked at exit.
export_sanitizer_options() {
    local supp="$MONDEL_ROOT/scripts/lsan.supp"
    export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1"
    export UBSAN_OPTIONS="halt_on_error=1:abort_on_error=1:print_stacktrace=1"
    export LSAN_OPTIONS="print_suppressions=0"
    if [ -f "$supp" ]; then
        export LSAN_OPTIONS="$LSAN_OPTIONS:suppressions=$supp"
    fi
    if command -v llvm-symbolizer >/dev/null; then
        export ASAN_SYMBOLIZER_PATH
        ASAN_SYMBOLIZER_PATH=$(command -v llvm-symbolizer)
    fi
}
