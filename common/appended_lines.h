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

// Opens name for appending, creating it when missing (its folder is not
// created). When the file's last byte is not a line end ('\n'), a line end
// is written first, so that what the caller writes starts a line of its
// own; an empty or missing file, or one that ends with its line end, gets
// nothing before it. A link at name is not followed: the stream then comes
// back failed, as for a file that cannot be opened, so that an append
// never reaches a file outside the working folder. The caller writes and
// closes the stream with CloseWrittenFile, which also tells whether that
// line end reached the disk.
std::ofstream OpenForAppendingLines(const std::string& name);

#endif  // TOVRIN_COMMON_APPENDED_LINES_H_
