// working_file.h — the file an import writes, under a working name beside
// its target (TARGET.importando) until it is complete, so that a kill or a
// power cut never leaves a part of an import under the target's name.
//
// While an import writes its working file it holds an advisory lock (flock)
// on it. A working file nobody holds is what a stopped import left: the next
// import into the same target removes it and starts over; one that another
// import holds is refused. SQLite's own locks are of another kind (fcntl) and
// do not meet this one.
#pragma once

#include <string>

namespace mantora::access {

class WorkingFile {
 public:
  static constexpr const char* kSuffix = ".importando";

  /// Claims TARGET.importando: a stopped import's working file there (and
  /// SQLite's files beside it) is removed. Throws ImportError when another
  /// import holds it.
  explicit WorkingFile(const std::string& target);
  /// Unless published: removes the working file and SQLite's files beside
  /// it (when this import holds it, or nobody does). The database on it
  /// must be closed first.
  ~WorkingFile();
  WorkingFile(const WorkingFile&) = delete;
  WorkingFile& operator=(const WorkingFile&) = delete;

  const std::string& path() const { return path_; }
  /// Whether a stopped import's working file was removed.
  bool left_over() const { return left_over_; }

  /// Takes the lock once the database file exists. The descriptor stays open
  /// until this goes (closing it earlier would drop SQLite's own locks on the
  /// file). Throws ImportError when another import took it first.
  void lock();

  /// Gives the complete, closed file the target's name, never replacing a
  /// file that took it meanwhile. Throws ImportError when SQLite's log beside
  /// the file was not written back into it (the file alone would miss rows)
  /// or the name cannot be given.
  void publish(const std::string& target);

 private:
  /// Removes the working file and SQLite's files beside it unless another
  /// import holds it; returns whether it was free.
  bool remove_unless_held() const;
  void remove_files() const;

  std::string path_;
  int fd_ = -1;  // the lock, once taken
  bool left_over_ = false;
  bool published_ = false;
};

}  // namespace mantora::access
