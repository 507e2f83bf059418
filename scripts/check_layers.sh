#!/bin/sh
# Fails on an #include that runs up the layers. The layers and what each may
# include are read from the table in docs/architecture.md ("Layers"); a
# file may always include its own folder. Tests, test fixtures and
# benchmarks may also include testing/, platform/ (the headless desktop
# they drive, the window probe) and common/state/ (the one reset); no other
# file may include testing/, nor a file named as a test, fixture or
# benchmark, through which it would reach them. Files are read as the compiler reads them
# (continued lines, comments, "..." and <...> from the repository's root,
# files of any name that a source includes): see check_layers.awk.
#
# Usage: check_layers.sh [SOURCE_DIR]   (default: the repository)
set -eu
# Byte order for sort and bytes for awk, whatever the caller's locale.
LC_ALL=C
export LC_ALL
here=$(cd "$(dirname "$0")" && pwd)
cd "${1:-$here/..}"

{
  # The root's entries, the build folders among them: an include whose
  # path starts with one of their names is the project's.
  for entry in * .[!.]* ..?*; do
    if [ -e "$entry" ] || [ -L "$entry" ]; then echo "top $entry"; fi
  done
  # Every file and link below the root. Only the build folders the scripts
  # and the README make (build/ and build-sanitize/, as in .gitignore), the
  # demo folder and git's own files are left out, each by its exact name:
  # any other folder ("buildtools/" too) is the compiler's to read and so
  # the check's.
  find . \( -path ./.git -o -path ./build -o -path ./build-sanitize -o -path ./demo \) -prune \
    -o -type f -exec printf 'file %s\n' {} + -o -type l -exec printf 'link %s\n' {} + | sort
} | awk -f "$here/check_layers.awk"
