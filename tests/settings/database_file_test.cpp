// Names of the database file's backups: the format family from the file
// name in any letter case, the hour's stamp, and a free name that never
// replaces an earlier backup.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "engine/error.h"
#include "settings/database_file.h"

namespace mantora::settings {
namespace {

namespace fs = std::filesystem;

TEST(DatabaseFile, ExtensionFollowsTheNameInAnyCase) {
  EXPECT_EQ(database_extension("pos.accdb"), ".accdb");
  EXPECT_EQ(database_extension("POS.ACCDB"), ".accdb");
  EXPECT_EQ(database_extension("pos.AcCdB"), ".accdb");
  EXPECT_EQ(database_extension("pos.mdb"), ".mdb");
  EXPECT_EQ(database_extension("accdb.mdb"), ".mdb");
  EXPECT_EQ(database_extension("db"), ".mdb");
}

TEST(DatabaseFile, HourStampIsTenDigitsOnTheTwentyFourHourClock) {
  EXPECT_EQ(hour_stamp("20261207_152000"), "2026120715");
  EXPECT_EQ(hour_stamp("20260101_000959"), "2026010100");
}

TEST(DatabaseFile, AFreeNameNeverReplacesAnEarlierBackup) {
  fs::path dir = fs::temp_directory_path() / ("mantora-backup-names-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const std::string folder = dir.string() + "/";
  EXPECT_EQ(free_backup_path(folder, "2026120715", ".mdb"), folder + "2026120715.mdb");
  std::ofstream(folder + "2026120715.mdb") << "1";
  EXPECT_EQ(free_backup_path(folder, "2026120715", ".mdb"), folder + "2026120715_2.mdb");
  std::ofstream(folder + "2026120715_2.mdb") << "2";
  EXPECT_EQ(free_backup_path(folder, "2026120715", ".mdb"), folder + "2026120715_3.mdb");
  EXPECT_EQ(free_backup_path(folder, "2026120715", ".accdb"), folder + "2026120715.accdb");
  fs::remove_all(dir);
}

// The reason a backup failed is said in the technician's words; the folder
// case needs a user the permissions apply to (root writes anywhere).
TEST(DatabaseFile, ABackupFailureIsExplainedInTheTechniciansWords) {
  fs::path dir = fs::temp_directory_path() / ("mantora-backup-reason-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const std::string target = (dir / "2026120715.accdb").string();
  EXPECT_EQ(backup_failure_reason(target, engine::EngineError(engine::errc::kDiskFull, "database or disk is full")),
            "el disco está lleno");
  EXPECT_EQ(backup_failure_reason(target, engine::EngineError(3043, "disk I/O error")), "error 3043: disk I/O error");
  if (::geteuid() != 0) {
    fs::permissions(dir, fs::perms(0555));
    EXPECT_EQ(backup_failure_reason(target, engine::EngineError(3043, "unable to open database")),
              "no se puede escribir en la carpeta " + dir.string());
    fs::permissions(dir, fs::perms(0755));
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace mantora::settings
