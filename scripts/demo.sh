#!/bin/sh
# Builds the programs, makes a fresh demo working folder (demo/, see
# make_demo_folder.sh) and starts TovrinW in it, in a real window.
#
# Without a display, or with --screenshot FILE, TovrinW runs offscreen for a
# few seconds and leaves a screenshot of its window (demo/TovrinW.png, or
# FILE); the README's picture is made with
#   ./scripts/demo.sh --screenshot docs/tovrinw-demo.png
set -eu
cd "$(dirname "$0")/.."
screenshot=""
if [ "${1:-}" = "--screenshot" ]; then
  [ -n "${2:-}" ] || { echo "usage: $0 [--screenshot FILE]" >&2; exit 2; }
  screenshot="$(realpath -m "$2")"
fi
./scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target programs
./scripts/make_demo_folder.sh demo
cd demo

# Qt wants a private runtime folder and warns on every start without one
# (a login session has one; a root shell or a container often not): the
# programs get one inside the demo folder, made afresh with it.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  mkdir -m 700 .runtime
  XDG_RUNTIME_DIR="$(pwd)/.runtime"
  export XDG_RUNTIME_DIR
fi

if [ -z "$screenshot" ] && { [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; }; then
  exec ../build/bin/TovrinW
fi

if [ -z "$screenshot" ]; then
  screenshot="$(pwd)/TovrinW.png"
  echo "No display (neither DISPLAY nor WAYLAND_DISPLAY is set):"
fi
echo "running TovrinW offscreen for a few seconds to take a screenshot."
# TovrinW names the screenshot it wrote (on stderr) and ends with exit code
# 0; this script names it once, below, and shows what TovrinW said only when
# it took none.
errors="$(mktemp "${TMPDIR:-/tmp}/tovrin-screenshot-XXXXXX")"
trap 'rm -f "$errors"' EXIT
status=0
QT_QPA_PLATFORM=offscreen TOVRIN_SCREENSHOT="$screenshot" \
  timeout 60 ../build/bin/TovrinW 2> "$errors" || status=$?
if [ "$status" -ne 0 ] || [ ! -f "$screenshot" ]; then
  cat "$errors" >&2
  echo "TovrinW ended (exit code $status) without a screenshot." >&2
  exit 1
fi
echo "Screenshot of TovrinW's window: $screenshot"
