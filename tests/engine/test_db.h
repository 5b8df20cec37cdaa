// test_db.h — a scratch database in a temporary folder for engine tests.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/database.h"

namespace mantora::engine::testing {

/// A temporary folder removed with everything in it when the object dies.
class TempDir {
 public:
  TempDir() {
    char tmpl[] = "/tmp/mantora-test-XXXXXX";
    path_ = mkdtemp(tmpl);
  }
  ~TempDir() { std::filesystem::remove_all(path_); }
  std::string file(const std::string& name) const { return (std::filesystem::path(path_) / name).string(); }

 private:
  std::string path_;
};

/// A new plain database file in `dir` with the given schema statements run.
inline std::unique_ptr<Database> make_db(const TempDir& dir, const std::string& name = "t.mdb",
                                         const std::string& password = "") {
  return Database::create(dir.file(name), password);
}

}  // namespace mantora::engine::testing
