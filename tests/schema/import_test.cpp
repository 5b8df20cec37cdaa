// The import from another database file (CommandBDOrigen): every listed
// table takes the source's rows after a verified backup; a source that does
// not fit is refused before anything is written (no backup either); a table
// whose copy still fails keeps its rows and is named.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "schema/database_import.h"
#include "schema/schema_upgrade.h"
#include "schema/schema_console.h"

namespace mantora::schema {
namespace {

namespace fs = std::filesystem;

TEST(ImportBackupName, DayMonthYearTimeAndTheMinutesAgainWithTheOpenFilesExtension) {
  EXPECT_EQ(DatabaseImport::backup_path("/d/", "/d/pos.mdb", "20230315_120734"),
            "/d/Copia de seguridad 1503202312073407.mdb");
  EXPECT_EQ(DatabaseImport::backup_path("/d/", "/d/pos.accdb", "20230315_120734"),
            "/d/Copia de seguridad 1503202312073407.accdb");
}

class Import : public testing::SchemaConsole {
 protected:
  void SetUp() override {
    posdb::FixtureOptions o;
    o.accdb = true;
    o.demo_days = 2;
    o.invoices_per_day = 4;
    here = std::make_unique<posdb::Fixture>(o);
    o.demo_days = 4;
    o.seed = 7;
    source = std::make_unique<posdb::Fixture>(o);
    source->close();
    start_on(*here);
    before = counts(here->db());
    here->close();
  }
  std::map<std::string, double> counts(engine::Database& db) {
    std::map<std::string, double> out;
    for (const std::string& t : DatabaseImport::tables())
      out[t] = db.query("SELECT COUNT(*) FROM [" + t + "]").rows.at(0).at(0).number();
    return out;
  }
  std::map<std::string, double> counts_here() {
    auto n = counts(here->db());
    here->close();
    return n;
  }
  // Backups in the database's folder.
  std::vector<std::string> backups() {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(here->folder()))
      if (e.path().filename().string().rfind("Copia de seguridad ", 0) == 0) out.push_back(e.path().string());
    return out;
  }
  void press(const std::string& file) {
    ui.clear();
    ui.files.push_back(file);
    ui.answers.push_back(true);
    w->click("CommandBDOrigen");
  }

  std::unique_ptr<posdb::Fixture> here, source;
  std::map<std::string, double> before;
};

TEST_F(Import, EveryListedTableTakesTheSourcesRowsAfterABackupWithTheOldRows) {
  press(source->path());
  EXPECT_EQ(failures(), std::vector<std::string>{});
  EXPECT_EQ(ui.lines().back(), "[Mantora] Datos completamente registrados");
  EXPECT_EQ(w->state("TextBdOrigen").text, source->path());
  EXPECT_EQ(w->state("CommandBDOrigen").caption, "Base de datos Origen");
  const std::map<std::string, double> after = counts_here();
  const std::map<std::string, double> expected =
      counts(*engine::Database::open(source->path(), engine::kDatabasePassword));
  EXPECT_EQ(after, expected);
  EXPECT_NE(after.at("CONGEN"), before.at("CONGEN"));
  // Row by row, not only by count: the ledger's values are the source's.
  EXPECT_EQ(here->scalar("SELECT SUM(Valor) FROM congen").number(),
            engine::Database::open(source->path(), engine::kDatabasePassword)
                ->query("SELECT SUM(Valor) FROM congen")
                .rows[0][0]
                .number());
  here->close();
  ASSERT_EQ(backups().size(), 1u);
  EXPECT_EQ(backups()[0], here->folder() + "/Copia de seguridad 1503202312000000.accdb");
  EXPECT_EQ(counts(*engine::Database::open(backups()[0], engine::kDatabasePassword)), before);
}

TEST_F(Import, ASourceThatDoesNotFitIsRefusedBeforeAnythingIsWritten) {
  // The same file under another spelling, and through a link.
  const std::string dotted = here->folder() + "/./" + fs::path(here->path()).filename().string();
  const std::string link = dir.file("enlace.accdb");
  fs::create_symlink(here->path(), link);
  // An older-shape database.
  posdb::FixtureOptions old;
  old.shape = posdb::Shape::Old;
  old.accdb = true;
  old.demo_days = 1;
  old.invoices_per_day = 2;
  posdb::Fixture older(old);
  older.close();
  // A file that is not a database, one with another password, a path with ']'.
  const std::string text = dir.file("notas.accdb");
  std::ofstream(text) << "no soy una base de datos\n";
  const std::string other_password = dir.file("otra.accdb");
  engine::Database::create(other_password, "otra clave")->execute("CREATE TABLE CONGEN (Id LONG)");
  fs::create_directory(dir.file("a]b"));
  const std::string bracket = dir.file("a]b") + "/pos.accdb";
  fs::copy_file(source->path(), bracket);

  const std::pair<std::string, std::string> cases[] = {
      {dotted, "es la base de datos actual"},
      {link, "es la base de datos actual"},
      {older.path(), "no tiene la tabla Promociones"},
      {text, "No se puede abrir"},
      {other_password, "No se puede abrir"},
      {bracket, "no puede contener"},
      {dir.file("no_existe.accdb"), "No se encuentra"},
  };
  for (const auto& [path, why] : cases) {
    SCOPED_TRACE(path);
    press(path);
    ASSERT_FALSE(ui.lines().empty());
    EXPECT_NE(ui.lines().back().find(why), std::string::npos) << ui.lines().back();
    EXPECT_NE(ui.lines().back().find("No se copió nada"), std::string::npos);
    EXPECT_EQ(failures(), std::vector<std::string>{});
    EXPECT_EQ(counts_here(), before);
    EXPECT_EQ(backups(), std::vector<std::string>{});
  }
}

TEST_F(Import, ATableWhoseCopyFailsKeepsItsRowsAndIsNamed) {
  {
    auto db = engine::Database::open(source->path(), engine::kDatabasePassword);
    db->execute("ALTER TABLE zonas ALTER COLUMN Zona VARCHAR(255)");
    db->execute("INSERT INTO zonas (Zona) VALUES ('" + std::string(120, 'z') + "')");
  }
  press(source->path());
  ASSERT_EQ(failures().size(), 1u);
  EXPECT_NE(ui.lines().back().find("No se copiaron las tablas zonas"), std::string::npos) << ui.lines().back();
  const std::map<std::string, double> after = counts_here();
  EXPECT_EQ(after.at("zonas"), before.at("zonas"));
  EXPECT_NE(after.at("CONGEN"), before.at("CONGEN"));  // the other tables were copied
}

TEST_F(Import, AnUpgradedOlderDatabaseIsImportedColumnByName) {
  // The shop's old file, upgraded: its added columns are at the end of its
  // tables, not where a current file has them.
  posdb::FixtureOptions old;
  old.shape = posdb::Shape::Old;
  old.accdb = true;
  old.demo_days = 3;
  old.invoices_per_day = 4;
  posdb::Fixture upgraded(old);
  std::vector<std::string> statements = {"ALTER TABLE Funciones ADD COLUMN Activa YESNO "};
  for (const std::string& sql : SchemaUpgrade::area_category_statements()) statements.push_back(sql);
  for (const std::string& sql : SchemaUpgrade::general_script()) statements.push_back(sql);
  for (const std::string& sql : statements) upgraded.db().execute(sql);
  const std::string comandas =
      "SELECT SUM(Valor), SUM(Cantidad), MIN(NombreProducto), MAX(Mesero), COUNT(Tercero) "
      "FROM Comandas";
  const auto expected = upgraded.db().query(comandas).rows.at(0);
  upgraded.close();

  press(upgraded.path());
  EXPECT_EQ(failures(), std::vector<std::string>{});
  EXPECT_EQ(ui.lines().back(), "[Mantora] Datos completamente registrados");
  const auto got = here->db().query(comandas).rows.at(0);
  ASSERT_EQ(got.size(), expected.size());
  for (size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i].as_string(), expected[i].as_string()) << i;
  EXPECT_GT(got[0].number(), 0);
}

// A backup name already taken (an interrupted import of the same second) is
// left alone: the backup takes the next free name and the import completes.
TEST_F(Import, ABackupNameTakenIsLeftAloneAndTheNextFreeOneIsUsed) {
  const std::string taken = here->folder() + "/Copia de seguridad 1503202312000000.accdb";
  std::ofstream(taken) << "otra copia\n";
  press(source->path());
  EXPECT_EQ(ui.lines().back(), "[Mantora] Datos completamente registrados");
  std::vector<std::string> made = backups();
  std::sort(made.begin(), made.end());
  EXPECT_EQ(made, (std::vector<std::string>{taken, here->folder() + "/Copia de seguridad 1503202312000000_2.accdb"}));
  std::ifstream in(taken);
  std::string line;
  std::getline(in, line);
  EXPECT_EQ(line, "otra copia");
}

TEST_F(Import, CancellingTheDialogOrAnsweringNoChangesNothing) {
  ui.clear();
  w->click("CommandBDOrigen");  // no file queued: the dialog is cancelled
  EXPECT_EQ(w->state("TextBdOrigen").text, "Seleccione una base de datos origen");
  ui.files.push_back(source->path());
  ui.answers.push_back(false);
  w->click("CommandBDOrigen");
  EXPECT_EQ(w->state("TextBdOrigen").text, source->path());
  EXPECT_EQ(counts_here(), before);
  EXPECT_EQ(backups(), std::vector<std::string>{});
}

}  // namespace
}  // namespace mantora::schema
