#!/bin/sh
# The coefficient files are required: a build folder is not made without
# them, and an install whose files went missing after that fails on them
# instead of leaving a station that cannot carry an ion.
#
# Usage: station_data_test.sh SOURCE_FOLDER
set -eu
source="$1"
scratch="$(mktemp -d "${TMPDIR:-/tmp}/tovrin-station-data-XXXXXX")"
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

mkdir "$scratch/data"
cp "$source/station-data/scoef.95a" "$source/station-data/scoef.95b" "$scratch/data/"
configure() {
  cmake -S "$source" -B "$scratch/build" -DTOVRIN_STATION_DATA="$scratch/data" \
    -DTOVRIN_WINDOWS=OFF -DTOVRIN_BENCHMARKS=OFF >"$scratch/out" 2>&1
}
if configure; then fail "the build was configured without scoefgas.95"; fi
grep -q "No scoefgas.95 in $scratch/data" "$scratch/out" ||
  fail "the refusal does not name the missing file: $(cat "$scratch/out")"

cp "$source/station-data/scoefgas.95" "$scratch/data/"
configure || fail "the build was not configured with all three files: $(cat "$scratch/out")"
rm "$scratch/data/scoefgas.95"
if cmake --install "$scratch/build" --prefix "$scratch/prefix" >"$scratch/out" 2>&1; then
  fail "the install went on without scoefgas.95"
fi
grep -q "scoefgas.95" "$scratch/out" ||
  fail "the failed install does not name the missing file: $(cat "$scratch/out")"
