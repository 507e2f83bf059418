#!/bin/sh
# Fails on an #include that runs up the layers. The layers and what each may
# include are read from the table in docs/architecture.md ("Layers"); a
# file may always include its own folder. Tests, test fixtures and
# benchmarks may also include testing/ and platform/ (the headless desktop
# they drive, the window probe); no other file may include testing/.
#
# Usage: check_layers.sh [SOURCE_DIR]   (default: the repository)
set -eu
cd "${1:-$(dirname "$0")/..}"
find . \( -path './build*' -o -path ./.git -o -path ./demo \) -prune -o \
  \( -name '*.cc' -o -name '*.h' \) -print |
  sort | xargs awk '
    # The table: a fenced block after the line that names this script.
    FILENAME == "docs/architecture.md" {
      if (/scripts\/check_layers\.sh/) marked = 1
      else if (marked && /^```/) { inTable = !inTable; if (!inTable) marked = 0 }
      else if (inTable && split($0, sides, ":") == 2) {
        n = split(sides[1], layers, " ")
        for (i = 1; i <= n; ++i) {
          known[layers[i]] = 1; ++rows
          m = split(sides[2], below, " ")
          for (j = 1; j <= m; ++j) allowed[layers[i], below[j]] = 1
        }
      }
      next
    }
    FNR == 1 {
      file = substr(FILENAME, 3)
      folder = file; sub(/\/[^\/]*$/, "", folder); if (folder == file) folder = "."
      isTest = file ~ /(_test\.cc|_test_fixture\.h|_benchmark\.cc)$/ || folder == "testing"
      if (!(folder in known)) {
        printf "%s: the folder %s has no row in the layer table of docs/architecture.md\n", file, folder
        failed = 1
      }
    }
    /^[ \t]*#[ \t]*include[ \t]*"/ {
      target = $0; sub(/^[^"]*"/, "", target); sub(/".*$/, "", target)
      to = target; sub(/\/[^\/]*$/, "", to); if (to == target) to = "."
      if (to == folder || (folder, to) in allowed) next
      if (isTest && (to == "testing" || to == "common/state" || to ~ /^platform(\/|$)/)) next
      if (to == "testing")
        printf "%s:%d: includes %s: testing/ is for tests and benchmarks only\n", file, FNR, target
      else
        printf "%s:%d: includes %s: %s may not include %s (docs/architecture.md, Layers)\n",
               file, FNR, target, folder, to
      failed = 1
    }
    END {
      if (!rows) { print "no layer table in docs/architecture.md"; exit 1 }
      exit failed
    }
  ' docs/architecture.md
