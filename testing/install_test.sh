#!/bin/sh
# The installed station stands alone: installs the build into an empty
# temporary prefix, makes a working folder there with the installed
# command, and runs the installed TovrinW in it, headless, from its window
# to the hand-over to the beam program.
#
# Usage: install_test.sh BUILD_FOLDER [WINDOWS]   (WINDOWS: ON when the
# build has the window backend, and so Pageturner)
set -eu
build="$1"
viewer=""
[ "${2:-ON}" = "OFF" ] || viewer="Pageturner"
prefix="$(mktemp -d "${TMPDIR:-/tmp}/tovrin-install-XXXXXX")"
trap 'rm -rf "$prefix"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# Nothing from the source tree may leak in: no station data from the
# environment, no repository beside the command.
unset TOVRIN_STATION_DATA
cmake --install "$build" --prefix "$prefix" >/dev/null
for program in TovrinW IonpickerK150 Ionforge Plypicker Plywright Tallyman Rigpicker \
  $viewer tovrin-demo-folder; do
  [ -x "$prefix/bin/$program" ] || fail "bin/$program is not installed"
done

"$prefix/bin/tovrin-demo-folder" "$prefix/station"
cd "$prefix/station"
# The installed programs played the demo's day: every report of TovrinW's
# list has its file.
for file in scoef.95a scoef.95b scoefgas.95 TovrinW.htm Ionforge.htm \
  ListOfBeamNamesK150.dat ChemicalElementSymbols.dat demo-log BeamTest.lay \
  LayerDetails.dat RangeTable.txt HistoryOfCurrentBeam.dat; do
  [ -s "$file" ] || fail "the working folder has no $file"
done
# A folder that holds something is never emptied, not even one the command
# made.
if "$prefix/bin/tovrin-demo-folder" "$prefix/station" 2>/dev/null; then
  fail "the command reused a folder that holds files"
fi
[ -s demo-log ] || fail "the command emptied the folder"
# A name that begins with "-" names a folder.
(cd "$prefix" && "$prefix/bin/tovrin-demo-folder" -x) || fail "no folder -x"
[ -s "$prefix/-x/demo-log" ] || fail "the folder -x was not made"

# TovrinW opens on the demo station, shows its controls, and hands over
# to the installed beam program (the starts are written down, once the
# program is found where a real start looks: beside TovrinW).
cat > "$prefix/script" <<'END'
controls
click 1055
click 1010
END
status=0
TOVRIN_HEADLESS_SCRIPT="$prefix/script" TOVRIN_HEADLESS_STARTS="$prefix/starts" \
  "$prefix/bin/TovrinW" > "$prefix/output" 2> "$prefix/errors" || status=$?
[ "$status" -eq 0 ] || fail "TovrinW ended with $status: $(cat "$prefix/errors")"
grep -q "box \[" "$prefix/errors" && fail "TovrinW showed a box: $(cat "$prefix/errors")"
grep -q "^1001	15.0 MeV/u 40Ar @ K150" "$prefix/output" || fail "no beam shown"
grep -q "^1083	3 (BeamTest)" "$prefix/output" || fail "no layers shown"
[ "$(cat "$prefix/starts")" = "IonpickerK150.exe" ] || fail "started: $(cat "$prefix/starts")"
grep -q "Clicked Ionpicker\." demo-log || fail "the hand-over was not logged"
echo "The installed station works."
