// Snapshots of the open database: consistent (write-ahead log included),
// encrypted as the database, verified, never over an existing file.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <thread>

#include "engine/error.h"
#include "test_db.h"

namespace mantora::engine {
namespace {

using jet::Value;
using testing::TempDir;

using testing::error_of;

// An encrypted database left open with its last writes still in the log.
std::unique_ptr<Database> open_busy_database(const TempDir& dir) {
  auto db = Database::create(dir.file("pos.accdb"), kDatabasePassword);
  db->execute("CREATE TABLE congen (Id LONG, Concepto TEXT(50))");
  db->execute("CREATE INDEX porConcepto ON congen (Concepto)");  // checked with the JET collation
  db->execute("CREATE TABLE rvent (Id LONG)");
  db->begin();
  for (int i = 0; i < 500; ++i) db->execute("INSERT INTO congen VALUES (?, 'Ventas')", {Value::long_(i)});
  db->commit();
  return db;
}

TEST(Snapshot, CopyTakenRightAfterAWriteContainsIt) {
  TempDir dir;
  auto db = open_busy_database(dir);
  db->execute("INSERT INTO congen VALUES (9999, 'ultima')");
  ASSERT_GT(std::filesystem::file_size(db->path() + "-wal"), 0u) << "the write is still in the log";
  std::string copy = dir.file("copia.accdb");
  db->snapshot(copy);
  // The live database stays open and usable.
  EXPECT_EQ(db->execute("INSERT INTO rvent VALUES (1)"), 1);
  auto c = Database::open(copy, kDatabasePassword);
  EXPECT_EQ(c->query("SELECT COUNT(*) FROM congen").rows[0][0].as_int(), 501);
  EXPECT_EQ(c->query("SELECT COUNT(*) FROM congen WHERE Concepto = 'ultima'").rows[0][0].as_int(), 1);
  EXPECT_EQ(c->query("SELECT COUNT(*) FROM rvent").rows[0][0].as_int(), 0);
}

// The point of sale writing all the time (a row every millisecond) does not
// keep a copy from being taken: it is one moment of the database, whole.
TEST(Snapshot, TakenWhileAnotherProgramKeepsWriting) {
  TempDir dir;
  auto db = open_busy_database(dir);
  db->begin();
  for (int i = 0; i < 20000; ++i) db->execute("INSERT INTO rvent VALUES (?)", {Value::long_(i)});
  db->commit();
  std::atomic<bool> stop{false};
  std::atomic<int> written{0};
  std::thread pos([&] {
    auto other = Database::open(db->path(), kDatabasePassword);
    while (!stop) {
      other->execute("INSERT INTO congen VALUES (?, 'en vivo')", {Value::long_(written)});
      ++written;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  });
  std::vector<std::string> copies;
  for (int i = 0; i < 5; ++i) {
    copies.push_back(dir.file("copia" + std::to_string(i) + ".accdb"));
    EXPECT_NO_THROW(db->snapshot(copies.back())) << i;
  }
  stop = true;
  pos.join();
  EXPECT_GT(written, 0);
  for (const std::string& copy : copies) {
    auto c = Database::open(copy, kDatabasePassword);
    EXPECT_EQ(c->query("SELECT COUNT(*) FROM rvent").rows[0][0].as_int(), 20000);
    // The live rows in the copy are the first n written, none missing between.
    const auto live = c->query("SELECT COUNT(*), MAX(Id) FROM congen WHERE Concepto = 'en vivo'").rows[0];
    if (live[0].as_int() > 0) {
      EXPECT_EQ(live[1].as_int() + 1, live[0].as_int());
    }
  }
}

TEST(Snapshot, EncryptedCopyNeedsThePassword) {
  TempDir dir;
  auto db = open_busy_database(dir);
  std::string copy = dir.file("copia.accdb");
  db->snapshot(copy);
  std::ifstream f(copy, std::ios::binary);
  char head[16] = {};
  f.read(head, 16);
  EXPECT_NE(std::string(head, 16), std::string("SQLite format 3\0", 16));
  EXPECT_EQ(error_of([&] { Database::open(copy, ""); }).number(), errc::kWrongPassword);
  EXPECT_EQ(error_of([&] { Database::open(copy, "otra"); }).number(), errc::kWrongPassword);
  EXPECT_NO_THROW(db->verify_snapshot(copy));
}

TEST(Snapshot, PlainDatabaseGivesAPlainCopy) {
  TempDir dir;
  auto db = testing::make_db(dir);
  db->execute("CREATE TABLE t (a LONG)");
  db->execute("INSERT INTO t VALUES (1)");
  db->snapshot(dir.file("copia.mdb"));
  EXPECT_EQ(Database::open(dir.file("copia.mdb"), "")->query("SELECT a FROM t").rows.at(0).at(0).as_int(), 1);
}

TEST(Snapshot, ExistingTargetIsRefusedAndKept) {
  TempDir dir;
  auto db = open_busy_database(dir);
  std::string target = dir.file("ya.accdb");
  std::ofstream(target) << "otro archivo";
  EngineError e = error_of([&] { db->snapshot(target); });
  EXPECT_EQ(e.number(), errc::kTableExists);
  EXPECT_NE(std::string(e.what()).find(target), std::string::npos) << e.what();
  EXPECT_EQ(std::filesystem::file_size(target), 12u);
}

TEST(Snapshot, RefusedInsideAStep) {
  TempDir dir;
  auto db = open_busy_database(dir);
  db->begin();
  db->execute("DELETE FROM congen");
  EXPECT_NE(error_of([&] { db->snapshot(dir.file("copia.accdb")); }).number(), 0);
  EXPECT_FALSE(std::filesystem::exists(dir.file("copia.accdb")));
  db->rollback();
}

TEST(Snapshot, DamagedOrDifferentCopyFailsVerification) {
  TempDir dir;
  auto db = open_busy_database(dir);
  std::string copy = dir.file("copia.accdb");
  db->snapshot(copy);
  ASSERT_NO_THROW(db->verify_snapshot(copy));

  // The database moved on: the copy no longer matches it, and says where.
  db->execute("INSERT INTO rvent VALUES (1)");
  EngineError moved = error_of([&] { db->verify_snapshot(copy); });
  EXPECT_EQ(moved.number(), errc::kCopyNotSound);
  EXPECT_NE(std::string(moved.what()).find("rvent"), std::string::npos) << moved.what();
  db->execute("DELETE FROM rvent");

  // Pages overwritten in the middle of the file.
  {
    std::fstream f(copy, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(4096 + 100);
    std::string junk(3000, '\x5a');
    f.write(junk.data(), static_cast<std::streamsize>(junk.size()));
  }
  EngineError damaged = error_of([&] { db->verify_snapshot(copy); });
  EXPECT_EQ(damaged.number(), errc::kCopyNotSound) << damaged.what();
  EXPECT_NE(std::string(damaged.what()).find(copy), std::string::npos) << damaged.what();

  // A file cut short.
  std::filesystem::resize_file(copy, 4096);
  EXPECT_EQ(error_of([&] { db->verify_snapshot(copy); }).number(), errc::kCopyNotSound);
  EXPECT_EQ(error_of([&] { db->verify_snapshot(dir.file("nada.accdb")); }).number(), errc::kCopyNotSound);
}

}  // namespace
}  // namespace mantora::engine
