#!/usr/bin/env bash
# Builds the player with warnings as errors and runs every test, end-to-end ones under Xvfb.
# Then runs the whole suite again in a build with the address and undefined-behaviour
# sanitizers, where any report fails the test that made it, and each fuzzer in fuzz/ for a
# short while. The last line is the count over all three: "N passed, N failed".
#   ORVANE_FUZZ_SECONDS=N  seconds per fuzzer (default 30; 0 leaves fuzzing out)
#   ORVANE_SANITIZE_RUN=0  leaves the sanitizer build out
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${ORVANE_TEST_BUILD:-$here/build-test}
sanitize_build=${ORVANE_SANITIZE_BUILD:-$here/build-sanitize}
fuzz_seconds=${ORVANE_FUZZ_SECONDS:-30}

passed=0
failed=0
# Whatever stops the run, its last line is the count.
trap 'status=$?; [ $status -eq 0 ] || [ $failed -gt 0 ] || failed=1
      echo "$passed passed, $failed failed"; exit $status' EXIT

# count LOG : adds the counts of a ctest summary ("... N tests failed out of T") in LOG.
count() {
  local line total bad
  line=$(grep -E 'tests passed, [0-9]+ tests? failed out of [0-9]+' "$1" | tail -n1)
  if [ -z "$line" ]; then
    failed=$((failed + 1))
    return
  fi
  bad=$(sed -E 's/.* ([0-9]+) tests? failed out of ([0-9]+).*/\1/' <<<"$line")
  total=$(sed -E 's/.* ([0-9]+) tests? failed out of ([0-9]+).*/\2/' <<<"$line")
  passed=$((passed + total - bad))
  failed=$((failed + bad))
}

# suite BUILD_DIR CMAKE_ARGS... : configures, builds and runs the whole suite in BUILD_DIR.
suite() {
  local dir=$1 log
  shift
  cmake -S "$here" -B "$dir" -DCMAKE_BUILD_TYPE=Debug -DORVANE_WERROR=ON "$@" \
      ${ORVANE_CMAKE_ARGS:-} >/dev/null
  cmake --build "$dir" -j"$(nproc)"
  log="$dir/ctest.log"
  (cd "$dir" && ctest --output-on-failure -j2 --timeout 600) 2>&1 | tee "$log" || true
  count "$log"
}

bash "$here/scripts/deps.sh"

echo "=== the suite"
suite "$build"

if [ "${ORVANE_SANITIZE_RUN:-1}" != 0 ]; then
    echo "=== the suite built with the address and undefined-behaviour sanitizers"
    # Every report ends the process that made it, so the test it ran in fails. Leaks are
    # looked for too; tests/support/lsan.supp lists the libraries' own.
    export ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:detect_leaks=1:detect_stack_use_after_return=1
    export UBSAN_OPTIONS=halt_on_error=1:abort_on_error=1:print_stacktrace=1
    export LSAN_OPTIONS=suppressions=$here/tests/support/lsan.supp:print_suppressions=0
    # The twenty back-to-back runs of continuous play are the plain build's; five here.
    export ORVANE_E2E_RUNS=5
    suite "$sanitize_build" -DORVANE_SANITIZE=ON
    unset ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS ORVANE_E2E_RUNS
fi

if [ "$fuzz_seconds" != 0 ]; then
    echo "=== fuzzing, $fuzz_seconds s each"
    fuzz_log=$(mktemp)
    ORVANE_MEDIA_DIR=$build/test-media bash "$here/fuzz/run.sh" "$fuzz_seconds" 2>&1 |
        tee "$fuzz_log" || true
    line=$(grep -E '^fuzzing: [0-9]+ passed, [0-9]+ failed' "$fuzz_log" | tail -n1 || true)
    if [ -n "$line" ]; then
        passed=$((passed + $(sed -E 's/^fuzzing: ([0-9]+) passed.*/\1/' <<<"$line")))
        failed=$((failed + $(sed -E 's/.* ([0-9]+) failed$/\1/' <<<"$line")))
    else
        failed=$((failed + 1))
    fi
    rm -f "$fuzz_log"
fi

[ "$failed" -eq 0 ]
