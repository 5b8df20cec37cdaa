// Opening files, encryption, compaction and tables of another file.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

#include "engine/error.h"
#include "jet/convert.h"
#include "test_db.h"

namespace mantora::engine {
namespace {

using jet::Value;
using testing::TempDir;

// Returns exactly 16 bytes. buf starts zeroed, so a short or missing file gives trailing zero
// bytes rather than a shorter string.
std::string head16(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  char buf[16] = {};
  f.read(buf, 16);
  return std::string(buf, 16);
}

using testing::error_number;

TEST(Files, EncryptedFileNeedsItsPassword) {
  TempDir dir;
  std::string path = dir.file("pos.accdb");
  {
    auto db = Database::create(path, kDatabasePassword);
    db->execute("CREATE TABLE XX0100 (NOMBRE TEXT(50), DESCRIPCION TEXT(50))");
    db->execute("INSERT INTO XX0100 VALUES ('Clave', 'secreto')");
  }
  // The file made with a password must not begin with the standard SQLite header. The 16-byte
  // comparison includes the header's terminating zero byte.
  EXPECT_NE(head16(path), std::string("SQLite format 3\0", 16));
  // A missing password and a different password give the same error number.
  EXPECT_EQ(error_number([&] { Database::open(path, ""); }), errc::kWrongPassword);
  EXPECT_EQ(error_number([&] { Database::open(path, "otra"); }), errc::kWrongPassword);
  // A connection string with the password embedded opens the file as well as the two-argument open
  // does.
  auto db = Database::open_connection("Microsoft.ACE.OLEDB.12.0",
                                      "Data Source=" + path + ";JET OLEDB:Database Password=" + kDatabasePassword);
  EXPECT_EQ(jet::to_text(db->query("SELECT DESCRIPCION FROM XX0100").rows.at(0).at(0)), "secreto");
}

TEST(Files, PlainFileIsAnOrdinarySQLiteFile) {
  TempDir dir;
  std::string path = dir.file("pos.mdb");
  Database::create(path, "")->execute("CREATE TABLE t (a LONG)");
  // A file made with an empty password keeps the standard header and can be read as an ordinary
  // SQLite file.
  EXPECT_EQ(head16(path), std::string("SQLite format 3\0", 16));
  auto db = Database::open_connection("Microsoft.Jet.OLEDB.4.0", "Data Source=" + path);
  EXPECT_EQ(db->execute("INSERT INTO t VALUES (1)"), 1);
}

TEST(Files, OpeningFailuresNameThePath) {
  TempDir dir;
  std::string missing = dir.file("nada.mdb");
  std::string text = dir.file("texto.mdb");
  // The text is long enough to cover the 16-byte header, so the open fails on the content rather
  // than on a short file.
  std::ofstream(text) << "esto no es una base de datos, solo texto largo para llenar la cabecera\n";
  struct Case {
    std::string path;
    int number;
  };
  // A missing file and a file that is not a database give different numbers. Both messages must
  // contain the path.
  for (const Case& c : {Case{missing, errc::kCannotOpenFile}, Case{text, errc::kWrongPassword}}) {
    try {
      Database::open(c.path, "");
      ADD_FAILURE() << c.path;
    } catch (const EngineError& e) {
      EXPECT_EQ(e.number(), c.number);
      EXPECT_NE(std::string(e.what()).find(c.path), std::string::npos) << e.what();
    }
  }
  // A failed open must leave no empty file behind at the missing path.
  EXPECT_FALSE(std::filesystem::exists(missing)) << "opening must not create the file";
}

TEST(Files, CompactKeepsEncryptionAndRows) {
  TempDir dir;
  std::string path = dir.file("pos.accdb"), copy = dir.file("copia.accdb");
  {
    auto db = Database::create(path, kDatabasePassword);
    db->execute("CREATE TABLE t (a LONG)");
    for (int i = 0; i < 50; ++i) db->execute("INSERT INTO t VALUES (?)", {Value::long_(i)});
  }
  // Compaction writes a new file at copy and keeps the password, as the next two checks show.
  Database::compact(path, copy, kDatabasePassword);
  EXPECT_EQ(error_number([&] { Database::open(copy, ""); }), errc::kWrongPassword);
  EXPECT_EQ(jet::to_text(Database::open(copy, kDatabasePassword)->query("SELECT COUNT(*) FROM t").rows[0][0]), "50");
  // Compacting onto a target that already exists is refused with kTableExists, so the first copy
  // is not overwritten.
  EXPECT_EQ(error_number([&] { Database::compact(path, copy, kDatabasePassword); }), errc::kTableExists);
}

TEST(Files, CopyReplacesOnlyWhenAsked) {
  TempDir dir;
  std::string path = dir.file("pos.mdb"), copy = dir.file("copia.mdb");
  Database::create(path, "")->execute("CREATE TABLE t (a LONG)");
  Database::copy_file(path, copy, false);
  EXPECT_TRUE(Database::open(copy, "")->table("t"));
  // With replace false, an existing target fails with kCannotOpenFile. With true, at the next
  // line, it is overwritten.
  EXPECT_EQ(error_number([&] { Database::copy_file(path, copy, false); }), errc::kCannotOpenFile);
  Database::copy_file(path, copy, true);
  // A missing source fails even when replacement is allowed.
  EXPECT_EQ(error_number([&] { Database::copy_file(dir.file("nada.mdb"), copy, true); }), errc::kCannotOpenFile);
}

TEST(Files, TablesOfAnotherFileInOneStatement) {
  TempDir dir;
  std::string source = dir.file("origen.accdb");
  {
    auto src = Database::create(source, kDatabasePassword);
    src->execute("CREATE TABLE ZONAS (Codigo LONG, Nombre TEXT(50))");
    src->execute("INSERT INTO ZONAS VALUES (1, 'Terraza')");
    src->execute("INSERT INTO ZONAS VALUES (2, 'Salon')");
  }
  auto db = testing::make_db(dir);
  // The local table lists the columns in the reverse order of the source's, so matching by name is
  // visible. The source table was created as ZONAS, yet the statement names it zonas and still
  // reads both rows.
  db->execute("CREATE TABLE zonas (Nombre TEXT(50), Codigo LONG)");
  std::string sql =
      "INSERT INTO [zonas] SELECT * FROM [MS Access;PWD=Cl4v3S3gur4Bases!;DATABASE=" + source + "].[zonas] ";
  EXPECT_EQ(db->execute(sql), 2);
  // Columns are matched by name, not position.
  EXPECT_EQ(jet::to_text(db->query("SELECT Nombre FROM zonas WHERE Codigo = 2").rows.at(0).at(0)), "Salon");
  // The file is attached for the statement only: running it again attaches it again.
  EXPECT_EQ(db->execute(sql), 2);
  // A DATABASE path that does not exist gives kCannotOpenFile, the same number as a missing file
  // at open.
  std::string wrong =
      "INSERT INTO [zonas] SELECT * FROM [MS Access;PWD=x;DATABASE=" + dir.file("no.accdb") + "].[zonas] ";
  EXPECT_EQ(error_number([&] { db->execute(wrong); }), errc::kCannotOpenFile);
  // A wrong password is 3031 and names the file.
  std::string bad_password = "INSERT INTO [zonas] SELECT * FROM [MS Access;PWD=x;DATABASE=" + source + "].[zonas] ";
  // The statement names the right file with the wrong password. The error must be kWrongPassword
  // and carry the source path.
  try {
    db->execute(bad_password);
    ADD_FAILURE() << "a wrong password was accepted";
  } catch (const EngineError& e) {
    EXPECT_EQ(e.number(), errc::kWrongPassword) << e.what();
    EXPECT_NE(std::string(e.what()).find(source), std::string::npos) << e.what();
  }
  // The failed attach must not leave the connection unusable; the good statement again inserts
  // both rows.
  EXPECT_EQ(db->execute(sql), 2) << "the connection is still usable";
}

TEST(Files, StoredQueryIsInlinedWithItsParameter) {
  TempDir dir;
  auto db = testing::make_db(dir);
  db->execute("CREATE TABLE insumos (Codigo TEXT(20), Nombre TEXT(50), Costo DOUBLE)");
  db->execute("INSERT INTO insumos VALUES ('1', 'Harina', 2)");
  db->execute("INSERT INTO insumos VALUES ('2', 'Azucar', 3)");
  // The saved query takes one parameter, pNombre, and builds its LIKE pattern by appending '%' to
  // it.
  db->save_stored_query("SaldoInsumosUltimoCierre", {"pNombre"},
                        "SELECT CLNG(Codigo) AS CODIGO, Costo AS SALDO FROM insumos WHERE Nombre LIKE [pNombre] & '%'");
  // With '%' the pattern is '%%', and with '' it is '%', so both match both rows.
  EXPECT_EQ(db->query("SELECT * FROM SaldoInsumosUltimoCierre", {Value::string("%")}).rows.size(), 2u);
  EXPECT_EQ(db->query("SELECT * FROM SaldoInsumosUltimoCierre", {Value::string("")}).rows.size(), 2u);
  // 'az' becomes 'az%' and matches only 'Azucar', so LIKE here ignores case.
  EXPECT_EQ(db->query("SELECT CODIGO FROM SaldoInsumosUltimoCierre", {Value::string("az")}).rows.size(), 1u);
  // Querying the stored query without a value for pNombre fails with kTooFewParameters instead of
  // binding NULL.
  EXPECT_EQ(error_number([&] { db->query("SELECT * FROM SaldoInsumosUltimoCierre"); }), errc::kTooFewParameters);
}

}  // namespace
}  // namespace mantora::engine
