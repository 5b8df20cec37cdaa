// working_file_test.cpp — the import's working file: the target's name only
// for a complete, closed file; a stopped import's leftovers removed, a file
// another import holds refused; nothing left when the import does not finish.
#include "access/working_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "access/access_files.h"
#include "access/access_import.h"
#include "engine/database.h"

namespace mantora::access {
namespace {

namespace fs = std::filesystem;
using testing::ScratchFolder;

std::string text_of(const std::string& path) {
  std::ifstream in(path);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Whether the working file or any of SQLite's files beside it is there.
bool any_working_file(const std::string& target) {
  for (const char* suffix : {"", "-wal", "-shm", "-journal"})
    if (fs::exists(target + WorkingFile::kSuffix + suffix)) return true;
  return false;
}

std::unique_ptr<engine::Database> table_of_rows(const std::string& path, int rows) {
  auto db = engine::Database::create(path, "");
  db->execute("CREATE TABLE T (A LONG)");
  for (int i = 0; i < rows; ++i) db->execute("INSERT INTO T (A) VALUES (?)", {jet::Value::long_(i)});
  return db;
}

TEST(WorkingFile, TheTargetsNameGoesOnlyToAClosedFileWhoseLogWasWrittenBack) {
  ScratchFolder folder;
  const std::string target = folder.path("nueva.mdb");
  WorkingFile file(target);
  EXPECT_EQ(file.path(), target + ".importando");
  EXPECT_FALSE(file.left_over());
  auto db = table_of_rows(file.path(), 50);
  file.lock();
  // Still open: its rows are in the log beside the working file.
  ASSERT_TRUE(fs::exists(file.path() + "-wal"));
  try {
    file.publish(target);
    FAIL() << "a file was named while its log held rows";
  } catch (const ImportError& e) {
    EXPECT_NE(std::string(e.what()).find("could not be finished"), std::string::npos) << e.what();
  }
  EXPECT_FALSE(fs::exists(target));
  db.reset();
  file.publish(target);
  EXPECT_FALSE(any_working_file(target));
  EXPECT_EQ(engine::Database::open(target, "")->query("SELECT COUNT(*) FROM T").rows[0][0].number(), 50);
}

TEST(WorkingFile, AStoppedImportsFilesAreRemovedAndOneAnotherImportHoldsIsRefused) {
  ScratchFolder folder;
  const std::string target = folder.path("nueva.mdb");
  std::ofstream(target + ".importando") << "half of a file";
  std::ofstream(target + ".importando-journal") << "its journal";
  {
    WorkingFile file(target);
    EXPECT_TRUE(file.left_over());
    EXPECT_FALSE(any_working_file(target));
  }

  std::ofstream(target + ".importando") << "being written";
  const int fd = ::open((target + ".importando").c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::flock(fd, LOCK_EX), 0);
  try {
    WorkingFile file(target);
    FAIL() << "a working file another import holds was taken";
  } catch (const ImportError& e) {
    EXPECT_NE(std::string(e.what()).find("another import into " + target + " is running"), std::string::npos)
        << e.what();
  }
  ::close(fd);
  EXPECT_EQ(text_of(target + ".importando"), "being written");
}

TEST(WorkingFile, AnImportThatDoesNotFinishLeavesNothingAndNeverReplacesATarget) {
  ScratchFolder folder;
  const std::string target = folder.path("nueva.mdb");
  {
    WorkingFile file(target);
    auto db = table_of_rows(file.path(), 5);
    file.lock();
  }  // the database closes first, then the working file goes
  EXPECT_FALSE(any_working_file(target));
  EXPECT_FALSE(fs::exists(target));

  // Another program took the target's name while the import ran.
  WorkingFile file(target);
  table_of_rows(file.path(), 5).reset();
  file.lock();
  std::ofstream(target) << "keep me";
  EXPECT_THROW(file.publish(target), ImportError);
  EXPECT_EQ(text_of(target), "keep me");
}

}  // namespace
}  // namespace mantora::access
