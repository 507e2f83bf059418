// A temporary working folder for one test: created empty, made the current
// directory, and removed again with everything in it.
#ifndef TOVRIN_TESTING_WORKING_FOLDER_H_
#define TOVRIN_TESTING_WORKING_FOLDER_H_

#include <filesystem>
#include <map>
#include <string>

class WorkingFolder {
 public:
  WorkingFolder();
  ~WorkingFolder();
  WorkingFolder(const WorkingFolder&) = delete;
  WorkingFolder& operator=(const WorkingFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

  // Writes a file below the folder (creating its folders) byte for byte.
  void Write(const std::string& name, const std::string& content) const;
  // A file's bytes; empty when it does not exist.
  std::string Read(const std::string& name) const;
  bool Exists(const std::string& name) const;
  // Every file below the folder by its name there, with its bytes: two
  // equal results say that nothing was written, made or removed between.
  std::map<std::string, std::string> Contents() const;
  // Copies the station's coefficient files into the folder.
  void CopyStationData() const;

 private:
  std::filesystem::path path_;
  std::filesystem::path previous_;
};

#endif  // TOVRIN_TESTING_WORKING_FOLDER_H_
