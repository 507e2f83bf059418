#!/bin/sh
# Tests of the layer check (check_layers.sh): each case writes a few lines
# into a small tree of its own (a layer table in the format of
# docs/architecture.md, a few folders), runs the check there and looks at
# its verdict and message. Every way the compiler can be led up the layers
# must be refused; ordinary includes must pass. Last, the repository itself
# must pass.
#
# Usage: check_layers_test.sh   (ctest runs it as LayerCheckSeesEveryInclude)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
check="$here/check_layers.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
trap 'exit 1' HUP INT TERM

# The tree every case starts from; each file is one line long, so a line a
# case adds is line 2.
base="$work/base"
mkdir -p "$base/docs" "$base/tovrinw" "$base/common/calc" "$base/platform" "$base/testing"
cat > "$base/docs/architecture.md" <<'TABLE'
# Architecture

## Layers

`scripts/check_layers.sh` reads this table.

```text
tovrinw     : common/calc common platform
common/calc : common
common      :
platform    :
testing     : common/calc common platform
```
TABLE
echo '#include "common/calc/layer_passage.h"' > "$base/tovrinw/main_dialog.h"
for suffix in inc hpp ipp; do echo '// part' > "$base/tovrinw/parts.$suffix"; done
echo '// text' > "$base/common/text_io.h"
echo '#include "common/text_io.h"' > "$base/common/calc/layer_passage.h"
echo '#include "common/calc/layer_passage.h"' > "$base/common/calc/layer_passage.cc"
echo '// rows' > "$base/common/calc/table.inc"
echo '// dialog' > "$base/platform/dialog.h"
echo '#include "common/calc/layer_passage.h"' > "$base/testing/temp_folder.h"

failures=0
cases=0

# make_tree [FILE LINES]...: a fresh copy of the tree in $tree, with each
# LINES (printf %b escapes) added to its FILE.
make_tree() {
  cases=$((cases + 1))
  tree="$work/case$cases"
  cp -R "$base" "$tree"
  while [ $# -ge 2 ]; do
    case $1 in */*) mkdir -p "$tree/${1%/*}" ;; esac
    printf '%b' "$2" >> "$tree/$1"
    shift 2
  done
}

fail() {
  failures=$((failures + 1))
  printf 'FAIL: %s\n%s\n' "$1" "$2"
}

# expect_refused NAME MESSAGE: the check fails on $tree and says MESSAGE.
expect_refused() {
  if output=$(sh "$check" "$tree" 2>&1); then
    fail "$1: passed" "$output"
  else
    case "$output" in
      *"$2"*) ;;
      *) fail "$1: does not say: $2" "$output" ;;
    esac
  fi
}

# refused NAME MESSAGE [FILE LINES]...
refused() {
  name=$1 message=$2
  shift 2
  make_tree "$@"
  expect_refused "$name" "$message"
}

# passes NAME [FILE LINES]...: the check passes and says nothing.
passes() {
  name=$1
  shift
  make_tree "$@"
  if ! output=$(sh "$check" "$tree" 2>&1) || [ -n "$output" ]; then fail "$name: refused" "$output"; fi
}

cc=common/calc/layer_passage.cc
up='common/calc/layer_passage.cc:2: includes tovrinw/main_dialog.h: common/calc may not include tovrinw'

refused 'a quoted include' "$up" $cc '#include "tovrinw/main_dialog.h"\n'
refused 'an angle include of a project folder' "$up" $cc '#include <tovrinw/main_dialog.h>\n'
refused 'an angle include with "." and "//"' "$up" $cc '  #  include <./tovrinw//main_dialog.h>\n'
refused 'a path with ".."' 'includes "../../tovrinw/main_dialog.h": name the file from the repository' \
  $cc '#include "../../tovrinw/main_dialog.h"\n'
refused 'an absolute path' 'includes "/tovrinw/main_dialog.h": name the file from the repository' \
  $cc '#include "/tovrinw/main_dialog.h"\n'
refused 'a macro include' "$cc:3: #include UP: name the file as" \
  $cc '#define UP "tovrinw/main_dialog.h"\n#include UP\n'
refused 'a function-like macro include' "$cc:2: #include PATH(main_dialog.h): name the file as" \
  $cc '#include PATH(main_dialog.h)\n'
refused 'a line continued after include' "$up" $cc '#include \\\n"tovrinw/main_dialog.h"\n'
refused 'a line continued after #' "$up" $cc '# \\\ninclude "tovrinw/main_dialog.h"\n'
refused 'a line continued within include' "$up" $cc '#inc\\\nlude <tovrinw/main_dialog.h>\n'
refused 'a line continued within the path' "$up" $cc '#include "tovrinw/main_\\\ndialog.h"\n'
refused 'a line continued twice' "$up" $cc '#\\\ninclude\\\n"tovrinw/main_dialog.h"\n'
refused 'blanks after the backslash' "$up" $cc '#include \\  \n"tovrinw/main_dialog.h"\n'
refused 'a line continued in CR LF' "$up" $cc '#include \\\r\n"tovrinw/main_dialog.h"\r\n'
refused 'a comment before #' "$up" $cc '/* up */ #include "tovrinw/main_dialog.h"\n'
refused 'comments within the directive' "$up" $cc '#/**/include/**/"tovrinw/main_dialog.h"\n'
refused 'after a comment over two lines' "$up" \
  $cc '/* a comment\n   over two lines */ #include "tovrinw/main_dialog.h"\n'
refused 'after a string holding \" and /*' "$cc:3: includes tovrinw/main_dialog.h" \
  $cc 'const char* kOpen = "\\"/*";\n#include "tovrinw/main_dialog.h"\n'
refused 'after a line comment holding /*' "$cc:3: includes tovrinw/main_dialog.h" \
  $cc '// not a comment: /*\n#include "tovrinw/main_dialog.h"\n'
refused 'after a byte order mark' 'common/calc/marked.h:1: includes tovrinw/main_dialog.h' \
  common/calc/marked.h '\0357\0273\0277#include "tovrinw/main_dialog.h"\n'
refused 'the digraph %:' "$up" $cc '%:include "tovrinw/main_dialog.h"\n'
refused '#include_next' "$up" $cc '#include_next <tovrinw/main_dialog.h>\n'
refused '#import' "$up" $cc '#import "tovrinw/main_dialog.h"\n'
for suffix in inc hpp ipp; do
  refused "an .$suffix file of a higher layer" \
    "includes tovrinw/parts.$suffix: common/calc may not include tovrinw" \
    $cc "#include \"tovrinw/parts.$suffix\"\\n"
  refused "an include in an .$suffix file" "common/calc/parts.$suffix:1: includes tovrinw/main_dialog.h" \
    $cc "#include \"common/calc/parts.$suffix\"\\n" \
    common/calc/parts.$suffix '#include "tovrinw/main_dialog.h"\n'
  refused "an include in an .$suffix file nothing includes" \
    "common/calc/parts.$suffix:1: includes tovrinw/main_dialog.h" \
    common/calc/parts.$suffix '#include "tovrinw/main_dialog.h"\n'
done
refused 'an include in a .txt file that a source includes' \
  'common/calc/rows.txt:1: includes tovrinw/main_dialog.h' \
  $cc '#include "common/calc/rows.txt"\n' common/calc/rows.txt '#include "tovrinw/main_dialog.h"\n'
refused 'an include in a .txt file of the same folder' \
  'common/calc/rows.txt:1: includes tovrinw/main_dialog.h' \
  $cc '#include "rows.txt"\n' common/calc/rows.txt '#include "tovrinw/main_dialog.h"\n'
refused 'testing/ outside the tests' 'includes testing/temp_folder.h: testing/ is for tests' \
  $cc '#include "testing/temp_folder.h"\n'
refused 'a test including up the layers' \
  'layer_passage_test.cc:1: includes tovrinw/main_dialog.h: common/calc may not include tovrinw' \
  common/calc/layer_passage_test.cc '#include "tovrinw/main_dialog.h"\n'
# A file named as a test's may include testing/ and platform/, so only a
# test may include it: any other file would reach those through it.
fixture=common/calc/layer_passage_test_fixture.h
for test_file in $fixture common/calc/layer_passage_benchmark.cc common/calc/layer_passage_test.cc; do
  refused "a source including ${test_file##*/}" \
    "$cc:2: includes $test_file: a test's file is for tests and benchmarks only" \
    $cc "#include \"$test_file\"\\n" $test_file '#include "testing/temp_folder.h"\n'
done
refused 'a source including a fixture of its folder by its name' \
  "$cc:2: includes $fixture: a test's file is for tests" \
  $cc '#include "layer_passage_test_fixture.h"\n' $fixture '#include <platform/dialog.h>\n'
refused 'a new folder named build...' 'buildx/tool.h: the folder buildx has no row' \
  buildx/tool.h '// a tool\n'
refused 'a new folder with a .hpp only' 'tools/gen.hpp: the folder tools has no row' \
  tools/gen.hpp '// generated\n'

passes 'a file of the same folder by its name' $cc '#include "table.inc"\n'
passes 'its own folder and a lower layer' \
  $cc '#include "common/calc/table.inc"\n#include "common/text_io.h"\n#include <common/text_io.h>\n'
passes 'the system headers' \
  $cc '#include <vector>\n#include <gtest/gtest.h>\n#include <QWidget>\n#include "sys/stat.h"\n'
passes 'tests including testing/ and platform/' \
  common/calc/layer_passage_test.cc '#include "testing/temp_folder.h"\n#include <platform/dialog.h>\n'
passes 'tests and benchmarks including a fixture that includes testing/' \
  $fixture '#include "testing/temp_folder.h"\n#include <platform/dialog.h>\n' \
  common/calc/layer_passage_test.cc '#include "common/calc/layer_passage_test_fixture.h"\n' \
  tovrinw/main_benchmark.cc '#include "common/calc/layer_passage_test_fixture.h"\n' \
  testing/temp_folder.h '#include "common/calc/layer_passage_test_fixture.h"\n'
passes 'includes in comments' \
  $cc '// #include "tovrinw/main_dialog.h"\n/*\n#include "tovrinw/main_dialog.h"\n*/\n'
passes 'an include in a raw string' \
  $cc 'const char* kText = R"x(\n#include "tovrinw/main_dialog.h"\n)x";\n'
passes 'a comment after a digit separator and a quote character' \
  $cc "int kDigits = 1'000; char kQuote = '\"'; /* a comment\\n#include \"tovrinw/main_dialog.h\"\\n*/\\n"
passes 'CR LF line ends' $cc '#include "common/text_io.h"\r\n'
passes 'files the compiler never reads' \
  docs/notes.md '#include "tovrinw/main_dialog.h"\n' tools/run.sh '#include "tovrinw/main_dialog.h"\n'
passes 'the build folders and demo/' \
  build/x.h '#include "tovrinw/main_dialog.h"\n' \
  build-sanitize/x.cc '#include "tovrinw/main_dialog.h"\n' \
  demo/x.h '#include "tovrinw/main_dialog.h"\n'

# A link's content is another folder's, whatever folder the link is in.
make_tree
ln -s ../../tovrinw/main_dialog.h "$tree/common/calc/ui.h"
expect_refused 'a symbolic link' 'common/calc/ui.h: a symbolic link'

cases=$((cases + 1))
if ! output=$(sh "$check" 2>&1); then fail 'the repository' "$output"; fi

echo "$cases cases, $failures failed"
[ "$failures" -eq 0 ]
