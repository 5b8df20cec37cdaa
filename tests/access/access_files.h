// access_files.h — the genuine Access test files (nwind.mdb, Jet 3;
// DateTestDatabase.mdb, Jet 4) and what mdb-export prints for them.
//
// The folder comes from the CMake cache variable MANTORA_ACCESS_DATA; a
// clone without it skips the tests that need the files.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace mantora::access::testing {

/// Path of a test file, or "" when the folder or file is absent.
std::string access_file(const std::string& name);

/// One field of mdb-export's CSV: its text and whether it was quoted (an
/// unquoted empty field is Null).
struct CsvField {
  std::string text;
  bool quoted = false;
};

/// Runs mdb-export on a table (binary values in hexadecimal, dates as
/// "yyyy-mm-dd HH:MM:SS") and returns its rows under the header row.
/// Fails the test when mdb-export cannot run.
std::vector<std::vector<CsvField>> mdb_export(const std::string& file, const std::string& table);

/// A scratch folder removed at the end of the test.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  std::string path(const std::string& name) const { return (folder_ / name).string(); }

 private:
  std::filesystem::path folder_;
};

}  // namespace mantora::access::testing
