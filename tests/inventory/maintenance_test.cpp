// The maintenance of the movements: reset ("Reiniciar MovInv"), compaction
// ("Actualizar MovInv"), purchase costs ("poner costos en movInv") and the
// side-dish correction ("Corregir Acompañamientos").
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "inventory_console.h"
#include "jet/dates.h"
#include "support/fixture.h"

namespace mantora::inventory {
namespace {

using posdb::Fixture;

// Builds a date Value from a year, month and day through the date serial.
jet::Value day(int y, int m, int d) { return jet::Value::date(jet::date_serial(y, m, d)); }

// Inserts one movinv row. Nombre and Detalle are always the same, and the cost and the user have
// defaults.
void movement(Fixture& f, const char* codigo, const char* concepto, jet::Value fecha, double cantidad, double costo = 0,
              const char* usuario = "Ana") {
  f.insert("movinv", {{"Codigo", codigo},
                      {"Concepto", concepto},
                      {"Fecha", fecha},
                      {"Cantidad", cantidad},
                      {"Costo", costo},
                      {"Usuario", usuario},
                      {"Nombre", "X"},
                      {"Detalle", "d"}});
}

// A purchase line of the summary: `valor` for `cantidad` units of `codigo` on `fecha`.
void purchase(Fixture& f, const char* codigo, jet::Value fecha, double valor, jet::Value cantidad) {
  // Purchase lines are rvent rows with Concepto "Compras y Gastos". The tests derive a unit cost
  // as Valor over Cantidad.
  f.insert("rvent", {{"Codigo", codigo},
                     {"Concepto", "Compras y Gastos"},
                     {"Fecha", fecha},
                     {"Valor", valor},
                     {"Cantidad", cantidad}});
}

// Each test fills f, then starts the console on it with start_on. num reads a single number back
// from the fixture.
class Maintenance : public testing::InventoryConsole {
 protected:
  double num(const std::string& sql) { return f.scalar(sql).number(); }
  Fixture f;
};

TEST_F(Maintenance, ResetClearsMovementsAndLastCounts) {
  movement(f, "1", "Compra", day(2024, 3, 1), 5);
  movement(f, "1", "Compra", day(2024, 3, 2), 5);
  f.insert("insumos", {{"Codigo", "1"}, {"CANTKAL", 4.0}, {"UInvC", 3.0}, {"UInvF", day(2024, 3, 1)}});
  start_on(f);
  // The queued answer is consumed by the confirmation that the click asks for. False leaves both
  // movements untouched.
  ui.answers.push_back(false);
  w->click("cmdReinicialMovInv");
  EXPECT_EQ(num("SELECT COUNT(*) FROM movinv"), 2);
  ui.answers.push_back(true);
  w->click("cmdReinicialMovInv");
  EXPECT_EQ(ui.lines().back(), "[Confirmacion] Los Registros han sido reiniciados");
  // A confirmed reset leaves one movinv row, zeroes CANTKAL and UInvC, and sets UInvF to a fixed
  // start date.
  EXPECT_EQ(num("SELECT COUNT(*) FROM movinv"), 1);
  EXPECT_EQ(num("SELECT CANTKAL + UInvC FROM insumos"), 0);
  EXPECT_EQ(f.scalar("SELECT UInvF FROM insumos").number(), jet::date_serial(2001, 1, 1));
}

// Rows with the same item, concept and day are merged by summing: Cantidad 2 + 3 = 5 and Costo 10
// + 15 = 25. The other day's row and the undated row stay on their own, so four rows become three.
// movinv2 receives a copy of the four original rows, and rMovInv is removed when the run finishes.
TEST_F(Maintenance, CompactionMergesSameItemKindDayAndKeepsUndatedRows) {
  movement(f, "1", "Producto Vendido", day(2024, 3, 1), 2, 10);
  movement(f, "1", "Producto Vendido", day(2024, 3, 1), 3, 15);
  movement(f, "1", "Producto Vendido", day(2024, 3, 2), 1, 5);
  movement(f, "1", "Producto Vendido", jet::Value::null(), 7, 1);
  start_on(f);
  w->click("cmdActualizaMovInv");
  EXPECT_EQ(ui.lines(), std::vector<std::string>{"[Mantora] Actualización Finalizada"});
  EXPECT_EQ(w->state("cmdActualizaMovInv").caption, "Actualizar MovInv");
  EXPECT_EQ(num("SELECT COUNT(*) FROM movinv"), 3);
  EXPECT_EQ(num("SELECT Cantidad FROM movinv WHERE Fecha = #2024/03/01#"), 5);
  EXPECT_EQ(num("SELECT Costo FROM movinv WHERE Fecha = #2024/03/01#"), 25);
  EXPECT_EQ(num("SELECT Cantidad FROM movinv WHERE Fecha IS NULL"), 7);
  // A row that was not merged still has its Detalle set to its concept.
  EXPECT_EQ(f.scalar("SELECT Detalle FROM movinv WHERE Fecha = #2024/03/02#").as_string(), "Producto Vendido");
  EXPECT_EQ(num("SELECT COUNT(*) FROM movinv2"), 4);
  EXPECT_FALSE(f.db().table("rMovInv").has_value());
  EXPECT_TRUE(f.db().table("MovInvHoy").has_value());
  // A second run appends to the copy and merges nothing more.
  ui.clear();
  // A second run copies the three current rows, so movinv2 holds 4 + 3 = 7. The totals are
  // unchanged: 5 + 1 + 7 = 13.
  w->click("cmdActualizaMovInv");
  EXPECT_EQ(ui.lines(), std::vector<std::string>{"[Mantora] Actualización Finalizada"});
  EXPECT_EQ(num("SELECT COUNT(*) FROM movinv2"), 7);
  EXPECT_EQ(num("SELECT SUM(Cantidad) FROM movinv"), 13);
}

// A leftover rMovInv stops the run before anything happens. There is one message naming it, and
// neither movinv nor movinv2 is touched.
TEST_F(Maintenance, CompactionStopsOnALeftoverWorkTable) {
  movement(f, "1", "Compra", day(2024, 3, 1), 2);
  movement(f, "1", "Compra", day(2024, 3, 5), 3);
  f.db().execute("SELECT * INTO rMovInv FROM MovInv WHERE Fecha = #2024/03/01#");
  start_on(f);
  w->click("cmdActualizaMovInv");
  ASSERT_EQ(ui.lines().size(), 1u);
  EXPECT_NE(ui.lines()[0].find("rMovInv"), std::string::npos);
  EXPECT_EQ(num("SELECT COUNT(*) FROM movinv"), 2);
  EXPECT_EQ(num("SELECT COUNT(*) FROM movinv2"), 0);
}

// MovInv2 is replaced by a table of another shape, so copying into it fails after the merge. No
// completion message is shown, and movinv still has both rows totalling 5.
TEST_F(Maintenance, CompactionThatFailsHalfwayLosesNothing) {
  movement(f, "1", "Compra", day(2024, 3, 1), 2);
  movement(f, "1", "Compra", day(2024, 3, 1), 3);
  // A copy table of another shape: the copy fails after the merge ran.
  f.db().execute("DROP TABLE MovInv2");
  f.db().execute("CREATE TABLE MovInv2 (ID LONG, Otro TEXT(5))");
  start_on(f);
  w->click("cmdActualizaMovInv");
  ASSERT_FALSE(ui.lines().empty());
  EXPECT_NE(ui.lines().back().find("falló"), std::string::npos);
  for (const std::string& l : ui.lines()) EXPECT_EQ(l.find("Finalizada"), std::string::npos);
  EXPECT_EQ(num("SELECT COUNT(*) FROM movinv"), 2);
  EXPECT_EQ(num("SELECT SUM(Cantidad) FROM movinv"), 5);
  EXPECT_FALSE(f.db().table("rMovInv").has_value());
}

// 400 rows spread over 50 items and 20 days. The size limit is the file's current size divided
// into 4096-byte pages, plus two.
TEST_F(Maintenance, CompactionOnAFullDiskLosesNothing) {
  for (int i = 0; i < 400; ++i)
    movement(f, std::to_string(i % 50).c_str(), "Producto Vendido", day(2024, 3, 1 + i % 20), 1, 2,
             ("usuario " + std::to_string(i)).c_str());
  const std::string file = f.path();
  start_on(f);
  const int64_t pages = static_cast<int64_t>(std::filesystem::file_size(file) / 4096);
  w->dao().database().limit_size(pages + 2);  // the merge needs more room than that
  w->click("cmdActualizaMovInv");
  ASSERT_FALSE(ui.lines().empty());
  for (const std::string& l : ui.lines()) EXPECT_EQ(l.find("Finalizada"), std::string::npos);
  // The console is destroyed before the fixture reads the file. All 400 rows remain and no work
  // table is left behind.
  w.reset();
  EXPECT_EQ(num("SELECT COUNT(*) FROM movinv"), 400);
  EXPECT_EQ(num("SELECT SUM(Cantidad) FROM movinv"), 400);
  EXPECT_FALSE(f.db().table("rMovInv").has_value());
}

// Movements on or after a purchase take the unit cost of the latest usable purchase: 100 / 10 = 10
// each, then 240 / 20 = 12 each, with the sign of Valor dropped. A movement earlier than every
// purchase takes the first purchase's 10. The purchases with Cantidad 0 yield no cost, so a
// movement after them still gets 12. Item 2 has only a Null-quantity purchase and keeps its own
// cost of 4.
TEST_F(Maintenance, PurchaseCostsTakeTheLatestPurchaseOnOrBeforeEachMovement) {
  f.insert("insumos", {{"Codigo", "1"}, {"Costo", 0.0}});
  f.insert("insumos", {{"Codigo", "2"}, {"Costo", 0.0}});
  purchase(f, "1", day(2024, 3, 2), 100, jet::Value::double_(10));   // 10 each
  purchase(f, "1", day(2024, 3, 5), -240, jet::Value::double_(20));  // 12 each
  purchase(f, "1", day(2024, 3, 6), 50, jet::Value::double_(0));     // no unit cost
  purchase(f, "1", day(2024, 3, 8), 50, jet::Value::double_(0));     // a second one, noted with the first
  purchase(f, "2", day(2024, 3, 3), 30, jet::Value::null());
  movement(f, "1", "Producto Vendido", day(2024, 3, 1), 1);
  movement(f, "1", "Compra", day(2024, 3, 2), 10);
  movement(f, "1", "Producto Vendido", day(2024, 3, 4), 1);
  movement(f, "1", "Producto Vendido", day(2024, 3, 7), 1);
  movement(f, "2", "Producto Vendido", day(2024, 3, 7), 1, 4);
  start_on(f);
  w->click("cmdPonerCostosMovInv");
  ASSERT_EQ(ui.lines().size(), 2u) << ::testing::PrintToString(ui.lines());
  // The note has one line per item, counting its unusable purchase lines, with "línea" in the
  // singular for one.
  EXPECT_EQ(ui.lines()[0],
            "[Mantora] Revise estos insumos:\nCompras de 1 sin cantidad o sin fecha (2 líneas): no dan costo\n"
            "Compras de 2 sin cantidad o sin fecha (1 línea): no dan costo");
  EXPECT_EQ(ui.lines()[1], "[Mantora] Proceso finalizado");
  EXPECT_EQ(w->state("cmdPonerCostosMovInv").caption, "poner costos en movInv");
  EXPECT_EQ(num("SELECT Costo FROM movinv WHERE Fecha = #2024/03/01#"), 10);
  EXPECT_EQ(num("SELECT Costo FROM movinv WHERE Fecha = #2024/03/02#"), 10);
  EXPECT_EQ(num("SELECT Costo FROM movinv WHERE Fecha = #2024/03/04#"), 10);
  EXPECT_EQ(num("SELECT Costo FROM movinv WHERE Fecha = #2024/03/07# AND Codigo = '1'"), 12);
  EXPECT_EQ(num("SELECT Costo FROM movinv WHERE Codigo = '2'"), 4);
  EXPECT_TRUE(failures().empty());
}

// A table already named like the work table stops the run with one message naming it. The table
// stays, and movinv keeps its cost of 7.
TEST_F(Maintenance, PurchaseCostsLeaveATableOfTheWorkTablesNameAndChangeNothing) {
  f.insert("insumos", {{"Codigo", "1"}, {"Costo", 5.0}});
  purchase(f, "1", day(2024, 3, 2), 100, jet::Value::double_(10));
  movement(f, "1", "Compra", day(2024, 3, 2), 10, 7);
  f.db().execute("CREATE TABLE CostosCompraMovInv (Nota TEXT(20))");
  start_on(f);
  w->click("cmdPonerCostosMovInv");
  ASSERT_EQ(ui.lines().size(), 1u) << ::testing::PrintToString(ui.lines());
  EXPECT_NE(ui.lines()[0].find("CostosCompraMovInv"), std::string::npos);
  EXPECT_EQ(w->state("cmdPonerCostosMovInv").caption, "poner costos en movInv");
  EXPECT_EQ(num("SELECT Costo FROM movinv"), 7);
  EXPECT_TRUE(f.db().table("CostosCompraMovInv").has_value());
}

TEST_F(Maintenance, PurchaseCostsOnAFullDiskChangeNothing) {
  f.insert("insumos", {{"Codigo", "1"}, {"Costo", 5.0}});
  purchase(f, "1", day(2024, 3, 2), 100, jet::Value::double_(10));
  for (int i = 0; i < 50; ++i) movement(f, "1", "Producto Vendido", day(2024, 3, 1 + i % 20), 1, 7);
  const std::string file = f.path();
  start_on(f);
  const int64_t pages = static_cast<int64_t>(std::filesystem::file_size(file) / 4096);
  // With only one page to spare, the run fails with one message that contains the expected error
  // number. The caption is still restored.
  w->dao().database().limit_size(pages + 1);  // no room for the work table and its index
  w->click("cmdPonerCostosMovInv");
  ASSERT_EQ(ui.lines().size(), 1u) << ::testing::PrintToString(ui.lines());
  EXPECT_NE(ui.lines()[0].find("3035"), std::string::npos);
  EXPECT_EQ(w->state("cmdPonerCostosMovInv").caption, "poner costos en movInv");
  w.reset();
  EXPECT_EQ(num("SELECT MIN(Costo) FROM movinv"), 7);  // not even cleared
  EXPECT_EQ(num("SELECT MAX(Costo) FROM movinv"), 7);
  EXPECT_FALSE(f.db().table("CostosCompraMovInv").has_value());
}

// Side-dish consumption quantities become negative: 5 becomes -5, -5 stays -5 and 0 stays 0, for a
// total of -10. All four rows remain, including the old purchase. Two messages are shown that
// differ only in case.
TEST_F(Maintenance, SideDishesBecomeNegativeAndNothingIsDeleted) {
  movement(f, "1", "Consumo Acompañamiento", day(2024, 3, 1), 5);
  movement(f, "1", "Consumo Acompañamiento", day(2024, 3, 1), -5);
  movement(f, "1", "Consumo Acompañamiento", day(2024, 3, 1), 0);
  movement(f, "1", "Compra", day(1990, 1, 1), 9);
  start_on(f);
  w->click("Command6");
  EXPECT_EQ(ui.lines(), (std::vector<std::string>{"[Mantora] Proceso terminado", "[Mantora] proceso terminado"}));
  EXPECT_EQ(num("SELECT COUNT(*) FROM movinv"), 4);
  EXPECT_EQ(num("SELECT SUM(Cantidad) FROM movinv WHERE Concepto = 'Consumo Acompañamiento'"), -10);
  EXPECT_EQ(num("SELECT MIN(Cantidad) FROM movinv WHERE Concepto = 'Consumo Acompañamiento' AND Cantidad > -5"), 0);
}

}  // namespace
}  // namespace mantora::inventory
