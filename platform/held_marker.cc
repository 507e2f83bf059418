#include "platform/held_marker.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace platform {

namespace {

// Opens the marker, made anew when nothing of its name exists; created
// tells which. -1 when it cannot be opened, with errno set.
int OpenMarker(const std::string& path, bool& created) {
  created = true;
  int fd = open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd >= 0 || errno != EEXIST) return fd;
  created = false;
  // O_NONBLOCK: a fifo of the marker's name must not stall the open.
  return open(path.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
}

// Whether path still names the file open as fd: its holder removes the
// name before it lets the lock go, and a lock on a file without the name
// holds nothing.
bool StillNamed(const std::string& path, const struct stat& opened) {
  struct stat named;
  return lstat(path.c_str(), &named) == 0 && named.st_dev == opened.st_dev &&
         named.st_ino == opened.st_ino;
}

}  // namespace

HeldMarker::~HeldMarker() { Release(); }

HeldMarker::Take HeldMarker::Hold(const std::string& path) {
  Release();
  for (;;) {
    bool created = false;
    int fd = OpenMarker(path, created);
    if (fd < 0) {
      if (!created && errno == ENOENT) continue;  // removed between the two opens
      return Take::kFailed;
    }
    struct stat opened;
    if (fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
      close(fd);
      return Take::kFailed;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
      int error = errno;
      close(fd);
      return error == EWOULDBLOCK ? Take::kHeldElsewhere : Take::kFailed;
    }
    if (!StillNamed(path, opened)) {
      close(fd);
      continue;
    }
    fd_ = fd;
    path_ = path;
    return created ? Take::kCreated : Take::kTakenOver;
  }
}

std::string HeldMarker::Read(size_t most) const {
  std::string content(most, '\0');
  size_t done = 0;
  while (done < most) {
    ssize_t got = pread(fd_, content.data() + done, most - done, static_cast<off_t>(done));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return "";
    if (got == 0) break;
    done += static_cast<size_t>(got);
  }
  content.resize(done);
  return content;
}

bool HeldMarker::Write(const std::string& content) {
  if (fd_ < 0 || ftruncate(fd_, 0) != 0) return false;
  for (size_t done = 0; done < content.size();) {
    ssize_t put =
        pwrite(fd_, content.data() + done, content.size() - done, static_cast<off_t>(done));
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;
    done += static_cast<size_t>(put);
  }
  return true;
}

bool HeldMarker::Remove() {
  if (fd_ < 0) return true;
  if (unlink(path_.c_str()) != 0) return false;
  Release();
  return true;
}

void HeldMarker::Release() {
  if (fd_ < 0) return;
  close(fd_);
  fd_ = -1;
}

}  // namespace platform
