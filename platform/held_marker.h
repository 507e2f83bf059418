// A marker file that tells work in progress from work that ended without
// cleaning up: the program that makes or takes the marker holds a lock on
// it, and the system lets the lock go when that program ends, however it
// ends (a kill included). A marker nobody holds was left behind.
#ifndef TOVRIN_PLATFORM_HELD_MARKER_H_
#define TOVRIN_PLATFORM_HELD_MARKER_H_

#include <cstddef>
#include <string>

namespace platform {

class HeldMarker {
 public:
  enum class Take {
    kCreated,        // nothing of that name was there; the new file is empty
    kTakenOver,      // a file that nothing held; its content is kept
    kHeldElsewhere,  // another program (or another open of it) holds it
    kFailed,         // a link, a folder, or a file that cannot be made or opened
  };

  HeldMarker() = default;
  HeldMarker(const HeldMarker&) = delete;
  HeldMarker& operator=(const HeldMarker&) = delete;
  // Lets the marker go; the file stays.
  ~HeldMarker();

  // Creates the file at path exclusively, or holds the one there when
  // nothing holds it. Never follows a link. Only kCreated and kTakenOver
  // leave the marker held.
  Take Hold(const std::string& path);
  bool Held() const { return fd_ >= 0; }
  // The held file's first most bytes (all of a shorter file); empty when
  // it cannot be read. Only what is asked for is read, however large the
  // file.
  std::string Read(size_t most) const;
  // Replaces the held file's content in place, where the lock is; false
  // when it could not be written whole.
  bool Write(const std::string& content);
  // Removes the file while still holding it, then lets it go, so that no
  // other program can take the file over between the two. False when the
  // file could not be removed (a folder the program may not change): it
  // stays held then, for its holder to rewrite before letting it go.
  bool Remove();
  // Lets the marker go; the file stays.
  void Release();

 private:
  std::string path_;
  int fd_ = -1;
};

}  // namespace platform

#endif  // TOVRIN_PLATFORM_HELD_MARKER_H_
