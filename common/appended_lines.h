// Files of lines that only ever grow: the user log, the beam history, a
// run file's rows, summary blocks and comments, the positioner log, the
// calculation trace. A full disk or a kill may cut the last line of such a
// file; the next append must then not continue that line, or a whole,
// confirmed line would be read as the rest of the cut one. The cut line
// itself stays: cutting the file back could remove a line that another
// program wrote.
#ifndef TOVRIN_COMMON_APPENDED_LINES_H_
#define TOVRIN_COMMON_APPENDED_LINES_H_

#include <fstream>
#include <string>
#include <string_view>

// Opens name for appending, creating it when missing (its folder is not
// created), and writes firstText so that it starts a line of its own: a
// line end goes first only when the file's last byte is not one and
// firstText does not begin with one. A text that begins with its own line
// end (a heading or block set off by an empty line) so keeps its exact
// bytes whatever the file ends with; an empty firstText stands for what
// the caller writes next. A link at name is not followed: the stream then
// comes back failed and unopened, as for a file that cannot be opened, so
// that an append never reaches a file outside the working folder. The
// caller writes the rest and closes the stream with CloseWrittenFile,
// which also tells whether what was written here reached the disk.
std::ofstream OpenForAppendingLines(const std::string& name, std::string_view firstText = {});

#endif  // TOVRIN_COMMON_APPENDED_LINES_H_
