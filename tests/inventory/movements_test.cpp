// The sale movements of a day rebuilt from the summary ("Recaulcular
// inventario Rzs") and the balance correction ("Corregir Consulta de
// saldos").
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "data/dao_general.h"
#include "inventory/dao_inventar.h"
#include "inventory_console.h"
#include "jet/dates.h"
#include "support/fixture.h"
#include "ui/scripted_ui.h"

namespace mantora::inventory {
namespace {

using posdb::Fixture;

// The day on which every sale and every expected movement falls unless a test says otherwise.
const double kDay = jet::date_serial(2024, 3, 7);

jet::Value day(double d = kDay) { return jet::Value::date(d); }

// Every item gets a cost of 1. The category and measure default to empty and "Gramo".
void insumo(Fixture& f, const char* codigo, const char* nombre, int inventario, double cantidad,
            const char* categoria = "", const char* medida = "Gramo") {
  f.insert("insumos", {{"Codigo", codigo},
                       {"Nombre", nombre},
                       {"Inventario", inventario},
                       {"Cantidad", cantidad},
                       {"Costo", 1.0},
                       {"Categoria", categoria},
                       {"Medida", medida}});
}
// A summary sale line. Its concept defaults to "Ventas" and its date to the working day.
void venta(Fixture& f, const char* codigo, const char* nombre, double cantidad, const char* concepto = "Ventas",
           double fecha = kDay) {
  f.insert("rvent", {{"Codigo", codigo},
                     {"NombreProducto", nombre},
                     {"Cantidad", cantidad},
                     {"Concepto", concepto},
                     {"Fecha", day(fecha)}});
}

// A day: a stocked soda (sold 3), a pizza made from flour and cheese (sold
// 2, and 1 as a courtesy), a bottled water that is a finished product with
// a recipe line naming itself, and a line without code.
void sales_day(Fixture& f) {
  insumo(f, "1", "Harina", 1, 1);
  insumo(f, "2", "Queso", 1, 1);
  insumo(f, "4", "Pizza", 0, 1, "", "Unidad");
  // Each pizza uses 0.5 of flour and 0.25 of cheese.
  f.insert("rzs", {{"IdProducto", "4"}, {"IdInsumo", "1"}, {"Cantidad", 0.5}, {"Tipo", "FIJO"}});
  f.insert("rzs", {{"IdProducto", "4"}, {"IdInsumo", "2"}, {"Cantidad", 0.25}, {"Tipo", "FIJO"}});
  insumo(f, "5", "Gaseosa", 1, 1, "", "Botella");
  insumo(f, "6", "Agua", 1, 1, "Producto Terminado", "Botella");
  // The water's recipe names the water itself, and the expected rows show no insumo lines for it.
  f.insert("rzs", {{"IdProducto", "6"}, {"IdInsumo", "6"}, {"Cantidad", 1.0}, {"Tipo", "FIJO"}});
  venta(f, "4", "Pizza", 2);
  venta(f, "4", "Pizza", 1, "Cortesia Gerencia");
  venta(f, "5", "Gaseosa", 3);
  venta(f, "6", "Agua", 1);
  // A sale line without a code yields no movement.
  venta(f, "", "Sin codigo", 9);
  // Movements of other kinds stay.
  f.insert("movinv", {{"Codigo", "1"}, {"Concepto", "Compra"}, {"Fecha", day()}, {"Cantidad", 10.0}});
}

class Movements : public ::testing::Test {
 protected:
  // The fixture's own connection is closed before the DAO opens the same file.
  void open() {
    fx.close();
    dao.AbrirConexion(fx.path());
  }
  // Dumps movinv one row per line, with fields joined by "|", ordered by Item, then Codigo, then
  // Concepto so the output is stable.
  std::string rows() {
    std::string out;
    auto rs = dao.Query(
        "SELECT Codigo, Concepto, Item, Cantidad, Unidad, Detalle, Usuario FROM movinv "
        "ORDER BY Item, Codigo, Concepto");
    for (; !rs->eof(); rs->move_next()) {
      for (int i = 0; i < rs->field_count(); ++i) out += (i ? "|" : "") + rs->field(i).text();
      out += "\n";
    }
    return out;
  }

  Fixture fx;
  ui::ScriptedUi ui;
  data::DAO_General dao{ui, [] { return std::string("pos.mdb"); }};
};

TEST_F(Movements, ADayWritesItsSalesAndTheirInsumosAndTwiceIsOnce) {
  sales_day(fx);
  open();
  DAO_Inventar inventar(dao, ui);
  DAO_Inventar::RebuildRun run;
  inventar.Actuainventarios(kDay, 0.5, run);
  const std::string once = rows();
  EXPECT_EQ(once,
            "1|Compra||10|||\n"
            "4|Producto Cortesia Gerencia|3|1|Unidad|Producto Vendido 2024/03/07|Sistema Brivel\n"
            "4|Producto Vendido|3|2|Unidad|Producto Vendido 2024/03/07|Sistema Brivel\n"
            "5|Producto Vendido|3|3|Botella|Producto Vendido 2024/03/07|Sistema Brivel\n"
            "6|Producto Vendido|3|1|Botella|Producto Vendido 2024/03/07|Sistema Brivel\n"
            "1| Cortesia Gerencia|4|0,5|Gramo|Insumo de Pizza 2024/03/07|Sistema Brivel\n"
            "1|Producto Preparado para la Venta|4|1|Gramo|Insumo de Pizza 2024/03/07|Sistema Brivel\n"
            "2| Cortesia Gerencia|4|0,25|Gramo|Insumo de Pizza 2024/03/07|Sistema Brivel\n"
            "2|Producto Preparado para la Venta|4|0,5|Gramo|Insumo de Pizza 2024/03/07|Sistema Brivel\n");
  // Rebuilding the same day again gives identical rows, so the day's earlier sale movements are
  // replaced rather than added to. This holds with a different second argument and the same run
  // object.
  inventar.Actuainventarios(kDay, 0.6, run);
  EXPECT_EQ(rows(), once);
  EXPECT_TRUE(run.findings.notes().empty());
  EXPECT_TRUE(ui.lines().empty()) << ::testing::PrintToString(ui.lines());
}

TEST_F(Movements, ADayWithoutSalesKeepsNoSaleMovements) {
  sales_day(fx);
  open();
  DAO_Inventar inventar(dao, ui);
  DAO_Inventar::RebuildRun run;
  inventar.Actuainventarios(kDay, 0.5, run);
  dao.comando("DELETE FROM rvent");
  // With no summary lines left, the rebuild removes the day's sale movements and keeps only the
  // purchase.
  inventar.Actuainventarios(kDay, 0.5, run);
  EXPECT_EQ(rows(), "1|Compra||10|||\n");
}

class MovementsButtons : public testing::InventoryConsole {};

// The sale before the start day gives no movement. The working day and the next day each run as
// one progress step, numbered 0 and 1 of 2. "Producto Vendido" rows: three on the working day plus
// one the next day makes four.
TEST_F(MovementsButtons, RebuildRunsEveryDaySinceTheStartDayAsSteps) {
  Fixture f;
  sales_day(f);
  const double before = jet::date_serial(2019, 10, 31);
  const double later = jet::date_serial(2024, 3, 8);
  venta(f, "5", "Gaseosa", 7, "Ventas", before);
  venta(f, "5", "Gaseosa", 4, "Ventas", later);
  start_on(f);
  w->click("Command32");
  EXPECT_EQ(ui.lines(), std::vector<std::string>{"[Mantora] Proceso completo"});
  const std::vector<std::string> progress = ui.progress_lines();
  EXPECT_NE(std::find(progress.begin(), progress.end(), "0/2 2024/03/07"), progress.end());
  EXPECT_NE(std::find(progress.begin(), progress.end(), "1/2 2024/03/08"), progress.end());
  EXPECT_EQ(w->state("Command32").caption, "Recaulcular inventario Rzs");
  EXPECT_EQ(f.scalar("SELECT COUNT(*) FROM movinv WHERE Concepto = 'Producto Vendido'").number(), 4);
  EXPECT_EQ(f.scalar("SELECT COUNT(*) FROM movinv WHERE Fecha = ?", {day(before)}).number(), 0);
  EXPECT_EQ(f.scalar("SELECT Cantidad FROM movinv WHERE Fecha = ?", {day(later)}).number(), 4);
}

TEST_F(MovementsButtons, RebuildCancelledShowsNoCompletion) {
  Fixture f;
  sales_day(f);
  venta(f, "5", "Gaseosa", 4, "Ventas", kDay + 1);
  start_on(f);
  // Cancelling after one step keeps the first day's nine movements: the purchase, four product
  // rows and four insumo rows. The second day gets none.
  ui.cancel_after_steps = 1;
  w->click("Command32");
  ASSERT_EQ(ui.lines().size(), 1u);
  EXPECT_NE(ui.lines()[0].find("Proceso cancelado: 1 de 2"), std::string::npos);
  EXPECT_EQ(f.scalar("SELECT COUNT(*) FROM movinv WHERE Fecha = ?", {day(kDay)}).number(), 9);
  EXPECT_EQ(f.scalar("SELECT COUNT(*) FROM movinv WHERE Fecha = ?", {day(kDay + 1)}).number(), 0);
}

// Balances: item 1 counted at 10 on 2024/03/01 and bought 5 on 2024/03/05
// (before the working day 2024/03/07); item 2 never counted.
void balances(Fixture& f) {
  f.insert("insumos", {{"Codigo", "1"}, {"Nombre", "Harina"}, {"Inventario", 1}, {"Cantidad", 1.0}});
  f.insert(
      "insumos",
      {{"Codigo", "2"}, {"Nombre", "Queso"}, {"Inventario", 1}, {"Cantidad", 1.0}, {"UInvC", 3.0}, {"CANTKAL", 99.0}});
  // Item 1 has an initial count of 10 and a later purchase of 5. The correction expects UInvC 10
  // and CANTKAL 10 + 5 = 15. Item 2, never counted, gets CANTKAL from its UInvC of 3 in place of
  // 99.
  f.insert("movinv", {{"Codigo", "1"},
                      {"Concepto", "Inventario Inicial"},
                      {"Cantidad", 10.0},
                      {"Fecha", day(jet::date_serial(2024, 3, 1))}});
  f.insert("movinv",
           {{"Codigo", "1"}, {"Concepto", "Compra"}, {"Cantidad", 5.0}, {"Fecha", day(jet::date_serial(2024, 3, 5))}});
  f.insert("COMANDAS", {{"NombreProducto", "Registro de Control"},
                        {"Fecha", day()},
                        {"Valor", 0.0},
                        {"IdFactura", 1},
                        {"IdProducto", 1}});
}

TEST_F(MovementsButtons, BalanceCorrectionRebuildsALeftoverWorkTable) {
  // The run is tried with no AUX, with a two-column AUX and with a four-column AUX. Each leftover
  // holds a stray balance of 1234 for item 1, which must not reach the results. AUX is removed at
  // the end of every run.
  for (const char* leftover : {"", "CREATE TABLE AUX (CODIGO LONG, SALDO DOUBLE)",
                               "CREATE TABLE AUX (CODIGO LONG, NOMBRE TEXT(200), SALDO DOUBLE, U_FECHA TEXT(10))"}) {
    SCOPED_TRACE(leftover);
    Fixture f;
    balances(f);
    if (*leftover) {
      f.db().execute(leftover);
      f.db().execute("INSERT INTO AUX (CODIGO, SALDO) VALUES (1, 1234)");
    }
    start_on(f);
    w->click("cmdCorregirConsultarSaldos");
    EXPECT_EQ(ui.lines(), std::vector<std::string>{"[Mantora] Proceso terminado"});
    EXPECT_EQ(w->state("cmdCorregirConsultarSaldos").caption, "Corregir Consulta de saldos");
    EXPECT_EQ(f.scalar("SELECT UInvC FROM insumos WHERE Codigo = '1'").number(), 10);
    EXPECT_EQ(f.scalar("SELECT CANTKAL FROM insumos WHERE Codigo = '1'").number(), 15);
    EXPECT_EQ(f.scalar("SELECT CANTKAL FROM insumos WHERE Codigo = '2'").number(), 3);
    EXPECT_FALSE(f.db().table("AUX").has_value());
    // The console and the captured messages are reset, so each pass starts from a fresh console.
    w.reset();
    ui.clear();
  }
}

// An AUX table with other columns stops the run with one message naming AUX. Its row stays, and
// item 2 keeps its CANTKAL of 99.
TEST_F(MovementsButtons, BalanceCorrectionStopsOnAForeignAuxTable) {
  Fixture f;
  balances(f);
  f.db().execute("CREATE TABLE AUX (NOTAS TEXT(50))");
  f.db().execute("INSERT INTO AUX (NOTAS) VALUES ('del técnico')");
  start_on(f);
  w->click("cmdCorregirConsultarSaldos");
  ASSERT_EQ(ui.lines().size(), 1u);
  EXPECT_NE(ui.lines()[0].find("AUX"), std::string::npos);
  EXPECT_EQ(f.scalar("SELECT NOTAS FROM AUX").as_string(), "del técnico");
  EXPECT_EQ(f.scalar("SELECT CANTKAL FROM insumos WHERE Codigo = '2'").number(), 99);
}

}  // namespace
}  // namespace mantora::inventory
