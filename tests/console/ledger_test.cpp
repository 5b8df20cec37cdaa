// The sales summary buttons on a crafted day: the day rebuild writes exactly
// its rows and leaves every other summary row of the day alone, twice equals
// once, a past day gets no breakdowns of the open day's order lines, one cash
// row a day; the date text, the diner count, the sub-totals and the year
// rebuild through the long-operation runner.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "console/console_fixture.h"
#include "console/inicio.h"
#include "jet/convert.h"
#include "jet/dates.h"
#include "ledger/dao_congen.h"
#include "ledger/date_text.h"
#include "posdb/builder.h"
#include "ui/scripted_ui.h"

namespace mantora::console {
namespace {

// texto_fecha takes either a date serial or text and always gives year/month/day with slashes; the
// fraction 0.75 (18:00) is dropped, so only the day shows. Day-first text such as 07/03/2024 is
// reordered, and dashed year-first text is re-separated. Each of the five strings in the loop
// gives empty text: nothing, a word, an impossible 31 February, a bare time, and a month 13.
TEST(LedgerDateText, DaysAndNonDates) {
  EXPECT_EQ(ledger::texto_fecha(jet::date_serial(2024, 3, 7)), "2024/03/07");
  EXPECT_EQ(ledger::texto_fecha(jet::date_serial(2025, 12, 31) + 0.75), "2025/12/31");
  EXPECT_EQ(ledger::texto_fecha(std::string("07/03/2024")), "2024/03/07");
  EXPECT_EQ(ledger::texto_fecha(std::string("2025-12-31")), "2025/12/31");
  for (const char* bad : {"", "hoy", "31/02/2024", "12:30", "2024/13/01"}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(ledger::texto_fecha(std::string(bad)), "");
  }
}

// Each pair is seconds then diners. The count is seconds / 10 + 1, with halves rounding to the
// even neighbour: 5 gives 1.5 → 2, 15 gives 2.5 → 2, 25 gives 3.5 → 4, 35 gives 4.5 → 4, while 44
// gives 5.4 → 5 and 59 gives 6.9 → 7.
TEST(LedgerDinerCount, SecondsOverTenPlusOneHalvesToEven) {
  const std::pair<int, int> cases[] = {{0, 1}, {5, 2}, {15, 2}, {25, 4}, {35, 4}, {44, 5}, {59, 7}};
  for (auto [seconds, diners] : cases) EXPECT_EQ(ledger::Dao_ConGen::comensales(seconds), diners) << seconds;
}

// Each test gets a fresh database with two products, two open-day order lines, a ledger for 6 and
// 7 March, and six summary rows. A window is started on it only when the test calls open(), so
// extra rows can be added first.
class Ledger : public testing::ConsoleHome {
 protected:
  void SetUp() override {
    db_path = make_database("pos.mdb");  // working date 7 March 2024
    write_acceso(db_path);
    for (const char* sql : {
             "INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Negocio, Categoria) VALUES ('P1', 'Pizza', 'Cocina', "
             "'Platos')",
             "INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Negocio, Categoria) VALUES ('A1', 'Agua', 'Bar', "
             "'Bebidas')",
             // The open day's order lines.
             "INSERT INTO COMANDAS (Concepto, NombreProducto, Negocio, Valor, Cantidad, CodigoAB, BImp, ImpVr) "
             "VALUES ('Ventas', 'Pizza', 'Cocina', 10800, 1, 'P1', '9000', 720)",
             "INSERT INTO COMANDAS (Concepto, NombreProducto, Negocio, Valor, Cantidad, CodigoAB, BImp, ImpVr) "
             "VALUES ('Ventas', 'Agua', 'Bar', 3000, 2, 'A1', '', 0)",
             // The ledger of 7 March: a taxed and an exempt sale, a discount, cash and card payments, a transfer.
             "INSERT INTO CONGEN (Concepto, NombreProducto, CodigoAB, Cantidad, Valor, Fecha, Hora, Impx, BImp, ImpVr) "
             "VALUES ('Ventas', 'Pizza', 'P1', 1, 10800, #2024/03/07#, #12:00:00#, 'IVA', '10000', 800)",
             "INSERT INTO CONGEN (Concepto, NombreProducto, CodigoAB, Cantidad, Valor, Fecha, Hora, Impx, BImp, ImpVr) "
             "VALUES ('Ventas', 'Agua', 'A1', 2, 3000, #2024/03/07#, #13:00:00#, 'Exento', '3000', 0)",
             "INSERT INTO CONGEN (Concepto, NombreProducto, Especie, Cantidad, Valor, Fecha, Hora) "
             "VALUES ('Descuentos en Ventas', 'Descuentos en Ventas', 'Cortesia', 1, -500, #2024/03/07#, #13:10:00#)",
             "INSERT INTO CONGEN (Concepto, NombreProducto, Especie, detalle, Cantidad, Valor, Fecha, Hora) "
             "VALUES ('Caja Recibido', 'Efectivo', 'Efectivo', 'Pago', 1, 9000, #2024/03/07#, #13:20:00#)",
             "INSERT INTO CONGEN (Concepto, NombreProducto, Especie, detalle, Cantidad, Valor, Fecha, Hora) "
             "VALUES ('Caja Recibido', 'Tarjeta', 'Tarjeta', 'Visa', 1, 4300, #2024/03/07#, #13:30:00#)",
             "INSERT INTO CONGEN (Concepto, NombreProducto, Especie, detalle, Cantidad, Valor, Fecha, Hora) "
             "VALUES ('Traslado Efectivo', 'Traslado', 'Efectivo', 'Salida', 1, 200, #2024/03/07#, #14:00:00#)",
             // 6 March, a past day: one sale.
             "INSERT INTO CONGEN (Concepto, NombreProducto, CodigoAB, Cantidad, Valor, Fecha, Hora, Impx, BImp, ImpVr) "
             "VALUES ('Ventas', 'Pizza', 'P1', 3, 32400, #2024/03/06#, #20:00:00#, 'IVA', '30000', 2400)",
             // Summary rows the rebuild does not write.
             "INSERT INTO RVENT (Concepto, NombreProducto, Valor, Fecha, Item) VALUES ('Compras y Gastos', 'Harina', "
             "700, #2024/03/07#, 5)",
             "INSERT INTO RVENT (Concepto, NombreProducto, Valor, Fecha, Item) VALUES ('Ventas Hora', '12', 10800, "
             "#2024/03/07#, 200)",
             "INSERT INTO RVENT (Concepto, NombreProducto, Valor, Fecha, Item) VALUES ('Ventas Mesa', 'M1', 10800, "
             "#2024/03/07#, 201)",
             "INSERT INTO RVENT (Concepto, NombreProducto, Valor, Fecha, Item) VALUES ('Ventas por Categoria', "
             "'Platos', 32400, #2024/03/06#, 203)",
             // Rows a rebuild replaces: a stale sale and a zero-valued diner row.
             "INSERT INTO RVENT (Concepto, NombreProducto, Valor, Fecha, Item) VALUES ('Ventas', 'Viejo', 1, "
             "#2024/03/07#, 1)",
             "INSERT INTO RVENT (Concepto, NombreProducto, Cantidad, Valor, Fecha, Item) VALUES ('Ocupacion', "
             "'Comensales Hoy', 9, 0, #2024/03/07#, 2)",
         })
      db().execute(sql);
    // Drops the test's own handle so the window is the only one holding the file; db() reopens it
    // lazily on the next query.
    direct.reset();
  }
  // Starts the window with its clock fixed at 7 March 2024, 15:20:25.
  void open() {
    ui.inputs.push_back("0514");
    StartupOptions options{home(), [] { return testing::at(14, 5); }, {}};
    // 15:20:25 is 55225 seconds, and 55225 / 86400 ≈ 0.6392 of a day is added to the 7 March
    // serial. Later backup names and diner counts in these tests depend on this fixed instant.
    options.now = jet::date_serial(2024, 3, 7) + (15 * 3600 + 20 * 60 + 25) / 86400.0;
    w = std::make_unique<Inicio>(ui, options);
    // ASSERT stops the test here, because every later click dereferences w.
    ASSERT_EQ(w->start(), StartResult::Started);
    // Start-up messages are discarded, so each test's ui.lines() holds only what its own clicks
    // produced.
    ui.clear();
  }
  engine::Database& db() {
    if (!direct) direct = engine::Database::open(db_path, "");
    return *direct;
  }
  // Returns each row as one string with its columns joined by "|". A NULL column comes out empty,
  // which is why expected rows contain "||".
  std::vector<std::string> rows(const std::string& sql) {
    std::vector<std::string> out;
    for (const auto& row : db().query(sql).rows) {
      std::string line;
      for (size_t i = 0; i < row.size(); ++i) line += (i ? "|" : "") + jet::to_text(row[i]);
      out.push_back(line);
    }
    return out;
  }
  // The summary of one day, one line a row, sorted.
  std::vector<std::string> summary(const std::string& day) {
    auto out =
        rows("SELECT Concepto, NombreProducto, Cantidad, Valor, Item, SubTotal FROM RVENT WHERE Fecha = #" + day + "#");
    // RVENT has no guaranteed order, so lines are sorted before being compared with a sorted
    // expected list.
    std::sort(out.begin(), out.end());
    return out;
  }
  // The day rebuild reads its day from the date picker, so the picker is set before each press.
  void rebuild(double day) {
    w->set_date("dttpFechaRecalculoRvent", day);
    w->click("cmdRecalculoRvent");
  }

  std::string db_path;
  ui::ScriptedUi ui;
  std::unique_ptr<Inicio> w;
  std::unique_ptr<engine::Database> direct;
};

TEST_F(Ledger, WorkingDayRebuildWritesItsRowsAndKeepsTheOthers) {
  // Every other kind of movement of a day: a credit payment, tips in cash and by card, a delivery charge, a
  // courtesy, money brought into the till and taken out of it, a cash payment to a supplier.
  for (const char* sql : {
           "INSERT INTO CONGEN (Concepto, NombreProducto, Especie, detalle, Cantidad, Valor, Fecha, Hora) VALUES "
           "('Caja Recibido', 'Credito', 'Credito', 'CREDITO ANA', 1, 2000, #2024/03/07#, #13:40:00#)",
           "INSERT INTO CONGEN (Concepto, NombreProducto, Especie, detalle, Cantidad, Valor, Fecha, Hora) VALUES "
           "('Caja Recibido', 'Valor recibido propinas', 'Efectivo', 'Propina', 1, 1000, #2024/03/07#, #13:50:00#)",
           "INSERT INTO CONGEN (Concepto, NombreProducto, Especie, detalle, Cantidad, Valor, Fecha, Hora) VALUES "
           "('Caja Recibido', 'Valor recibido propinas', 'Tarjeta', 'Propina', 1, 500, #2024/03/07#, #13:55:00#)",
           "INSERT INTO CONGEN (Concepto, NombreProducto, Especie, detalle, Cantidad, Valor, Fecha, Hora) VALUES "
           "('Caja Recibido', 'Valor recibido domicilio', 'Efectivo', 'Domicilio', 1, 3000, #2024/03/07#, #14:10:00#)",
           "INSERT INTO CONGEN (Concepto, NombreProducto, Especie, detalle, Cantidad, Valor, Fecha, Hora) VALUES "
           "('Caja Recibido', 'Cortesia', 'Cortesia', 'Cortesia', 1, 700, #2024/03/07#, #14:20:00#)",
           "INSERT INTO CONGEN (Concepto, NombreProducto, Especie, detalle, Cantidad, Valor, Fecha, Hora) VALUES "
           "('Traslado Efectivo', 'RECIBIR EFECTIVO', 'Efectivo', 'Base', 1, 5000, #2024/03/07#, #08:00:00#)",
           "INSERT INTO CONGEN (Concepto, NombreProducto, Especie, detalle, Cantidad, Valor, Fecha, Hora) VALUES "
           "('Traslado Efectivo', 'ENTREGAR EFECTIVO', 'Efectivo', 'Consignacion', 1, -4000, #2024/03/07#, "
           "#22:00:00#)",
           "INSERT INTO CONGEN (Concepto, NombreProducto, Especie, detalle, Cantidad, Valor, Fecha, Hora) VALUES "
           "('Pago Proveedores', 'Harina', 'Efectivo', 'Factura 12', 1, 600, #2024/03/07#, #09:00:00#)",
           // A transfer without a name: its summary row has no concept, and a second press still replaces it.
           "INSERT INTO CONGEN (Concepto, NombreProducto, Especie, detalle, Cantidad, Valor, Fecha, Hora) VALUES "
           "('Traslado Efectivo', NULL, 'Efectivo', 'Sin nombre', 1, 100, #2024/03/07#, #21:00:00#)",
       })
    db().execute(sql);
  // The extra ledger rows are written through the direct handle, which is released before the
  // window opens the same file.
  direct.reset();
  open();
  rebuild(jet::date_serial(2024, 3, 7));
  // The whole rebuild reports exactly one message; no warning or error is shown for the null-named
  // transfer.
  EXPECT_EQ(ui.lines(), std::vector<std::string>{"[Mantora] Recaulculo terminado"});
  // Sorted lines of Concepto|NombreProducto|Cantidad|Valor|Item|SubTotal. The Compras, Ventas Hora
  // and Ventas Mesa rows come back unchanged, with a null Cantidad, while the stale 'Viejo' sale
  // is gone and the diner row holds 4 in place of the seeded 9. Payments use their NombreProducto
  // as concept and their detalle as name (Item 2); transfers do the same with Item 49. The two
  // tips, 1000 in cash and 500 by card, merge into one row of 2 for 1500. The Cocina discount
  // matches the open order line: 10800 − 9000 − 720 = 1080, with 9000 + 720 = 9720 as sub-total.
  // Venta Diaria is 10800 + 3000 = 13800 with the −500 discount left out.
  const std::vector<std::string> expected = {
      "Compras y Gastos|Harina||700|5|",
      "Cortesia|Cortesia|1|700|2|0",
      "Credito|CREDITO ANA|1|2000|2|0",
      "Descuento por Area|Cocina|1|1080|67|9720",
      "Descuento por Categoria|Platos|1|1080|68|9720",
      "Descuentos en Ventas Diario|Descuentos en Ventas|1|-500|2|-500",
      "Descuentos en Ventas|Cortesia|1|-500|2|-500",
      "Descuentos en Ventas|Descuentos en Ventas|1|-500|2|-500",
      "ENTREGAR EFECTIVO|Consignacion|1|-4000|49|0",
      // Cash payments 9000 + 1000 + 3000, cash brought in 200 + 5000 + 100, cash paid to a supplier 600.
      "Efectivo|Ingresos Efectivo|1|18900|200|",
      "Efectivo|Pago|1|9000|2|0",
      "Impuesto por Categoria Exento|Bebidas|1|0|68|3000",
      "Impuesto por Categoria IVA|Platos|1|800|68|10000",
      "Impuestos Recibidos|Exento|1|0|47|3000",
      "Impuestos Recibidos|IVA|1|800|47|10000",
      "Impuestos por Area Exento|Bar|1|0|67|3000",
      "Impuestos por Area IVA|Cocina|1|800|67|10000",
      "Ocupacion|Comensales Hoy|4|0|2|0",
      "RECIBIR EFECTIVO|Base|1|5000|49|0",
      "Tarjeta|Visa|1|4300|2|0",
      "Traslado|Salida|1|200|49|0",
      "Valor recibido domicilio|Domicilio|1|3000|2|0",
      "Valor recibido propinas|Propina|2|1500|2|0",
      "Venta Diaria|Total Ventas|3|13800|1|13800",
      "Ventas Hora|12||10800|200|",
      "Ventas Mesa|M1||10800|201|",
      "Ventas por Area de Preparacion|Bar|2|3000|202|",
      "Ventas por Area de Preparacion|Cocina|1|10800|202|",
      "Ventas por Categoria|Bebidas|2|3000|203|",
      "Ventas por Categoria|Platos|1|10800|203|",
      "Ventas|Agua|2|3000|1|3000",
      "Ventas|Pizza|1|10800|1|10800",
      "|Sin nombre|1|100|49|0",
  };
  // The null-concept transfer sorts last because "|" comes after every letter.
  EXPECT_EQ(summary("2024/03/07"), expected);
  // A second press changes nothing; the past day was not touched.
  rebuild(jet::date_serial(2024, 3, 7));
  // The second press gives the same rows and no duplicates, including the row whose concept is
  // NULL.
  EXPECT_EQ(summary("2024/03/07"), expected);
  // 6 March still holds only its seeded Ventas por Categoria row, with a null Cantidad, because
  // rebuilding 7 March never deletes other days.
  EXPECT_EQ(summary("2024/03/06"), std::vector<std::string>{"Ventas por Categoria|Platos||32400|203|"});
}

// The summary of 6 March (a past day) as a rebuild writes it: no breakdowns
// of the open day's order lines.
const std::vector<std::string> kPastDaySummary = {
    "Efectivo|Ingresos Efectivo|1|0|200|",     "Impuesto por Categoria IVA|Platos|1|2400|68|30000",
    "Impuestos Recibidos|IVA|1|2400|47|30000", "Impuestos por Area IVA|Cocina|1|2400|67|30000",
    "Ocupacion|Comensales Hoy|4|0|2|0",        "Venta Diaria|Total Ventas|3|32400|1|32400",
    "Ventas por Categoria|Platos||32400|203|", "Ventas|Pizza|3|32400|1|32400",
};

// 6 March has no cash, so its cash row is 0. It gets the taxes and totals of its single 32400
// sale, and its seeded category row stays as written. No area, category or discount rows are
// written from the 7 March order lines. Rebuilding twice makes sure the second pass neither adds
// nor removes any of these rows.
TEST_F(Ledger, PastDayGetsNoBreakdownsOfTheOpenDaysOrderLines) {
  open();
  rebuild(jet::date_serial(2024, 3, 6));
  rebuild(jet::date_serial(2024, 3, 6));
  EXPECT_EQ(summary("2024/03/06"), kPastDaySummary);
}

TEST_F(Ledger, YearRebuildRunsADayAStepAndACancelShowsNoSuccess) {
  open();
  // The scripted runner reports a cancel after three steps. Since the year rebuild does one day a
  // step, 1 to 3 January are written before it stops.
  ui.cancel_after_steps = 3;
  w->set_date("dttpFechaRecalculoRvent", jet::date_serial(2024, 3, 7));
  w->click("cmdRventYY");
  // After a cancel the button gets its caption back, and no success message is shown.
  EXPECT_EQ(w->state("cmdRventYY").caption, "Recalcula Rvent todo el año");
  EXPECT_EQ(std::count(ui.lines().begin(), ui.lines().end(), "[Mantora] Recaulculo terminado"), 0);
  // The days finished before the cancel keep their rows: one cash row each for 1, 2 and 3 January.
  EXPECT_EQ(rows("SELECT COUNT(*) FROM RVENT WHERE NombreProducto = 'Ingresos Efectivo' AND Fecha <= #2024/01/03#"),
            std::vector<std::string>{"3"});

  ui.clear();
  // -1 turns off the scripted cancel, so this run goes to the end.
  ui.cancel_after_steps = -1;
  w->click("cmdRventYY");  // 1 January to 7 March: 67 days
  EXPECT_EQ(ui.lines().back(), "[Mantora] Recaulculo terminado");
  // One cash row per day: 31 January days + 29 February days (2024 is a leap year) + 7 March days
  // = 67. The three rows from the cancelled run are replaced, not doubled.
  EXPECT_EQ(rows("SELECT COUNT(*) FROM RVENT WHERE NombreProducto = 'Ingresos Efectivo'"),
            std::vector<std::string>{"67"});
  EXPECT_EQ(rows("SELECT Valor FROM RVENT WHERE Concepto = 'Venta Diaria' AND Fecha = #2024/03/06#"),
            std::vector<std::string>{"32400"});
}

// The year rebuild reads the names of payments and transfers once for all its days: what it leaves must be what
// rebuilding each day on its own leaves, stale rows of names used on other days of the ledger included.
TEST_F(Ledger, YearRebuildEqualsEachDayRebuiltAlone) {
  // The Bono payment and the Consignacion transfer each appear on one day of the ledger only. The
  // stale rows carrying those names sit on 6 March and 20 February, where the ledger has no such
  // movement.
  for (const char* sql : {
           "INSERT INTO CONGEN (Concepto, NombreProducto, Especie, detalle, Cantidad, Valor, Fecha, Hora) "
           "VALUES ('Caja Recibido', 'Bono', 'Bono', 'Regalo', 1, 5000, #2024/02/01#, #11:00:00#)",
           "INSERT INTO CONGEN (Concepto, NombreProducto, Especie, detalle, Cantidad, Valor, Fecha, Hora) "
           "VALUES ('Traslado Efectivo', 'Consignacion', 'Efectivo', 'Banco', 1, 800, #2024/01/15#, #18:00:00#)",
           "INSERT INTO CONGEN (Concepto, NombreProducto, CodigoAB, Cantidad, Valor, Fecha, Hora, Impx, BImp, ImpVr) "
           "VALUES ('Ventas', 'Agua', 'A1', 1, 1500, #2024/02/01#, #10:00:00#, 'Exento', '1500', 0)",
           // Stale rows of those names on days whose ledger no longer has them.
           "INSERT INTO RVENT (Concepto, NombreProducto, Valor, Fecha, Item) VALUES ('Bono', 'Regalo', 100, "
           "#2024/03/06#, 2)",
           "INSERT INTO RVENT (Concepto, NombreProducto, Valor, Fecha, Item) VALUES ('Consignacion', 'Banco', 100, "
           "#2024/02/20#, 49)",
       })
    db().execute(sql);
  direct.reset();
  // The file is copied before any rebuild, so both runs start from the same data.
  engine::Database::copy_file(db_path, file("alone.mdb"), false);
  // Every compared column is listed, so a difference in hour, cost, code or third party also fails
  // the test.
  const std::string all_rows =
      "SELECT Concepto, NombreProducto, Cantidad, Valor, Hora, Fecha, Item, Costo, SubTotal, Codigo, Tercero FROM "
      "RVENT";
  auto sorted_rows = [&] {
    auto out = rows(all_rows);
    std::sort(out.begin(), out.end());
    return out;
  };

  open();
  w->set_date("dttpFechaRecalculoRvent", jet::date_serial(2024, 3, 7));
  w->click("cmdRventYY");  // 1 January to 7 March
  ASSERT_EQ(ui.lines().back(), "[Mantora] Recaulculo terminado");
  const std::vector<std::string> year = sorted_rows();

  // The first window is destroyed before db_path changes, so nothing else holds the old file when
  // the second window opens the copy.
  w.reset();
  db_path = file("alone.mdb");
  write_acceso(db_path);
  direct.reset();
  open();
  // Serials count whole days, so ++day steps one calendar day, from 1 January to 7 March
  // inclusive.
  for (double day = jet::date_serial(2024, 1, 1); day <= jet::date_serial(2024, 3, 7); ++day) rebuild(day);
  EXPECT_EQ(sorted_rows(), year);
  // Only the rows for the days that hold them survive: Bono on 1 February and Consignacion on 15
  // January, 2 in all. The stale copies on 6 March and 20 February are removed by both runs.
  EXPECT_EQ(rows("SELECT COUNT(*) FROM RVENT WHERE Concepto IN ('Bono', 'Consignacion')"),
            std::vector<std::string>{"2"});
}

TEST_F(Ledger, MonthRebuildRefusesABadYearAndRebuildsDayByDay) {
  open();
  // The rejected years are: empty, two digits, before 1900, text with SQL appended, a non-digit,
  // and five digits.
  const char* bad_years[] = {"", "24", "1899", "2024 OR 1=1", "20x4", "99999"};
  for (const char* year : bad_years) {
    SCOPED_TRACE(year);
    ui.clear();
    // Item 2 of the month list is March, and item 3 below is April.
    w->select_item("cboMes", 2);
    w->mutable_state("txtAnio").text = year;
    w->click("cmdCorregirImpuestosRvent");
    EXPECT_EQ(ui.lines(), std::vector<std::string>{"[Error en los datos] El datos introducido no es valido"});
    // 6 is the number of summary rows seeded in SetUp, so a rejected year writes and deletes
    // nothing.
    EXPECT_EQ(rows("SELECT COUNT(*) FROM RVENT"), std::vector<std::string>{"6"});
  }
  ui.clear();
  w->mutable_state("txtAnio").text = "2024";
  // The month run stops at the clock's day, so 1 to 7 March each get one cash row: 7 in all.
  w->click("cmdCorregirImpuestosRvent");  // March 2024, up to today (7 March)
  EXPECT_EQ(ui.lines(), std::vector<std::string>{"[Mantora] Proceso finalizado"});
  EXPECT_EQ(w->state("cmdCorregirImpuestosRvent").caption, "Recalculo Rvent Mes");
  EXPECT_EQ(rows("SELECT COUNT(*) FROM RVENT WHERE NombreProducto = 'Ingresos Efectivo'"),
            std::vector<std::string>{"7"});
  // A month after today dates nothing on days not summed yet.
  w->select_item("cboMes", 3);
  // April lies wholly after 7 March. The press writes no rows for it, and the earlier March rows
  // keep what the day rebuild gave them.
  w->click("cmdCorregirImpuestosRvent");
  EXPECT_EQ(rows("SELECT COUNT(*) FROM RVENT WHERE Fecha > #2024/03/07#"), std::vector<std::string>{"0"});
  EXPECT_EQ(summary("2024/03/06"), kPastDaySummary);
  EXPECT_EQ(rows("SELECT COUNT(*) FROM RVENT WHERE Fecha = #2024/03/07# AND Concepto IN ('Compras y Gastos', "
                 "'Ventas Hora', 'Ventas Mesa')"),
            std::vector<std::string>{"3"});
}

// Command11 sets each summary sale's SubTotal from the ledger's text base BImp for the same day
// and product. The seeded Pan row has 1500; it ends with 1234.5, shown by jet::to_text with a
// decimal comma.
TEST_F(Ledger, SubTotalsAreTheLedgersBasesAsNumbers) {
  db().execute(
      "INSERT INTO CONGEN (Concepto, NombreProducto, Valor, Fecha, BImp) VALUES ('Ventas', 'Pan', 1500, "
      "#2024/03/05#, '1234.5')");
  db().execute(
      "INSERT INTO CONGEN (Concepto, NombreProducto, Valor, Fecha, BImp) VALUES ('Ventas', NULL, 1, "
      "#2024/03/05#, '1')");
  db().execute(
      "INSERT INTO RVENT (Concepto, NombreProducto, Valor, Fecha, Item, SubTotal) VALUES ('Ventas', 'Pan', "
      "1500, #2024/03/05#, 1, 1500)");
  direct.reset();
  open();
  w->click("Command11");
  EXPECT_EQ(ui.lines(), std::vector<std::string>{"[Mantora] Actualización Finalizada"});
  EXPECT_EQ(rows("SELECT SubTotal FROM RVENT WHERE NombreProducto = 'Pan'"),
            std::vector<std::string>{"1234,5"});  // 1234.5 in the shop's format
}

class TaxCorrection : public Ledger {
 protected:
  // Each call empties CONGEN first, so only the invoices below exist. Passing nullptr leaves
  // XX0100 without a Regimen row.
  void ledger_of_invoices(const char* regimen) {
    db().execute("DELETE FROM CONGEN");
    if (regimen)
      db().execute(std::string("INSERT INTO XX0100 (NOMBRE, DESCRIPCION, VR, Vr2) VALUES ('Regimen', '") + regimen +
                   "', '0', 0)");
    for (const char* sql : {
             // 9: 10800 with a 1080 discount, and a zero-value line.
             "INSERT INTO CONGEN (IdFactura, Concepto, NombreProducto, Valor, Impx, BImp, ImpVr) VALUES ('9', "
             "'Ventas', 'Pizza', 10800, 'IVA', '10800', 0)",
             "INSERT INTO CONGEN (IdFactura, Concepto, NombreProducto, Valor, Impx, BImp, ImpVr) VALUES ('9', "
             "'Ventas', 'Agua', 0, 'IVA', '5', 5)",
             "INSERT INTO CONGEN (IdFactura, Concepto, NombreProducto, Valor) VALUES ('9', 'Descuentos en Ventas', "
             "'Descuentos en Ventas', -1080)",
             // 10: a discount without sales (gross 0).
             "INSERT INTO CONGEN (IdFactura, Concepto, NombreProducto, Valor) VALUES ('10', 'Descuentos en Ventas', "
             "'Descuentos en Ventas', -300)",
             // 11: balanced already.
             "INSERT INTO CONGEN (IdFactura, Concepto, NombreProducto, Valor, Impx, BImp, ImpVr, Estado) VALUES "
             "('11', 'Ventas', 'Pizza', 10800, 'IVA', '10001', 799, 'Cancelado')",
         })
      db().execute(sql);
    direct.reset();
  }
  // IdFactura is text, so CLNG sorts invoices numerically (9 before 10 before 11), and Valor
  // breaks ties within an invoice.
  std::vector<std::string> sales() {
    return rows(
        "SELECT IdFactura, NombreProducto, BImp, ImpVr FROM CONGEN WHERE Concepto = 'Ventas' ORDER BY "
        "CLNG(IdFactura), Valor");
  }
};

TEST_F(TaxCorrection, CommonRegimeRecomputesUnbalancedInvoicesOnly) {
  ledger_of_invoices("Comun");
  open();
  w->click("cmdCorrImpuestosConGen");
  EXPECT_EQ(ui.lines(), std::vector<std::string>{"[Mantora] Proceso finalizado"});
  EXPECT_EQ(w->state("cmdCorrImpuestosConGen").caption, "Corregir Impuestos");
  EXPECT_EQ(sales(), (std::vector<std::string>{"9|Agua|0|0", "9|Pizza|9000|720", "11|Pizza|10001|799"}));
}

// Under any regime other than Comun, every sale takes its own Valor as base and 0 as tax, the
// balanced invoice 11 included.
TEST_F(TaxCorrection, OtherRegimeUntaxesAndAMissingOneChangesNothing) {
  ledger_of_invoices("Simplificado");
  open();
  w->click("cmdCorrImpuestosConGen");
  EXPECT_EQ(ui.lines(), std::vector<std::string>{"[Mantora] Proceso finalizado"});
  EXPECT_EQ(sales(), (std::vector<std::string>{"9|Agua|0|0", "9|Pizza|10800|0", "11|Pizza|10800|0"}));
}

TEST_F(TaxCorrection, MissingRegimeChangesNothing) {
  ledger_of_invoices(nullptr);
  const std::vector<std::string> before = sales();
  open();
  w->click("cmdCorrImpuestosConGen");
  ASSERT_EQ(ui.lines().size(), 1u);
  // A single message saying nothing changed is shown, and the sales rows match the snapshot taken
  // before the press.
  EXPECT_NE(ui.lines()[0].find("no se cambió nada"), std::string::npos);
  EXPECT_EQ(sales(), before);
}

class DayRemoval : public Ledger {
 protected:
  // Invoices 9990..9995 on 1 April, 9996..10001 on 2 April, 10002..10010 on 3 April (a discount on 10005), each
  // a sale and a payment.
  void three_days() {
    db().execute("DELETE FROM CONGEN");
    auto invoice = [&](int n, const char* day) {
      for (const char* concepto : {"Ventas", "Caja Recibido"})
        db().execute(std::string("INSERT INTO CONGEN (IdFactura, Concepto, Valor, Fecha) VALUES ('") +
                     std::to_string(n) + "', '" + concepto + "', 100, #" + day + "#)");
    };
    for (int n = 9990; n <= 9995; ++n) invoice(n, "2024/04/01");
    for (int n = 9996; n <= 10001; ++n) invoice(n, "2024/04/02");
    for (int n = 10002; n <= 10010; ++n) invoice(n, "2024/04/03");
    db().execute(
        "INSERT INTO CONGEN (IdFactura, Concepto, NombreProducto, Valor, Fecha) VALUES ('10005', "
        "'Descuentos en Ventas', 'Descuentos en Ventas', -10, #2024/04/03#)");
    db().execute("INSERT INTO RVENT (Concepto, Valor, Fecha) VALUES ('Ventas', 1, #2024/04/02#)");
    direct.reset();
  }
  std::vector<std::string> invoices(const char* day) {
    return rows(std::string("SELECT DISTINCT IdFactura FROM CONGEN WHERE Fecha = #") + day +
                "# ORDER BY CLNG(IdFactura)");
  }
};

TEST_F(DayRemoval, LaterInvoicesShiftDownByTheDaysInvoicesAcross10000) {
  three_days();
  open();
  // One queued yes answers the confirmation the removal asks for.
  ui.answers.push_back(true);
  w->set_date("dtpRevisionFecha", jet::date_serial(2024, 4, 2));
  w->click("cmdRevisionFecha");
  ASSERT_EQ(ui.lines().size(), 1u);
  // The one message names the day and its 12 rows.
  EXPECT_NE(ui.lines()[0].find("2024/04/02 (12 registros)"), std::string::npos);
  EXPECT_EQ(w->state("cmdRevisionFecha").caption, "Revisar fecha");
  EXPECT_EQ(rows("SELECT COUNT(*) FROM CONGEN WHERE Fecha = #2024/04/02#"), std::vector<std::string>{"0"});
  EXPECT_EQ(rows("SELECT COUNT(*) FROM RVENT WHERE Fecha = #2024/04/02#"), std::vector<std::string>{"0"});
  EXPECT_EQ(invoices("2024/04/01").size(), 6u);
  // The 3 April invoices 10002..10010 each drop by the 6 invoices removed, giving 9996..10004. The
  // numbering therefore goes from five digits back to four, and the order stays numeric.
  EXPECT_EQ(invoices("2024/04/03"),
            (std::vector<std::string>{"9996", "9997", "9998", "9999", "10000", "10001", "10002", "10003", "10004"}));
  // The discount row moves with its invoice: 10005 − 6 = 9999.
  EXPECT_EQ(rows("SELECT IdFactura FROM CONGEN WHERE Concepto = 'Descuentos en Ventas'"),
            std::vector<std::string>{"9999"});
}

TEST_F(DayRemoval, NoOrAMergeChangesNothing) {
  three_days();
  // Invoice 9999 on 1 April too: the shifted 10002 would become a second 9999.
  db().execute("INSERT INTO CONGEN (IdFactura, Concepto, Valor, Fecha) VALUES ('9999', 'Ventas', 5, #2024/04/01#)");
  direct.reset();
  // Rows are read in IdComanda order, so any change to an invoice number or a date on any row
  // would show as a difference.
  const std::vector<std::string> before = rows("SELECT IdFactura & ' ' & Fecha FROM CONGEN ORDER BY IdComanda");
  open();
  w->set_date("dtpRevisionFecha", jet::date_serial(2024, 4, 2));
  // Answering no to the confirmation leaves CONGEN untouched.
  ui.answers.push_back(false);
  w->click("cmdRevisionFecha");
  EXPECT_EQ(rows("SELECT IdFactura & ' ' & Fecha FROM CONGEN ORDER BY IdComanda"), before);
  ui.clear();
  ui.answers.push_back(true);
  // Even when the confirmation is accepted, the clash with 9999 means neither the ledger nor the 2
  // April summary row is changed. Two messages are shown instead of the single success line.
  w->click("cmdRevisionFecha");
  EXPECT_EQ(ui.lines().size(), 2u);
  EXPECT_EQ(rows("SELECT IdFactura & ' ' & Fecha FROM CONGEN ORDER BY IdComanda"), before);
  EXPECT_EQ(rows("SELECT COUNT(*) FROM RVENT WHERE Fecha = #2024/04/02#"), std::vector<std::string>{"1"});
}

class Pruning : public Ledger {
 protected:
  void history() {
    // Three days of history straddle the new year, one row per day in each of the three tables,
    // with 31 December as the cut-off used below.
    for (const char* day : {"2023/12/30", "2023/12/31", "2024/01/01"}) {
      db().execute(std::string("INSERT INTO CONGEN (Concepto, Valor, Fecha) VALUES ('Ventas', 1, #") + day + "#)");
      db().execute(std::string("INSERT INTO RVENT (Concepto, Valor, Fecha) VALUES ('Ventas', 1, #") + day + "#)");
      db().execute(std::string("INSERT INTO MOVINV (Codigo, Fecha) VALUES ('A', #") + day + "#)");
    }
    direct.reset();
  }
  std::string counts() {
    std::string out;
    for (const char* t : {"CONGEN", "RVENT", "MOVINV"})
      out += std::string(t) + "=" + rows(std::string("SELECT COUNT(*) FROM ") + t)[0] + " ";
    return out;
  }
  std::vector<std::string> backups() {
    std::vector<std::string> out;
    for (const std::string& name : home_listing())
      if (name.rfind("Copia de seguridad", 0) == 0) out.push_back(name);
    return out;
  }
};

TEST_F(Pruning, ARefusedOrCancelledDayDeletesNothingAndWritesNoBackup) {
  history();
  const std::string before = counts();
  open();
  // nullopt stands for cancelling the input box. The other answers are: empty text, day-first
  // text, text wrapped in #, text that breaks out of a date literal, 30 February, 8 March (after
  // the clock's 7 March), and a one-digit month. Each must be refused before anything is copied or
  // deleted.
  const std::optional<std::string> answers[] = {
      std::nullopt, "",           "31/12/2023", "#01/02/2024#", "2023/12/31# OR 1=1 OR #",
      "2023/02/30", "2024/03/08", "2023/1/31",
  };
  for (const auto& answer : answers) {
    SCOPED_TRACE(answer.value_or("(cancel)"));
    ui.clear();
    ui.answers.push_back(true);
    ui.inputs.push_back(answer);
    w->click("cmdEliminarTresMeses");
    EXPECT_EQ(ui.lines().back(), "[Mantora] Error en la fecha");
    EXPECT_EQ(counts(), before);
    EXPECT_TRUE(backups().empty());
  }
  ui.clear();
  // Refusing the first confirmation ends the press with one message, and no date is asked for.
  ui.answers.push_back(false);
  w->click("cmdEliminarTresMeses");
  EXPECT_EQ(ui.lines().size(), 1u);
  EXPECT_EQ(counts(), before);
}

TEST_F(Pruning, AGoodDayDeletesUpToItAfterABackupWithThePreviousRows) {
  history();
  open();
  const std::string before = counts();
  // Both the dashed and the slashed forms of the same day are accepted. The second press finds
  // nothing left to delete, but it still writes its own backup.
  for (const char* typed : {"2023-12-31", "2023/12/31"}) {
    ui.answers.push_back(true);
    ui.inputs.push_back(std::string(typed));
    w->click("cmdEliminarTresMeses");
  }
  EXPECT_EQ(ui.lines().back(), "[Mantora] Proceso completo de eliminacion");
  // Only 1 January of the history survives, alongside the 6 and 7 March sales seeded in SetUp. 30
  // and 31 December are gone from all three tables.
  EXPECT_EQ(rows("SELECT Fecha FROM CONGEN WHERE Concepto = 'Ventas' ORDER BY Fecha"),
            (std::vector<std::string>{"01/01/2024", "06/03/2024", "07/03/2024", "07/03/2024"}));
  EXPECT_EQ(rows("SELECT COUNT(*) FROM RVENT WHERE Fecha <= #2023/12/31#"), std::vector<std::string>{"0"});
  EXPECT_EQ(rows("SELECT COUNT(*) FROM MOVINV"), std::vector<std::string>{"1"});
  // Clock 7 March 2024 15:20:25: both presses in the same second, the second copy beside the first.
  EXPECT_EQ(backups(), (std::vector<std::string>{"Copia de seguridad 0703202415202520.mdb",
                                                 "Copia de seguridad 0703202415202520_2.mdb"}));
  auto copy = engine::Database::open(file("Copia de seguridad 0703202415202520.mdb"), "");
  std::string copied;
  for (const char* t : {"CONGEN", "RVENT", "MOVINV"})
    copied +=
        std::string(t) + "=" + jet::to_text(copy->query(std::string("SELECT COUNT(*) FROM ") + t).rows[0][0]) + " ";
  // The first backup holds the counts from before any deletion.
  EXPECT_EQ(copied, before);
}

class Duplicates : public Ledger {
 protected:
  // Three TERCEROS rows share document 900: ids 4 and 2 are both 'Ana', while 3 is 'Ana Maria'.
  // The two RVENT rows of 1 February differ only in ID and Valor. The two MOVINV rows are
  // identical.
  void duplicates() {
    for (const char* sql : {
             "INSERT INTO TERCEROS (IdTercero, IdDocumento, Nombre) VALUES (4, '900', 'Ana')",
             "INSERT INTO TERCEROS (IdTercero, IdDocumento, Nombre) VALUES (2, '900', 'Ana')",
             "INSERT INTO TERCEROS (IdTercero, IdDocumento, Nombre) VALUES (3, '900', 'Ana Maria')",
             "INSERT INTO RVENT (ID, Concepto, NombreProducto, Cantidad, Valor, Fecha, Item, CodigoC, Area) VALUES "
             "(50, 'Efectivo', 'Ingresos Efectivo', 1, 900, #2024/02/01#, 200, '1105', 'Caja')",
             "INSERT INTO RVENT (ID, Concepto, NombreProducto, Cantidad, Valor, Fecha, Item, CodigoC, Area) VALUES "
             "(51, 'Efectivo', 'Ingresos Efectivo', 1, 1200, #2024/02/01#, 200, '1105', 'Caja')",
             "INSERT INTO MOVINV (Codigo, Fecha, Cantidad) VALUES ('A', #2024/02/01#, 1)",
             "INSERT INTO MOVINV (Codigo, Fecha, Cantidad) VALUES ('A', #2024/02/01#, 1)",
         })
      db().execute(sql);
    direct.reset();
  }
  std::string state() {
    std::string out;
    for (const auto& r : rows("SELECT IdTercero & ' ' & Nombre FROM TERCEROS ORDER BY IdTercero")) out += r + "; ";
    for (const auto& r : rows("SELECT ID & ' ' & Valor & ' ' & CodigoC & ' ' & Area FROM RVENT WHERE Fecha = "
                              "#2024/02/01#"))
      out += r + "; ";
    return out + "movinv=" + rows("SELECT COUNT(*) FROM MOVINV")[0] + " rvent=" + rows("SELECT COUNT(*) FROM RVENT")[0];
  }
};

TEST_F(Duplicates, InPlaceKeepingColumnsAndTwiceEqualsOnce) {
  duplicates();
  open();
  // The column counts are taken before the press, to show the tables are rewritten in place with
  // the same columns.
  const size_t columns = db().table("RVENT")->columns.size() + db().table("TERCEROS")->columns.size();
  w->click("cmdEliminarDuplicados");
  EXPECT_EQ(ui.lines(), std::vector<std::string>{"[Mantora] Proceso completo"});
  const std::string once = state();
  // Of the two Ana rows, id 2 stays and id 4 goes, while 'Ana Maria' stays because its name
  // differs. Of the two cash rows, ID 51 with 1200 stays. Both MOVINV rows stay. RVENT ends with 6
  // seeded rows + 1 = 7.
  EXPECT_EQ(once, "2 Ana; 3 Ana Maria; 51 1200 1105 Caja; movinv=2 rvent=7");
  w->click("cmdEliminarDuplicados");
  EXPECT_EQ(state(), once);
  EXPECT_EQ(db().table("RVENT")->columns.size() + db().table("TERCEROS")->columns.size(), columns);
}

TEST_F(Duplicates, ALeftoverWorkingTableStopsBeforeAnyChange) {
  duplicates();
  // WHERE 1=0 copies RVENT's columns without rows, leaving an empty table named nRvent.
  db().execute("SELECT * INTO nRvent FROM RVENT WHERE 1=0");
  direct.reset();
  const std::string before = state();
  open();
  w->click("cmdEliminarDuplicados");
  ASSERT_EQ(ui.lines().size(), 1u);
  // The single message names the leftover table, and the snapshot shows no table changed.
  EXPECT_NE(ui.lines()[0].find("nRvent"), std::string::npos);
  EXPECT_EQ(state(), before);
}

// An older-shape database: terceros has no Cupo column; every distinct third party stays.
class OlderShape : public testing::ConsoleHome {};

TEST_F(OlderShape, DuplicateRemovalKeepsEveryThirdParty) {
  {
    // The block scope closes this handle before write_acceso and the window touch the file.
    auto db = posdb::create_database(file("old.mdb"), posdb::Shape::Old);
    db->execute("INSERT INTO XX0100 (NOMBRE, DESCRIPCION, VR, Vr2) VALUES ('Clave', 'K1', '0', 0)");
    db->execute(
        "INSERT INTO COMANDAS (NombreProducto, Fecha, Valor, IdFactura, IdProducto) "
        "VALUES ('Registro de Control', #2024/03/07#, 0, 1, 1)");
    for (int id = 1; id <= 5; ++id)
      db->execute("INSERT INTO TERCEROS (IdTercero, IdDocumento, Nombre) VALUES (" + std::to_string(id) + ", '" +
                  std::to_string(100 + id) + "', 'T" + std::to_string(id) + "')");
    // Id 9 repeats document 101 and name T1 of id 1, so it is the only duplicate. Ids 1..5 all
    // differ and must all stay.
    db->execute("INSERT INTO TERCEROS (IdTercero, IdDocumento, Nombre) VALUES (9, '101', 'T1')");
  }
  write_acceso(file("old.mdb"));
  ui::ScriptedUi ui;
  ui.inputs.push_back("0514");
  StartupOptions options{home(), [] { return testing::at(14, 5); }, {}};
  // This window's clock is midnight of 7 March, with no time of day.
  options.now = jet::date_serial(2024, 3, 7);
  Inicio w(ui, options);
  ASSERT_EQ(w.start(), StartResult::Started);
  ui.clear();
  w.click("cmdEliminarDuplicados");
  EXPECT_EQ(ui.lines(), std::vector<std::string>{"[Mantora] Proceso completo"});
  // The window's connection is closed before the file is opened directly for the check.
  w.dao().CerrarConexion();
  auto db = engine::Database::open(file("old.mdb"), "");
  std::string ids;
  for (const auto& row : db->query("SELECT IdTercero FROM TERCEROS ORDER BY IdTercero").rows)
    ids += jet::to_text(row[0]) + " ";
  EXPECT_EQ(ids, "1 2 3 4 5 ");
}

TEST_F(Ledger, SingleStatementCorrections) {
  // Only Pizza gets a precio1, so only its sales can match a price list.
  db().execute("UPDATE PRODUCTOS SET precio1 = 10800 WHERE CodigoAB = 'P1'");
  db().execute("INSERT INTO COMANDAS (Concepto, Especie, Valor) VALUES ('Caja Recibido', 'Cortesia', 500)");
  db().execute("INSERT INTO COMANDAS (Concepto, Especie, Valor) VALUES ('Caja Recibido', 'Efectivo', 900)");
  direct.reset();
  open();
  struct Case {
    const char* control;
    std::vector<std::string> messages;
    const char* sql;
    std::vector<std::string> after;
  } cases[] = {
      {"Command4", {}, "SELECT NombreProducto, BImp, ImpVr FROM CONGEN WHERE Impx = 'Exento'", {"Agua|0|0"}},
      {"cmdListaPrecio",
       {"[Mantora] proceso termiando"},
       "SELECT Valor, listaPrecio FROM CONGEN WHERE Concepto = 'Ventas' ORDER BY Valor",
       {"3000|0", "10800|1", "32400|0"}},
      {"cmdCorregirCortesias",
       {"[Mantora] arreglo completo"},
       "SELECT Especie FROM COMANDAS WHERE Concepto = 'Caja Recibido'",
       {"Efectivo"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    ui.clear();
    w->click(c.control);
    EXPECT_EQ(ui.lines(), c.messages);
    EXPECT_EQ(rows(c.sql), c.after);
  }
}

TEST_F(Ledger, AreaCategoriaReportsExistingColumnsAndStillFillsThem) {
  open();
  rebuild(jet::date_serial(2024, 3, 7));
  // Clearing both columns on every summary row shows that the button fills them again from
  // PRODUCTOS.
  db().execute("UPDATE RVENT SET Area = NULL, Categoria = NULL");
  direct.reset();
  ui.clear();
  w->click("cmdAreaCategoriaRvent");
  // The button shows two messages before the final one.
  ASSERT_EQ(ui.lines().size(), 3u);
  EXPECT_EQ(ui.lines().back(), "[Mantora] Proceso finalizado");
  EXPECT_EQ(w->state("cmdAreaCategoriaRvent").caption, "Area Categoria Rvent");
  // Sales of the day (Item 1) take Negocio as Area and Categoria from their product: Agua → Bar,
  // Bebidas; Pizza → Cocina, Platos.
  EXPECT_EQ(rows("SELECT NombreProducto & ' ' & Area & ' ' & Categoria FROM RVENT WHERE Concepto = 'Ventas' AND "
                 "Item = 1 ORDER BY NombreProducto"),
            (std::vector<std::string>{"Agua Bar Bebidas", "Pizza Cocina Platos"}));
}

TEST_F(Ledger, MesaIdFacturaCopiesTheInvoiceOfSalesAndPayments) {
  // Every ledger row gets invoice 77 and table M3, so afterwards a row shows which of the two it
  // holds.
  db().execute("UPDATE CONGEN SET IdFactura = '77', IdMesa = 'M3'");
  direct.reset();
  open();
  w->click("cmdMesaIdFactura");
  EXPECT_EQ(ui.lines(), std::vector<std::string>{"[Mantora] Proceso completo"});
  // Sales and payments now carry their invoice number in IdMesa.
  EXPECT_EQ(rows("SELECT DISTINCT IdMesa FROM CONGEN WHERE Concepto IN ('Ventas', 'Caja Recibido')"),
            std::vector<std::string>{"77"});
  // Transfers are left out, so their IdMesa keeps the M3 written above.
  EXPECT_EQ(rows("SELECT DISTINCT IdMesa FROM CONGEN WHERE Concepto = 'Traslado Efectivo'"),
            std::vector<std::string>{"M3"});
}

}  // namespace
}  // namespace mantora::console
