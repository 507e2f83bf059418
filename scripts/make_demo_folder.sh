#!/bin/sh
# Makes a demo working folder for the station's programs, fresh each time:
# station mode 3 (both kinds of hardware emulated), the K150 cyclotron, the
# device in the vacuum chamber, a 40Ar beam on a small three-layer device,
# legacy calculations on, the station's coefficient files, the K150 beam
# list, the element files, and the log "demo-log" with three finished runs
# for Tallyman's run summary table, made by the built TovrinW (headless).
#
# Usage: make_demo_folder.sh [FOLDER]   (default: demo/ in the repository)
#
# Installed (cmake --install) it is bin/tovrin-demo-folder FOLDER, and takes
# its files from share/tovrin/ of the same prefix and TovrinW from beside
# itself; in the repository TovrinW comes from $TOVRIN_BIN_DIR, by default
# build/bin/.
set -eu
here="$(cd "$(dirname "$0")" && pwd)"
if [ -d "$here/../share/tovrin" ]; then
  data="$(cd "$here/../share/tovrin" && pwd)"
  [ -n "${1:-}" ] || { echo "usage: $0 FOLDER" >&2; exit 2; }
  folder="$1"
  # The user names any folder here: never empty one that holds something.
  if [ -e "$folder" ] && [ -n "$(ls -A "$folder" 2>/dev/null || echo x)" ]; then
    echo "$folder exists and is not empty; name a new folder" >&2
    exit 1
  fi
  programs="$here"
  help_pages="$data/help"
  demo_files="$data/demo-files"
  station_data="${TOVRIN_STATION_DATA:-$data/station-data}"
else
  repo="$(cd "$here/.." && pwd)"
  folder="${1:-$repo/demo}"
  help_pages="$repo/scripts/help"
  demo_files="$repo/scripts/demo-files"
  station_data="${TOVRIN_STATION_DATA:-$repo/station-data}"
  programs="${TOVRIN_BIN_DIR:-$repo/build/bin}"
fi
if [ ! -x "$programs/TovrinW" ]; then
  echo "no TovrinW in $programs: build the programs first (scripts/build.sh)" >&2
  exit 1
fi

case "$folder" in
  "" | "/") echo "refusing to use the folder '$folder'" >&2; exit 1 ;;
esac
rm -rf "$folder"
mkdir -p "$folder/users"
cd "$folder"

# Station state, as the hardware programs leave it.
printf '3' > DemoStatus.dat
printf '150\n' > CyclotronInUse.dat
printf '1\n' > TargetLocation.dat
printf '0\n' > SkipInfoMessages.dat
printf '1.0\n' > DACgainCorrectionFactor.dat
printf '0\n' > ShieldStatus.dat
# A simulated beam of 3E-4 of the full beam: some 23,400 counts a detector
# a second, below the detector saving rate of the options.
printf '3\t-4\n' > DemoTransmissionFactor.dat
printf '1\n' > DoLegacyCalculations.dat

# Setup file: the eight axis words (X Y Z T U V R S), then five numbers per
# axis (three controller settings, offset, motor counts per unit), then two
# more per axis. The other cyclotron and the in-air set-up get the same.
cat > VacK150.dat <<'END'
mm mm mm degrees inches inches degrees foil
20000 100000 500 0 400
20000 100000 500 0 400
20000 100000 500 0 400
5000 20000 100 0 100
10000 50000 200 0 10000
10000 50000 200 0 10000
5000 20000 100 0 100
5000 20000 100 0 1000
0 1
0 1
0 1
0 1
0 1
0 1
0 1
0 1
END
for other in VacK500.dat AirK150.dat AirK500.dat; do cp VacK150.dat "$other"; done

# Positioner status: position name, one number, the motor counts of the
# eight axes (X 12.5 mm, Y -3.25 mm, slits 1 inch, no degrader), eight more.
cat > StagehandStatus.dat <<'END'
Beam centre
0
5000 -1300 0 0 10000 10000 0 0
0 0 0 0 0 0 0 0
END

# Station options: seven preferences, then the levels and tolerances
# (uniformity 70 %, central shift 13 %, axial gain factor 2, calibration
# deviation 10 %, background 1E1, high flux 1E7, detector saving 3E4, low
# statistics 1E3, degrader tolerance 0.05, slits 0.1 inch).
cat > Options.dat <<'END'
Y
N
N
N
N
N
N
70
13
2.0
10
1.0 1
1.0 7
3.0 4
1.0 3
0.05
0.1
0.1
END

# The current beam and where it stands after the degrader and the layers.
printf '66   18   39.9624   599.436\n' > CurrentBeamNZAMeV.dat
printf '%-22s\n' '15.0 MeV/u 40Ar @ K150' > CurrentBeamName.dat
printf '66   0   593.642   7.75799   225.675   599.436   28.3733\n' > CurrentBeamDELReB.dat
# The staging copies a beam selection leaves behind.
printf '66   18   39.9624   599.436' > CurrentBeamNZAMeV.tmp
cp CurrentBeamName.dat CurrentBeamName.tmp
cp CurrentBeamDELReB.dat CurrentBeamDELReB.tmp

# Detector bias settings: beam number, energy 1, nine voltages at energy 1,
# nine at energy 2, energy 2.
cat > DetectorBiasLog.dat <<'END'
66 400 410 402 399 405 395 388 370 391 380 330 322 319 325 315 308 290 311 300 700
58 300 450 440 445 452 430 425 410 431 420 380 372 375 381 360 355 342 361 350 900
END

# The layer set, upstream order (the device's substrate first), and the
# files derived from it as the layer programs write them.
layer_silicon='Silicon
2.321	1	1
14	28.0855	1	1
0	28.0855	0'
layer_oxide='Silicon dioxide
2.2	2	1
14	28.0855	1	0.467435
8	15.9994	2	0.532565
1	60.0843	0'
layer_aluminium='Aluminum
2.702	1	1
13	26.9815	1	1
2	26.9815	0'
printf '%s\n%s\n%s\n' "$layer_silicon" "$layer_oxide" "$layer_aluminium" > BeamTest.lay
printf '%s\n%s\n%s\n' "$layer_aluminium" "$layer_oxide" "$layer_silicon" > CurrentLayersReversed.dat
printf 'BeamTest.lay\n' > CurrentLayerFileName.dat
cat > LayerSummary.dat <<'END'
Silicon   ROT   0 um
Silicon dioxide   ROT   1 um
Aluminum   ROT   2 um
END
# LayerDetails.dat: a heading line, then each layer with its elements.
details_layer() {  # number name density element-count
  printf '\nLayer %s: %s\n   Layer density (g/cm3) = %s\n' "$1" "$2" "$3"
  printf '   Status: rotating\n   Number of elements in molecule = %s\n' "$4"
}
details_element() {  # number name Z molar-mass atoms mass-fraction
  printf '   Element %s: %s\n      Atomic number = %s\n' "$1" "$2" "$3"
  printf '      Molar mass (g) = %s\n      Number of atoms per molecule = %s\n' "$4" "$5"
  printf '      Mass fraction in molecule = %s\n' "$6"
}
details_end() {  # total-molar-mass thickness
  printf '   Total molar mass (g) = %s\n   Layer thickness = %s um\n' "$1" "$2"
}
{
  printf 'Layer data from file "BeamTest.lay"\n'
  details_layer 0 Silicon 2.321 1
  details_element 1 silicon 14 28.0855 1 1
  details_end 28.0855 0
  details_layer 1 'Silicon dioxide' 2.2 2
  details_element 1 silicon 14 28.0855 1 0.467435
  details_element 2 oxygen 8 15.9994 2 0.532565
  details_end 60.0843 1
  details_layer 2 Aluminum 2.702 1
  details_element 1 aluminum 13 26.9815 1 1
  details_end 26.9815 2
} > LayerDetails.dat

# The user's log, comment, calibration and run numbering: no run yet (the
# runs are made at the end, by TovrinW itself).
printf 'demo-log\n' > CurrentLogFileName.dat
printf 'Demo working folder ready.\n' > LastComment.dat
printf '10' > CalibrationFactor.dat
printf '1\n' > RunNumberIncrement.dat
printf '\n' > RunFileName.dat

# The programs' help pages.
cp "$help_pages"/*.htm .

# The published stopping coefficients.
copied=0
for name in scoef.95a scoef.95b scoefgas.95; do
  if [ -f "$station_data/$name" ]; then
    cp "$station_data/$name" .
    copied=$((copied + 1))
  fi
done
if [ "$copied" -ne 3 ]; then
  echo "warning: the coefficient files are not in $station_data; beam calculations will fail" >&2
fi

# The K150 cyclotron's beam list for Ionpicker: line and record n belong to
# beam button n (lines 7 and 18 to the hidden "N/A" buttons). Each name
# follows a four-character index; each record holds an index, Z, A (u) and
# the total energy (MeV). And the elements for Ionforge's search: line Z of
# each file belongs to atomic number Z, 1 to 92. The identifiers carry the
# number, the symbol and the name, the other two files the symbol and the
# name alone. The tests copy the same files.
cp "$demo_files"/*.dat .
# The history flag as Ionpicker leaves it when it hands over: Ionforge
# records its beams.
printf '0\n' > UpdateHistory.dat

# Two more layer files for Plypicker to choose from (mode 3: the working
# folder), each with a substrate of no thickness, so the beam reaches it:
# the bare die, and the die under a 25 um polyimide film (C22H10N2O5, mass
# fractions by element).
layer_substrate='Silicon
2.321	1	0
14	28.0855	1	1
0	28.0855	0'
printf '%s\n' "$layer_substrate" > BareDie.lay
printf '%s\n%s\n' "$layer_substrate" 'Polyimide
1.42	4	1
6	12.011	22	0.691134
1	1.008	10	0.026364
7	14.007	2	0.073271
8	15.999	5	0.20923
25	382.331	0' > Kapton.lay

# Three runs of the demo log, made by one TovrinW, headless, so that the
# log, the run files and the run summary table are in the station's own
# formats: a script plays the user, TovrinW's timer ticks as fast as the
# script goes (its clock moving one second a tick, so the runs follow one
# another a minute apart with the times and durations of their 60 s
# preset), and the programs it would start are only written down. The
# first run gets a comment in its run file and the log; TovrinW ends
# through its exit path.
scratch="$(mktemp -d "${TMPDIR:-/tmp}/tovrin-demo-XXXXXX")"
trap 'rm -rf "$scratch"' EXIT
printf 'F\n0\t0\t0\t60\t0' > RunParameters.dat
{
  printf 'tick 2\n'
  for run in 1 2 3; do  # the background flux warning, then the run itself
    printf 'box Ok\nbox Ok Click OK to start run #%d.\nclick 1029\n' "$run"
    printf 'box Yes\ntick 60\n'
    [ "$run" != 1 ] || printf 'text 1008 Tuning done\nclick 1060\nclick 1009\n'
    printf 'tick 60\n'
  done
  printf 'click 1055\nclick 1102\n'
} > "$scratch/script"
if ! TOVRIN_HEADLESS_SCRIPT="$scratch/script" TOVRIN_HEADLESS_STARTS="$scratch/starts" \
  "$programs/TovrinW" > "$scratch/output" 2> "$scratch/errors"; then
  echo "TovrinW could not make the demo's runs:" >&2
  cat "$scratch/errors" >&2
  exit 1
fi
# What the station shows between runs: the calibration factor the demo
# starts with, the last comment, a fluence preset of 1E7 for the next run,
# no copies of the comment's views, and none of the files that TovrinW's
# start-up and exit path write (the positioner's log grows at every start).
printf '10' > CalibrationFactor.dat
printf 'Demo working folder ready.\n' > LastComment.dat
printf 'F\n3\t1\t7\t0\t0' > RunParameters.dat
rm -f 'Copy of '*.txt StagehandLog.dat CurrentBiasX9.dat CurrentScalerReadouts.dat
