// For tests that a write never leaves the working folder through a link: a
// file in a temporary folder of its own, beside the working folder, and
// links to it put where a program writes.
#ifndef TOVRIN_TESTING_OUTSIDE_FILE_H_
#define TOVRIN_TESTING_OUTSIDE_FILE_H_

#include <filesystem>
#include <string>

class OutsideFile {
 public:
  OutsideFile();
  ~OutsideFile();
  OutsideFile(const OutsideFile&) = delete;
  OutsideFile& operator=(const OutsideFile&) = delete;

  // Puts at name (below the current folder) a link to the outside file.
  void LinkAt(const std::string& name) const;
  // Puts at name a link to a file beside the outside one that does not
  // exist, which a write through the link would create.
  void DanglingLinkAt(const std::string& name) const;
  // Whether the outside file holds what it held and nothing was created
  // beside it.
  bool Untouched() const;

 private:
  std::filesystem::path folder_;
};

// Whether name is a file of its own: not a link, nor a folder.
bool IsPlainFile(const std::string& name);

#endif  // TOVRIN_TESTING_OUTSIDE_FILE_H_
