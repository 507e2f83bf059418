#!/bin/sh
# Installs what the build needs on a Debian machine, only what is missing.
# Run as root (or with sudo available).
set -eu

# qt6-qpa-plugins holds the display and offscreen platforms (only a
# recommendation of Qt's GUI library); the fonts give the offscreen tests and
# the screenshots a sans-serif face. nlohmann-json3-dev is the JSON parser
# with which the tests read the run record back. cups-client brings lp, the
# printing command of the suite's viewer. The sanitizer build
# (test.sh --sanitize) needs nothing more: g++ brings GCC's AddressSanitizer
# and UndefinedBehaviorSanitizer runtimes (libasan, libubsan), and the layer
# check runs on sh, find and awk, which every Debian system has.
packages="g++ make cmake libgtest-dev libbenchmark-dev nlohmann-json3-dev
  qt6-base-dev qt6-qpa-plugins fonts-dejavu-core fonts-liberation cups-client"

missing=""
for p in $packages; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $p"
  fi
done

if [ -n "$missing" ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  # shellcheck disable=SC2086
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends $missing
fi
