// Names of the database file's backups: the format family from the file
// name in any letter case, the hour's stamp, and a free name that never
// replaces an earlier backup.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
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

// A file the system refused to write, by the system's error number, in the
// technician's words (the operation log's warning says it so).
TEST(DatabaseFile, AWriteFailureIsExplainedInTheTechniciansWordsByErrorNumber) {
  fs::path dir = fs::temp_directory_path() / ("mantora-write-reason-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const std::string existing = (dir / "mantora-log.jsonl").string();
  std::ofstream(existing) << "{}\n";
  const std::string absent = (dir / "nuevo.jsonl").string();
  const std::string nowhere = (dir / "falta" / "nuevo.jsonl").string();
  const struct {
    std::string path;
    int error;
    std::string reason;
  } cases[] = {
      {existing, ENOSPC, "el disco está lleno"},
      {existing, EDQUOT, "el disco está lleno"},
      {existing, EROFS, "el disco es de solo lectura"},
      {existing, EISDIR, "en su lugar hay una carpeta con ese nombre"},
      {existing, EIO, "error de lectura o escritura en el disco"},
      {existing, EACCES, "no se puede escribir en el archivo " + existing},
      {absent, EACCES, "no se puede escribir en la carpeta " + dir.string()},
      {absent, EPERM, "no se puede escribir en la carpeta " + dir.string()},
      {absent, ENOENT, "no se puede escribir en la carpeta " + dir.string()},
      {nowhere, ENOENT, "la carpeta " + (dir / "falta").string() + " no existe"},
      {existing, EMFILE, "error del sistema " + std::to_string(EMFILE) + ": " + std::strerror(EMFILE)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path + " " + std::strerror(c.error));
    EXPECT_EQ(write_failure_reason(c.path, c.error), c.reason);
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace mantora::settings
