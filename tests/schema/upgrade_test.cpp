// The general upgrade (cmdActualizarDb) and the four small upgrades, run
// from the console on demo databases: an older-shape database reaches the
// current shape in one press with no failure; a second press meets only the
// refusals of what already exists and leaves the data as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

#include "engine/catalog/types.h"
#include "posdb/schema.h"
#include "schema/schema_console.h"
#include "schema/schema_upgrade.h"
#include "support/column_types.h"

namespace mantora::schema {
namespace {

using engine::testing::CorpusEntry;
using testing::corpus_sequence;

using test_support::upper;

// The engine's name of a column type as the reference schema writes it.
std::string type_name(const std::string& type) { return test_support::ddl_type(type).access_name(); }

std::vector<std::string> texts(const std::vector<CorpusEntry>& entries) {
  std::vector<std::string> out;
  for (const CorpusEntry& e : entries) out.push_back(e.sql);
  return out;
}

TEST(UpgradeScript, IsTheScriptWithTheCustomerCopyAfterDocumentoAndTheHistoryColumnsAfterReferido) {
  std::vector<std::string> expected;
  std::string customer_copy;
  for (const CorpusEntry& e : corpus_sequence("upgrade.general")) {
    if (e.key.rfind("upgrade.general.step20.", 0) == 0) {
      customer_copy = e.sql;
      continue;
    }
    expected.push_back(e.sql);
    if (e.key.rfind("upgrade.general.step35.", 0) == 0) expected.push_back(customer_copy);
    if (e.key.rfind("upgrade.general.step39.", 0) == 0) {
      expected.push_back("ALTER TABLE ComandaHistorica ADD COLUMN `Documento` VARCHAR(50) ");
      expected.push_back("ALTER TABLE ComandaHistorica ADD COLUMN `Referido` VARCHAR(50) ");
    }
  }
  ASSERT_FALSE(customer_copy.empty());
  EXPECT_EQ(SchemaUpgrade::general_script(), expected);
  EXPECT_EQ(SchemaUpgrade::general_script().size(), 172u);
  EXPECT_EQ(SchemaUpgrade::area_category_statements(), texts(corpus_sequence("breakdown.area_category")));
  EXPECT_EQ(SchemaUpgrade::create_ratings_table(), corpus_sequence("upgrade.ratings").at(1).sql);
}

class GeneralUpgrade : public testing::SchemaConsole {
 protected:
  void SetUp() override {
    posdb::FixtureOptions o;
    o.shape = posdb::Shape::Old;
    o.demo_days = 14;
    o.invoices_per_day = 15;
    f = std::make_unique<posdb::Fixture>(o);
    start_on(*f);
  }
  // Figures that a re-run must not change.
  std::map<std::string, double> data_figures() {
    std::map<std::string, double> out;
    for (const char* sql :
         {"SELECT COUNT(*) FROM congen", "SELECT SUM(Valor) FROM congen", "SELECT COUNT(*) FROM comandas",
          "SELECT SUM(Cantidad) FROM comandas", "SELECT COUNT(*) FROM comandas WHERE Documento IS NOT NULL",
          "SELECT COUNT(*) FROM rvent", "SELECT SUM(Valor) FROM rvent", "SELECT COUNT(*) FROM terceros",
          "SELECT COUNT(*) FROM reservas WHERE Documento IS NOT NULL", "SELECT COUNT(*) FROM insumos",
          "SELECT COUNT(*) FROM ComandaHistorica", "SELECT COUNT(*) FROM comunicaciones"})
      out[sql] = f->scalar(sql).number();
    return out;
  }
  std::unique_ptr<posdb::Fixture> f;
};

TEST_F(GeneralUpgrade, OnePressBringsAnOlderDatabaseToTheCurrentShapeWithNoFailure) {
  w->click("cmdActualizarDb");
  EXPECT_EQ(failures(), std::vector<std::string>{});
  ASSERT_FALSE(ui.lines().empty());
  EXPECT_EQ(ui.lines().back(), "[Mantora] Actualización Finalizada");
  EXPECT_EQ(w->state("cmdActualizarDb").caption, "Actualizar campos de la base de datos");
  // One progress step per statement: the two preliminary ones and the script.
  const std::vector<std::string>& progress = ui.progress_lines();
  EXPECT_NE(std::find(progress.begin(), progress.end(), "173/174 174/174"), progress.end());
  EXPECT_NE(std::find(progress.begin(), progress.end(), "174/174"), progress.end());

  // Every table and column of the current shape, with its type; no other table.
  engine::Database& db = f->db();
  std::set<std::string> expected_tables;
  for (const posdb::TableDef& def : posdb::tables(posdb::Shape::Current)) {
    SCOPED_TRACE(def.name);
    expected_tables.insert(upper(def.name));
    auto t = db.table(def.name);
    ASSERT_TRUE(t) << "missing after the upgrade";
    std::map<std::string, std::string> have, want;
    for (const engine::ColumnDescription& c : t->columns) have[upper(c.name)] = c.type.access_name();
    for (const posdb::ColumnDef& c : def.columns) want[upper(c.name)] = type_name(c.type);
    EXPECT_EQ(have, want);
  }
  for (const std::string& name : db.table_names()) {
    if (upper(name) != "MSYSQUERIES") {
      EXPECT_EQ(expected_tables.count(upper(name)), 1u) << name;
    }
  }

  // The order history has the two columns its upload sends.
  auto history = db.table("ComandaHistorica");
  ASSERT_TRUE(history);
  std::set<std::string> history_columns;
  for (const engine::ColumnDescription& c : history->columns) history_columns.insert(upper(c.name));
  EXPECT_EQ(history_columns.count("DOCUMENTO"), 1u);
  EXPECT_EQ(history_columns.count("REFERIDO"), 1u);

  // The customer copy ran once the column existed: every order line of a
  // customer carries the customer's document.
  EXPECT_GT(f->scalar("SELECT COUNT(*) FROM Comandas AS c INNER JOIN Terceros AS t ON CSTR(t.IdTercero) = c.Tercero")
                .number(),
            0);
  EXPECT_EQ(f->scalar("SELECT COUNT(*) FROM Comandas AS c INNER JOIN Terceros AS t ON CSTR(t.IdTercero) = c.Tercero "
                      "WHERE c.Documento IS NULL OR c.Documento <> t.IdDocumento")
                .number(),
            0);
}

TEST_F(GeneralUpgrade, ASecondPressMeetsOnlyTheRefusalsOfWhatExistsAndKeepsTheData) {
  w->click("cmdActualizarDb");
  ASSERT_EQ(failures(), std::vector<std::string>{});
  const std::map<std::string, double> before = data_figures();
  const double grants = f->scalar("SELECT COUNT(*) FROM funciones").number();
  f->close();
  ui.clear();

  w->click("cmdActualizarDb");
  // The statements that fail on a current database: each named with its
  // error, one line each on the terminal, then the closing message.
  size_t expected = 2;  // the two ComandaHistorica columns
  for (const char* sequence : {"modules.enable_column", "breakdown.area_category", "upgrade.general"})
    for (const CorpusEntry& e : corpus_sequence(sequence))
      if (e.fails_when_current == "yes") ++expected;
  std::vector<std::string> failed = failures();
  EXPECT_EQ(failed.size(), expected);
  for (const std::string& line : failed) EXPECT_EQ(line.rfind("[Mantora] Error ", 0), 0u) << line;
  EXPECT_EQ(ui.lines().back(), "[Mantora] Actualización Finalizada");
  EXPECT_EQ(data_figures(), before);
  // The four grants are inserted again, as every re-run does.
  EXPECT_EQ(f->scalar("SELECT COUNT(*) FROM funciones").number(), grants + 4);
}

class SmallUpgrades : public testing::SchemaConsole {
 protected:
  void SetUp() override {
    posdb::FixtureOptions o;
    o.demo_days = 3;
    o.invoices_per_day = 5;
    f = std::make_unique<posdb::Fixture>(o);
    start_on(*f);
  }
  std::unique_ptr<posdb::Fixture> f;
};

TEST_F(SmallUpgrades, HardwareGroupsAreReadBeforeTheOldOnesGoAndANullCategoryIsSentAsEmptyText) {
  f->db().execute("INSERT INTO XX0100 (NOMBRE, DESCRIPCION) VALUES ('Inventario9', 'VIEJA')");
  f->db().execute("UPDATE productos SET Categoria = Null WHERE CodigoAB = (SELECT MIN(CodigoAB) FROM productos)");
  const double categories =
      f->scalar("SELECT COUNT(*) FROM (SELECT Categoria FROM productos GROUP BY Categoria)").number();
  f->close();
  w->click("Command18");
  // marfil did not exist: its DROP is the one failure.
  ASSERT_EQ(failures().size(), 1u);
  EXPECT_NE(failures()[0].find("marfil"), std::string::npos) << failures()[0];
  EXPECT_EQ(ui.lines().back(), "[Mantora] Proceso terminado");
  EXPECT_EQ(f->scalar("SELECT COUNT(*) FROM XX0100 WHERE NOMBRE LIKE 'Inventario%'").number(), categories);
  EXPECT_EQ(f->scalar("SELECT COUNT(*) FROM XX0100 WHERE DESCRIPCION = 'VIEJA'").number(), 0);
  // The null category sorts first: Inventario1 with an empty description,
  // and the next category still has its own number.
  EXPECT_EQ(f->scalar("SELECT DESCRIPCION FROM XX0100 WHERE NOMBRE = 'Inventario1'").as_string(), "");
  EXPECT_EQ(f->scalar("SELECT DESCRIPCION FROM XX0100 WHERE NOMBRE = 'Inventario2'").as_string(),
            f->scalar("SELECT MIN(Categoria) FROM productos").as_string());
  EXPECT_TRUE(f->db().table("marfil"));
}

TEST_F(SmallUpgrades, HardwareUpgradeWithAFailingReadChangesNothing) {
  f->db().execute("INSERT INTO XX0100 (NOMBRE, DESCRIPCION) VALUES ('Inventario1', 'VIEJA')");
  f->db().execute("ALTER TABLE productos DROP COLUMN Categoria");
  f->db().execute("CREATE TABLE marfil (Codigo VARCHAR(20))");
  f->db().execute("INSERT INTO marfil (Codigo) VALUES ('M1')");
  f->close();
  w->click("Command18");
  EXPECT_EQ(f->scalar("SELECT COUNT(*) FROM XX0100 WHERE DESCRIPCION = 'VIEJA'").number(), 1);
  EXPECT_EQ(f->scalar("SELECT COUNT(*) FROM marfil").number(), 1);
  for (const std::string& l : ui.lines()) EXPECT_EQ(l.find("Proceso terminado"), std::string::npos) << l;
}

TEST_F(SmallUpgrades, RatingsClothingAndRetailRunTheirStatementsAndCloseWithTheirMessages) {
  ui.answers.push_back(true);
  w->click("cmdCalificacion");
  EXPECT_EQ(ui.lines().back(), "[Mantora] Proceso terminado");
  EXPECT_TRUE(f->db().table("calificacion"));
  f->close();
  ui.clear();
  ui.answers.push_back(false);
  w->click("cmdCalificacion");  // no: nothing runs
  EXPECT_EQ(ui.lines().size(), 1u);

  f->db().execute("INSERT INTO cxpg (IdEmpleado) VALUES (0)");
  f->close();
  ui.clear();
  w->click("Command21");
  EXPECT_EQ(failures(), std::vector<std::string>{});
  EXPECT_EQ(ui.lines().back(), "[Mantora] Proceso completo");
  EXPECT_EQ(f->scalar("SELECT COUNT(*) FROM cxpg WHERE IdEmpleado = 0").number(), 0);
  auto congen = f->db().table("ConGen");
  ASSERT_TRUE(congen);
  bool entregado = false;
  for (const auto& c : congen->columns) entregado = entregado || upper(c.name) == "ENTREGADO";
  EXPECT_TRUE(entregado);
  f->close();
  ui.clear();
  w->click("Command22");
  EXPECT_EQ(failures(), std::vector<std::string>{});
  EXPECT_EQ(ui.lines().back(), "[Mantora] Actualizacion finalizada");
}

}  // namespace
}  // namespace mantora::schema
