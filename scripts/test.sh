#!/bin/sh
# Sets up the machine, builds, and runs every test.
#
#   ./scripts/test.sh              the build in build/
#   ./scripts/test.sh --sanitize   the whole suite again in build-sanitize/,
#                                  under AddressSanitizer and
#                                  UndefinedBehaviorSanitizer: any report
#                                  fails its test
set -eu
cd "$(dirname "$0")/.."
case "${1:-}" in
  "")
    ./scripts/build.sh
    ctest --test-dir build --output-on-failure -j "$(nproc)"
    ;;
  --sanitize)
    ./scripts/setup.sh
    # TOVRIN_SANITIZE sets its own optimisation and debug info (-O1 -g1).
    cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DTOVRIN_SANITIZE=ON \
      -DTOVRIN_BENCHMARKS=OFF >/dev/null
    cmake --build build-sanitize -j "$(nproc)"
    # Only the font library's known leaks in the window tests are suppressed.
    LSAN_OPTIONS="suppressions=$(pwd)/scripts/lsan-suppressions.txt:print_suppressions=0" \
    ASAN_OPTIONS="detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1" \
    UBSAN_OPTIONS="print_stacktrace=1" \
      ctest --test-dir build-sanitize --output-on-failure -j "$(nproc)"
    ;;
  *)
    echo "usage: $0 [--sanitize]" >&2
    exit 2
    ;;
esac
