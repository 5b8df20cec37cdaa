// Opening the database beside another program that holds its lock: the
// opening waits for it (up to the busy timeout) instead of failing at once
// with "locked" on its first read.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "data/dao_general.h"
#include "sqlite3.h"
#include "../engine/test_db.h"
#include "ui/scripted_ui.h"

namespace mantora::data {
namespace {

TEST(Opening, WaitsForAnotherProgramsLock) {
  engine::testing::TempDir dir;
  const std::string path = dir.file("pos.mdb");
  engine::Database::create(path, "")->execute("CREATE TABLE XX0100 (NOMBRE TEXT(50))");

  // Another program keeps the file to itself (exclusive locking mode) for a
  // moment: nobody can even read the schema meanwhile.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; COMMIT;", nullptr, nullptr, nullptr),
            SQLITE_OK);
  std::thread release([other] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    sqlite3_close(other);
  });

  ui::ScriptedUi ui;
  DAO_General dao(ui, [] { return std::string("pos.mdb"); });
  const auto start = std::chrono::steady_clock::now();
  EXPECT_NO_THROW(dao.AbrirConexion(path));
  release.join();
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(250));  // it waited
  EXPECT_EQ(dao.ContadorFilas("XX0100"), 0);
}

}  // namespace
}  // namespace mantora::data
