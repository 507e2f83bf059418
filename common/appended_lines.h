// Files of lines that only ever grow: the user log, the beam history, a
// run file's rows, summary blocks and comments, the positioner log, the
// calculation trace. A full disk or a kill may cut the last line of such a
// file; the next append must then not continue that line, or a whole,
// confirmed line would be read as the rest of the cut one. The cut line
// itself stays: cutting the file back could remove a line that another
// program wrote. Only a block that one program alone appends (a run's
// summary block) is cut back out when it did not reach the file whole.
#ifndef TOVRIN_COMMON_APPENDED_LINES_H_
#define TOVRIN_COMMON_APPENDED_LINES_H_

#include <cstdint>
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

// The size of name before a block is appended to it, to cut the block back
// out with CutBackTo; 0 when there is no such file.
std::uintmax_t SizeBeforeAppend(const std::string& name);

// Cuts name back to bytes, its size before a block that did not reach it
// whole (a full disk), so that no reader takes what the disk took of the
// block for a whole one. Only for a file that nothing else appends to while
// the block is written: whatever follows bytes goes. The caller closes its
// stream first, or the bytes still buffered would follow the cut. A link at
// name is not followed, and a file no longer than bytes is left as it is
// (never padded). False when name is no file or could not be cut back.
bool CutBackTo(const std::string& name, std::uintmax_t bytes);

#endif  // TOVRIN_COMMON_APPENDED_LINES_H_
