// test_db.h — a scratch database in a temporary folder for engine tests.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/database.h"
#include "engine/error.h"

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

/// The error `f` fails with, or an error numbered 0 when it does not fail.
inline EngineError error_of(const std::function<void()>& f) {
  try {
    f();
  } catch (const EngineError& e) {
    return e;
  }
  return EngineError(0, "no error");
}

/// The number of the error `f` fails with, or 0.
inline int error_number(const std::function<void()>& f) { return error_of(f).number(); }

}  // namespace mantora::engine::testing
