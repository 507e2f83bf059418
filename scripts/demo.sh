#!/bin/sh
# Builds the programs, makes a fresh demo working folder (demo/, see
# make_demo_folder.sh) and starts TovrinW in it, in a real window.
#
# Without a display, TovrinW runs offscreen for a few seconds and leaves a
# screenshot of its window in the demo folder.
set -eu
cd "$(dirname "$0")/.."
./scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target programs
./scripts/make_demo_folder.sh demo
cd demo

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec ../build/bin/TovrinW
fi

screenshot="$(pwd)/TovrinW.png"
echo "No display (neither DISPLAY nor WAYLAND_DISPLAY is set):"
echo "running TovrinW offscreen for a few seconds to take a screenshot."
status=0
QT_QPA_PLATFORM=offscreen TOVRIN_SCREENSHOT="$screenshot" \
  timeout 60 ../build/bin/TovrinW || status=$?
if [ ! -f "$screenshot" ]; then
  echo "TovrinW ended (exit code $status) without a screenshot." >&2
  exit 1
fi
echo "Screenshot of TovrinW's window: $screenshot"
