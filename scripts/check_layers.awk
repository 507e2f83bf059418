# The layer check proper (run by check_layers.sh, in the repository's root).
#
# Input, one entry a line: "top NAME" for every entry of the repository's
# root, "file ./PATH" for every regular file and "link ./PATH" for every
# symbolic link below it, outside the build folders, .git and demo/.
#
# The compiler reads every file a translation unit includes, whatever its
# name, so the check starts from every file with a C or C++ name (the
# sources and headers CMake compiles or anyone includes by convention) and
# also reads every project file that one of them includes: a ".txt" or a
# file without a suffix named by an #include is checked like a header.
# Other files (documents, scripts, data) are never read by the compiler
# unless included, and are not read here either, so their folders need no
# row in the table.

BEGIN {
  split("c cc cp cpp cxx c++ cppm ccm cxxm c++m ixx mpp m mm i ii " \
        "h hh hp hpp hxx h++ inc ipp tpp tcc txx def", names, " ")
  for (i in names) sourceSuffix[names[i]] = 1
  space = "[ \t\f\v]"
  directive = "^" space "*(#|%:)" space "*(include_next|include|import)"
  angleName = directive space "*<[^>]*$"
  # Tests, their fixtures and benchmarks, which may include testing/ and
  # platform/: no other file may include one, or it would reach those
  # through it.
  testName = "(_test\\.cc|_test_fixture\\.h|_benchmark\\.cc)$"
}

$1 == "top" { topEntry[substr($0, 5)] = 1; next }
$1 == "file" { path = substr($0, 8); isFile[path] = 1; CheckIfSource(path); next }
$1 == "link" { path = substr($0, 8); isLink[path] = 1; CheckIfSource(path); next }

function CheckIfSource(path,    suffix) {
  suffix = path
  sub(/.*\//, "", suffix)
  if (sub(/.*\./, "", suffix) && (tolower(suffix) in sourceSuffix)) Queue(path)
}

# Every file is read once, in the order found; Scan queues what it includes.
function Queue(path) {
  if (path in queued) return
  queued[path] = 1
  queue[++queueLength] = path
}

function FolderOf(path,    folder) {
  folder = path
  if (!sub(/\/[^\/]*$/, "", folder)) folder = "."
  return folder
}

function Fail(message) {
  print message
  failed = 1
}

# The table: a fenced block after the line that names check_layers.sh.
function ReadTable(    line, marked, inTable, sides, layers, below, n, m, i, j) {
  while ((getline line < "docs/architecture.md") > 0) {
    if (line ~ /scripts\/check_layers\.sh/) marked = 1
    else if (marked && line ~ /^```/) { inTable = !inTable; if (!inTable) marked = 0 }
    else if (inTable && split(line, sides, ":") == 2) {
      n = split(sides[1], layers, " ")
      m = split(sides[2], below, " ")
      for (i = 1; i <= n; ++i) {
        known[layers[i]] = 1; ++rows
        for (j = 1; j <= m; ++j) allowed[layers[i], below[j]] = 1
      }
    }
  }
  close("docs/architecture.md")
  return rows
}

END {
  if (!ReadTable()) { print "no layer table in docs/architecture.md"; exit 1 }
  for (n = 1; n <= queueLength; ++n) Scan(queue[n])
  exit failed
}

# Reads one file as the preprocessor sees it and checks each #include.
function Scan(file,    folder, isTest, k) {
  folder = FolderOf(file)
  if (!(folder in known))
    Fail(file ": the folder " folder " has no row in the layer table of docs/architecture.md")
  if (file in isLink) {
    # A link's content belongs to whatever folder it points into.
    Fail(file ": a symbolic link: the layer check cannot tell which folder its content belongs to")
    return
  }
  isTest = file ~ testName || folder == "testing"
  if (!Splice(file)) { Fail(file ": cannot be read"); return }
  StripComments()
  for (k = 1; k <= codeLines; ++k) CheckDirective(file, folder, isTest, code[k], codeLine[k])
}

# A backslash at a line's end (GCC also takes one followed by blanks)
# joins the next line to it before anything else is read, so
# "#include \" + newline + "\"x.h\"" or "# \" + newline + "include" are one
# directive. Fills logical[1..logicalLines], each with the number of the
# physical line it starts on. A CR before the line end is dropped, and so
# is a UTF-8 byte order mark at the file's start, as GCC drops it.
function Splice(file,    line, status, continued, text, start, physical) {
  logicalLines = 0
  while ((status = (getline line < ("./" file))) > 0) {
    if (++physical == 1) sub(/^\357\273\277/, "", line)
    sub(/\r$/, "", line)
    if (continued) text = text line
    else { text = line; start = physical }
    continued = match(text, "\\\\" space "*$")
    if (continued) { text = substr(text, 1, RSTART - 1); continue }
    logical[++logicalLines] = text; logicalLine[logicalLines] = start
  }
  close("./" file)
  if (continued) { logical[++logicalLines] = text; logicalLine[logicalLines] = start }
  return status == 0
}

# Takes comments out as the compiler does, each becoming one blank: a
# directive may follow "/* ... */" on its line, and a comment that spans
# lines ends no line, so what follows its end belongs to the line it began
# on. A raw string literal that spans lines does the same (its content is
# dropped: a line inside it is no directive). Quoted and character
# literals stay as they are, so a "/*" or "//" within one starts nothing
# and an #include keeps its file name. Fills code[1..codeLines] and
# codeLine[] from logical[].
function StripComments(    k, s, out, state, rawEnd, c, before, i, closer) {
  codeLines = 0
  state = ""
  for (k = 1; k <= logicalLines; ++k) {
    s = logical[k]
    if (state == "") { out = ""; codeLine[codeLines + 1] = logicalLine[k] }
    while (s != "") {
      if (state == "comment") {
        if (!(i = index(s, "*/"))) break
        s = substr(s, i + 2); state = ""
        continue
      }
      if (state == "raw") {
        if (!(i = index(s, rawEnd))) break
        s = substr(s, i + length(rawEnd)); state = ""; out = out "\"\""
        continue
      }
      if (!match(s, /["'\/]/)) { out = out s; break }
      c = substr(s, RSTART, 1); before = substr(s, 1, RSTART - 1); s = substr(s, RSTART + 1)
      out = out before
      if (c == "/" && out ~ angleName) {
        out = out c  # "//" within <...> is part of the file's name
      } else if (c == "/") {
        if (substr(s, 1, 1) == "/") { out = out " "; break }
        if (substr(s, 1, 1) == "*") { out = out " "; s = substr(s, 2); state = "comment" }
        else out = out c
      } else if (c == "\"" && before ~ /(^|[^A-Za-z0-9_])(u8|u|U|L)?R$/ && (i = index(s, "("))) {
        rawEnd = ")" substr(s, 1, i - 1) "\""
        s = substr(s, i + 1); state = "raw"
      } else if (c == "'" && match(before, /[A-Za-z0-9_.]*$/) && substr(before, RSTART) ~ /^\.?[0-9]/) {
        out = out c  # a digit separator (1'000), no character literal
      } else {
        # A literal up to its closing quote (one after a backslash does
        # not close it), or to the line's end.
        closer = c == "\"" ? "[\\\\\"]" : "[\\\\']"
        out = out c
        while (match(s, closer) && substr(s, RSTART, 1) == "\\") {
          out = out substr(s, 1, RSTART + 1); s = substr(s, RSTART + 2)
        }
        if (RSTART) { out = out substr(s, 1, RSTART); s = substr(s, RSTART + 1) }
        else { out = out s; s = "" }
      }
    }
    if (state == "") code[++codeLines] = out
  }
  if (state != "") code[++codeLines] = out
}

# A directive line starts with "#" or its digraph "%:", and GCC also takes
# #include_next and the old #import. The file is named as "..." (looked for
# beside the including file first, then from the repository's root, which
# every library has as an include folder) or <...> (from the root first,
# then the system's folders); a path whose first part names an entry of
# the repository's root is the project's, anything else the system's.
function CheckDirective(file, folder, isTest, line, lineNumber,
                        rest, quoted, end, path, beside, target, to, where) {
  if (!match(line, directive)) return
  rest = substr(line, RSTART + RLENGTH)
  sub("^" space "*", "", rest)
  where = file ":" lineNumber ": "
  quoted = substr(rest, 1, 1) == "\""
  end = index(substr(rest, 2), quoted ? "\"" : ">")
  if (!(quoted || substr(rest, 1, 1) == "<") || !end || end == 1) {
    Fail(where "#include " rest ": name the file as \"...\" or <...>; the layer check cannot follow a macro")
    return
  }
  path = Normalize(substr(rest, 2, end - 1))
  if (path == "") {
    Fail(where "includes " substr(rest, 1, end + 1) ": name the file from the repository's root, without \"..\"")
    return
  }
  beside = folder == "." ? path : folder "/" path
  if (quoted && ((beside in isFile) || (beside in isLink))) target = beside
  else if (FirstPart(path) in topEntry) target = path
  else return  # a system header
  if ((target in isFile) || (target in isLink)) Queue(target)
  if (!isTest && target ~ testName) {
    Fail(where "includes " target ": a test's file is for tests and benchmarks only")
    return
  }
  to = FolderOf(target)
  if (to == folder || (folder, to) in allowed) return
  if (isTest && (to == "testing" || to == "common/state" || to ~ /^platform(\/|$)/)) return
  if (to == "testing")
    Fail(where "includes " target ": testing/ is for tests and benchmarks only")
  else
    Fail(where "includes " target ": " folder " may not include " to " (docs/architecture.md, Layers)")
}

# The path without "." and empty parts; "" for one from "/" or with "..",
# whose folder depends on where it is looked for.
function Normalize(path,    parts, n, i, out) {
  if (path ~ /^\//) return ""
  n = split(path, parts, "/")
  out = ""
  for (i = 1; i <= n; ++i) {
    if (parts[i] == ".." ) return ""
    if (parts[i] != "" && parts[i] != ".") out = out (out == "" ? "" : "/") parts[i]
  }
  return out
}

function FirstPart(path) {
  sub(/\/.*/, "", path)
  return path
}
