// Compaction in place and copy of the database file: the backup of the
// hour, the connection opened again, the refusals (another program holds
// the file, a stale copy file, the database as its own copy), a failure at
// each step that leaves the database whole at its path, and a cancelled
// dialog that copies nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "console/console_fixture.h"
#include "console/inicio.h"
#include "jet/convert.h"
#include "jet/dates.h"
#include "settings/database_file.h"
#include "ui/scripted_ui.h"

namespace mantora::console {
namespace {

namespace fs = std::filesystem;

constexpr const char* kDone =
    "[Compactación de la Base de Datos] La compactación de la Base de Datos ha finalizado con exito";
constexpr const char* kFailed =
    "[Compactación de la Base de Datos] La compactación de la Base de Datos no se realizó: ";

class Files : public testing::ConsoleHome {
 protected:
  void TearDown() override { settings::compaction_fault = nullptr; }
  // A database `name` with 300 order lines, the window started on it at
  // 7 December 2026, 15:20.
  void open(const std::string& name) {
    db_path = make_database(name);
    password = name.ends_with(".accdb") ? engine::kDatabasePassword : "";
    {
      auto db = engine::Database::open(db_path, password);
      db->begin();
      for (int i = 0; i < 300; ++i)
        db->execute("INSERT INTO COMANDAS (NombreProducto, Valor) VALUES ('Linea', ?)", {jet::Value::long_(i)});
      db->commit();
    }
    write_acceso(db_path);
    ui.inputs.push_back("0514");
    StartupOptions options{home(), [] { return testing::at(14, 5); }, {}};
    options.now = jet::date_serial(2026, 12, 7) + (15 * 60 + 20) / 1440.0;
    w = std::make_unique<Inicio>(ui, options);
    ASSERT_EQ(w->start(), StartResult::Started);
    ui.clear();
  }
  std::string lines_in(const std::string& path) {
    auto db = engine::Database::open(path, password);
    return jet::to_text(db->query("SELECT COUNT(*) FROM COMANDAS").rows[0][0]);
  }
  // The database files in the home folder (no write-ahead companions).
  std::vector<std::string> files() {
    std::vector<std::string> names;
    for (const std::string& n : home_listing())
      if (n != "acceso" && n != "mantora-log.jsonl" && !n.ends_with("-wal") && !n.ends_with("-shm")) names.push_back(n);
    return names;
  }
  // The console's connection works: it reads and writes.
  void works() {
    ASSERT_TRUE(w->dao().connected());
    EXPECT_EQ(w->dao().comando("UPDATE COMANDAS SET Valor = Valor WHERE NombreProducto = 'Linea'"), 300);
    EXPECT_EQ(w->dao().RutaBaseDatos(), db_path);
  }

  std::string db_path, password;
  ui::ScriptedUi ui;
  std::unique_ptr<Inicio> w;
};

TEST_F(Files, CompactionKeepsTheHoursBackupAndReopens) {
  for (const char* name : {"pos.mdb", "pos.accdb"}) {
    SCOPED_TRACE(name);
    open(name);
    const std::string ext = std::string(name).ends_with("accdb") ? ".accdb" : ".mdb";
    w->click("cmdCompactarBd");
    EXPECT_EQ(ui.lines(), std::vector<std::string>{kDone});
    EXPECT_EQ(files(), (std::vector<std::string>{"2026120715" + ext, name}));
    EXPECT_EQ(lines_in(file("2026120715" + ext)), "301");
    EXPECT_EQ(lines_in(db_path), "301");
    EXPECT_EQ(w->state("cmdCompactarBd").caption, "Compartar base de datos");
    works();
    // Another operation of the same run works on the compacted file.
    ui.answers.push_back(true);
    w->click("BtnClearComandas");
    EXPECT_EQ(lines_in(db_path), "1");  // the control row
    EXPECT_EQ(lines_in(file("2026120715" + ext)), "301");
    w.reset();
    fs::remove_all(home());
    fs::create_directories(home());
  }
}

TEST_F(Files, ASecondCompactionInTheHourTakesAFreeName) {
  open("pos.accdb");
  w->click("cmdCompactarBd");
  w->dao().comando("DELETE FROM COMANDAS WHERE Valor < 100 AND NombreProducto = 'Linea'");
  w->click("cmdCompactarBd");
  EXPECT_EQ(ui.lines(), (std::vector<std::string>{kDone, kDone}));
  EXPECT_EQ(files(), (std::vector<std::string>{"2026120715.accdb", "2026120715_2.accdb", "pos.accdb"}));
  EXPECT_EQ(lines_in(file("2026120715.accdb")), "301");
  EXPECT_EQ(lines_in(file("2026120715_2.accdb")), "201");
  EXPECT_EQ(lines_in(db_path), "201");
}

TEST_F(Files, CompactionRefusesAFileHeld) {
  open("pos.mdb");
  {
    auto other = engine::Database::open(db_path, "");  // the point of sale has it open
    other->query("SELECT COUNT(*) FROM COMANDAS");
    w->click("cmdCompactarBd");
    ASSERT_EQ(ui.lines().size(), 1u);
    EXPECT_EQ(ui.lines()[0].find(kFailed), 0u);
    EXPECT_NE(ui.lines()[0].find("abierta en otro programa"), std::string::npos) << ui.lines()[0];
    EXPECT_EQ(files(), std::vector<std::string>{"pos.mdb"});
    works();
  }
}

// A "copia" left by an interrupted compaction (or the technician's own) is
// left alone: the compaction writes the next free name and completes.
TEST_F(Files, CompactionLeavesAStaleCopyAloneAndCompletes) {
  open("pos.mdb");
  std::ofstream(file("copia.mdb")) << "the technician's own file";
  w->click("cmdCompactarBd");
  EXPECT_EQ(ui.lines(), std::vector<std::string>{kDone});
  std::ifstream kept(file("copia.mdb"));
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "the technician's own file");
  EXPECT_EQ(files(), (std::vector<std::string>{"2026120715.mdb", "copia.mdb", "pos.mdb"}));
  EXPECT_EQ(lines_in(db_path), "301");
  works();
}

TEST_F(Files, AFailureAtAnyStepLeavesTheDatabaseWholeAtItsPath) {
  open("pos.accdb");
  for (const char* failing : {"copia", "respaldo", "reemplazo", "reapertura"}) {
    SCOPED_TRACE(failing);
    ui.clear();
    settings::compaction_fault = [&](const std::string& step) {
      if (step == failing) throw std::runtime_error("disco lleno");
    };
    w->click("cmdCompactarBd");
    settings::compaction_fault = nullptr;
    ASSERT_EQ(ui.lines().size(), 1u);
    EXPECT_EQ(ui.lines()[0].find(kFailed), 0u) << ui.lines()[0];
    EXPECT_EQ(lines_in(db_path), "301");
    if (std::string(failing) != "reapertura") {
      EXPECT_EQ(files(), std::vector<std::string>{"pos.accdb"});  // nothing left behind
      works();
    } else {
      w->dao().AbrirConexion(db_path);
      fs::remove(file("2026120715.accdb"));
    }
  }
}

TEST_F(Files, AProgramThatOpensTheFileMeanwhileStopsTheReplacement) {
  open("pos.mdb");
  std::unique_ptr<engine::Database> point_of_sale;
  settings::compaction_fault = [&](const std::string& step) {
    if (step == "reemplazo") point_of_sale = engine::Database::open(db_path, "");
  };
  w->click("cmdCompactarBd");
  ASSERT_EQ(ui.lines().size(), 1u);
  EXPECT_NE(ui.lines()[0].find("otro programa abrió la base de datos"), std::string::npos) << ui.lines()[0];
  point_of_sale->execute("INSERT INTO COMANDAS (NombreProducto) VALUES ('Nueva')");  // written to the live file
  EXPECT_EQ(lines_in(db_path), "302");
  EXPECT_EQ(files(), std::vector<std::string>{"pos.mdb"});
  works();
}

TEST_F(Files, CopyCancelledOntoItselfAndOverAnExistingFile) {
  open("pos.accdb");
  w->click("Command3");  // cancelled: no file given
  EXPECT_EQ(ui.lines(), std::vector<std::string>{"[Escriba el nombre del archivo de texto] file -> (cancelled)"});
  EXPECT_EQ(files(), std::vector<std::string>{"pos.accdb"});
  works();

  ui.clear();
  ui.files.push_back(db_path);
  w->click("Command3");
  ASSERT_EQ(ui.lines().size(), 2u);
  EXPECT_EQ(ui.lines()[1].rfind("[Copia de la Base de Datos] No se puede copiar la base de datos sobre sí misma", 0),
            0u);
  EXPECT_EQ(lines_in(db_path), "301");
  works();

  ui.clear();
  std::ofstream(file("copia de hoy.mdb")) << "old";
  ui.files.push_back(file("copia de hoy.mdb"));
  w->click("Command3");
  EXPECT_EQ(ui.lines().size(), 1u);  // the dialog; no message closes a copy
  EXPECT_EQ(lines_in(file("copia de hoy.mdb")), "301");
  EXPECT_EQ(files(), (std::vector<std::string>{"copia de hoy.mdb", "pos.accdb"}));

  ui.clear();
  fs::create_directory(file("carpeta"));  // a target that cannot be replaced
  ui.files.push_back(file("carpeta"));
  w->click("Command3");
  ASSERT_EQ(ui.lines().size(), 2u);
  EXPECT_EQ(ui.lines()[1].rfind("[Copia de la Base de Datos] La base de datos no se copió en", 0), 0u);
  EXPECT_TRUE(fs::is_directory(file("carpeta")));
  EXPECT_TRUE(fs::is_empty(file("carpeta")));
  EXPECT_EQ(files(), (std::vector<std::string>{"carpeta", "copia de hoy.mdb", "pos.accdb"}));
  works();
}

}  // namespace
}  // namespace mantora::console
