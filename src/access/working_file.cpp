// working_file.cpp — the import's working file and its lock.
#include "access/working_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>

#include "access/access_import.h"
#include "engine/database.h"
#include "engine/error.h"

namespace mantora::access {

namespace fs = std::filesystem;

namespace {

constexpr const char* kCompanions[] = {"", "-wal", "-shm", "-journal"};

}  // namespace

WorkingFile::WorkingFile(const std::string& target) : path_(target + kSuffix) {
  std::error_code ec;
  bool present = false;
  for (const char* suffix : kCompanions) present = present || fs::exists(path_ + suffix, ec);
  if (!present) return;
  if (!remove_unless_held())
    throw ImportError("another import into " + target + " is running (its working file " + path_ + " is in use)");
  left_over_ = true;
}

WorkingFile::~WorkingFile() {
  if (!published_) {
    if (fd_ >= 0) remove_files();
    else remove_unless_held();  // what a creation that failed half-way left
  }
  if (fd_ >= 0) ::close(fd_);
}

void WorkingFile::lock() {
  const int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw ImportError("the new file " + path_ + " cannot be opened to lock it");
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    throw ImportError("another import is writing " + path_ + " at the same time");
  }
  fd_ = fd;
}

void WorkingFile::publish(const std::string& target) {
  // SQLite writes its log back into the file when the last connection
  // closes; a log still there holds rows the file alone does not.
  std::error_code ec;
  if (fs::exists(path_ + "-wal", ec))
    throw ImportError("the new file " + path_ + " could not be finished: its log was not written back into it");
  try {
    engine::Database::publish(path_, target);
  } catch (const engine::EngineError& e) {
    throw ImportError(std::string("the new file cannot be given its name: ") + e.what());
  }
  published_ = true;
}

bool WorkingFile::remove_unless_held() const {
  const int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
  const bool held = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0;
  if (!held) remove_files();
  if (fd >= 0) ::close(fd);  // after the removal: the lock covers it
  return !held;
}

void WorkingFile::remove_files() const {
  std::error_code ignored;
  for (const char* suffix : kCompanions) fs::remove(path_ + suffix, ignored);
}

}  // namespace mantora::access
