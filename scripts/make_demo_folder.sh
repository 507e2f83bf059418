#!/bin/sh
# Makes a demo working folder for the station's programs, fresh each time:
# station mode 3 (both kinds of hardware emulated), the K150 cyclotron, the
# device in the vacuum chamber, a 40Ar beam on a small three-layer device,
# legacy calculations on, the station's coefficient files, the K150 beam
# list, the element files, and a short day at the station played by the
# built programs themselves (headless): the layers chosen in Plypicker, the
# beam in Ionpicker, and three finished runs of the log "demo-log" in
# TovrinW, for Tallyman's run summary table.
#
# Usage: make_demo_folder.sh [FOLDER]   (default: demo/ in the repository;
# an empty FOLDER is refused)
#
# The folder may be new or empty. Beyond those it replaces only a folder
# it made itself (it leaves the marker file .tovrin-demo-folder there) and
# the repository's own demo/; it refuses any other folder that holds
# something, so that no file of a user's is ever deleted.
#
# Installed (cmake --install) it is bin/tovrin-demo-folder FOLDER, and takes
# its files from share/tovrin/ of the same prefix and the programs from
# beside itself; it then never replaces a folder that holds something. In
# the repository the programs come from $TOVRIN_BIN_DIR, by default
# build/bin/.
set -eu
here="$(cd "$(dirname "$0")" && pwd)"
marker=.tovrin-demo-folder
if [ -d "$here/../share/tovrin" ]; then
  data="$(cd "$here/../share/tovrin" && pwd)"
  [ -n "${1:-}" ] || { echo "usage: $0 FOLDER" >&2; exit 2; }
  folder="$1"
  repo_demo=""
  programs="$here"
  help_pages="$data/help"
  demo_files="$data/demo-files"
  station_data="${TOVRIN_STATION_DATA:-$data/station-data}"
else
  repo="$(cd "$here/.." && pwd -P)"
  # Only a missing name means demo/: an empty one names no folder.
  folder="${1-$repo/demo}"
  [ -n "$folder" ] || { echo "usage: $0 [FOLDER]; an empty FOLDER names no folder" >&2; exit 2; }
  repo_demo="$repo/demo"
  help_pages="$repo/scripts/help"
  demo_files="$repo/scripts/demo-files"
  station_data="${TOVRIN_STATION_DATA:-$repo/station-data}"
  programs="${TOVRIN_BIN_DIR:-$repo/build/bin}"
fi
for program in TovrinW IonpickerK150 Plypicker; do
  if [ ! -x "$programs/$program" ]; then
    echo "no $program in $programs: build the programs first (scripts/build.sh)" >&2
    exit 1
  fi
done

# A name that begins with "-" is a name, not an option of the commands
# below.
case "$folder" in -*) folder="./$folder" ;; esac

# Whether the folder may be replaced (never in the installed form): one
# this script made, which holds its marker, or the repository's demo/.
may_replace() {
  [ -n "$repo_demo" ] && [ -d "$folder" ] && {
    { [ -f "$folder/$marker" ] && [ ! -L "$folder/$marker" ]; } ||
      [ "$(cd "$folder" && pwd -P)" = "$repo_demo" ]
  }
}
if [ -e "$folder" ] || [ -L "$folder" ]; then
  if [ -d "$folder" ] && [ -z "$(ls -A "$folder" 2>/dev/null || echo x)" ]; then
    :  # an empty folder becomes the demo as it is
  elif may_replace; then
    rm -rf "$folder"
  else
    echo "$folder exists and is not empty; name a new or empty folder" >&2
    exit 1
  fi
fi
mkdir -p "$folder/users"
cd "$folder"
printf 'Made by the demo folder maker, which may replace this folder.\n' > "$marker"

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

# The beam the station had before the day, on the bare die (below), which
# Ionpicker selects again: choosing layers carries the current beam through
# them.
printf '66   18   39.9624   599.436\n' > CurrentBeamNZAMeV.dat
printf '%-22s\n' '15.0 MeV/u 40Ar @ K150' > CurrentBeamName.dat
printf '66   0   599.436   7.70933   228.903   599.436   28.3733\n' > CurrentBeamDELReB.dat

# Detector bias settings: beam number, energy 1, nine voltages at energy 1,
# nine at energy 2, energy 2.
cat > DetectorBiasLog.dat <<'END'
66 400 410 402 399 405 395 388 370 391 380 330 322 319 325 315 308 290 311 300 700
58 300 450 440 445 452 430 425 410 431 420 380 372 375 381 360 355 342 361 350 900
END

# The layer set, upstream order (the device's substrate first), which
# Plypicker makes current below.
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

# Before the day the bare die was the current layer set: the derived files
# that choosing another set replaces, as Plypicker wrote them.
printf 'BareDie.lay\n' > CurrentLayerFileName.dat
printf 'Silicon   FIX   0  um\n' > LayerSummary.dat
printf '%s\n' "$layer_substrate" > CurrentLayersReversed.dat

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

# The station's day, played by the built programs, headless, so that every
# file they leave is in the station's own format: a script plays the user
# of each, and the programs it would start are only written down. Each
# program's clock starts at the time given to it (TOVRIN_START_TIME) and
# moves one second a tick of its timer, so that the day, ten minutes
# before now, ends before the folder is made. Plypicker makes BeamTest.lay
# the current layer set (the derived layer files); a minute later Ionpicker
# selects the 40Ar beam again (the beam files, the range table, the beam
# history, the log's first line); from the minute after, TovrinW makes
# three runs of the demo log, its timer ticking as fast as the script goes,
# so that the runs follow one another a minute apart with the times and
# durations of their 60 s preset. The first run gets a comment in its run
# file and the log; TovrinW ends through its exit path.
scratch="$(mktemp -d "${TMPDIR:-/tmp}/tovrin-demo-XXXXXX")"
trap 'rm -rf "$scratch"' EXIT
day_start=$(($(date +%s) - 600))
play() {  # PROGRAM MINUTE: runs PROGRAM MINUTE minutes into the day, the script on stdin
  cat > "$scratch/script"
  if ! TOVRIN_HEADLESS_SCRIPT="$scratch/script" TOVRIN_HEADLESS_STARTS="$scratch/starts" \
    TOVRIN_START_TIME=$((day_start + 60 * $2)) \
    "$programs/$1" > "$scratch/output" 2> "$scratch/errors"; then
    echo "$1 could not play its part in the demo:" >&2
    cat "$scratch/errors" >&2
    exit 1
  fi
}
play Plypicker 0 <<'END'
box Ok File BeamTest.lay has been selected.
select 1017 1
click 1011
END
play IonpickerK150 1 <<'END'
click 1023
box Ok 15.0 MeV/u 40Ar @ K150 beam selected successfully.
click 1
END
printf 'F\n0\t0\t0\t60\t0' > RunParameters.dat
runs_script() {
  printf 'tick 2\n'
  for run in 1 2 3; do  # the background flux warning, then the run itself
    printf 'box Ok\nbox Ok Click OK to start run #%d.\nclick 1029\n' "$run"
    printf 'box Yes\ntick 60\n'
    [ "$run" != 1 ] || printf 'text 1008 Tuning done\nclick 1060\nclick 1009\n'
    printf 'tick 60\n'
  done
  printf 'click 1055\nclick 1102\n'
}
runs_script | play TovrinW 2
# What the station shows between runs: the calibration factor the demo
# starts with, the last comment, a fluence preset of 1E7 for the next run,
# no copies of the views the day opened (the comment's, the beam
# history's), and none of the files that TovrinW's
# start-up and exit path write (the positioner's log grows at every start).
printf '10' > CalibrationFactor.dat
printf 'Demo working folder ready.\n' > LastComment.dat
printf 'F\n3\t1\t7\t0\t0' > RunParameters.dat
rm -f 'Copy of '*.txt StagehandLog.dat CurrentBiasX9.dat CurrentScalerReadouts.dat
