// journal_test.cpp — "Generar contabilidad" on a crafted ledger of a few days:
// the exact journal lines of every kind of movement, the sales tax only for
// the regime "Comun", the day whose expense has no account code, the lines
// the generation does not own, a second run, a cancel and a failed read.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "console/fixture_console.h"
#include "jet/convert.h"
#include "jet/dates.h"

namespace mantora::accounting {
namespace {

const double kDay1 = jet::date_serial(2019, 12, 2);
const double kDay2 = jet::date_serial(2019, 12, 3);
const double kToday = kDay2 + 0.5;  // the console's clock: 03/12/2019 12:00

using Lines = std::vector<std::string>;

Lines sorted(Lines lines) {
  std::sort(lines.begin(), lines.end());
  return lines;
}

std::string cell(const jet::Value& v) { return v.is_null() ? "<null>" : jet::to_text(v); }

class Journal : public console::testing::FixtureConsole {
 protected:
  void SetUp() override {
    f = std::make_unique<posdb::Fixture>();
    f->insert("XX0100", {{"NOMBRE", "Regimen"}, {"DESCRIPCION", "Comun"}});
    f->insert("terceros", {{"IdTercero", 7}, {"IdDocumento", "900111222"}, {"Nombre", "Cliente Siete"}});
    craft_ledger();
    craft_existing_journal();
  }

  void ledger(const std::string& concepto, const std::string& nombre, double valor, double fecha,
              std::vector<std::pair<std::string, posdb::Cell>> more) {
    std::vector<std::pair<std::string, posdb::Cell>> row = {{"Concepto", concepto},
                                                            {"NombreProducto", nombre},
                                                            {"Valor", valor},
                                                            {"Fecha", jet::Value::date(fecha)},
                                                            {"ImpVr", 0.0}};
    for (auto& m : more) {
      auto same = std::find_if(row.begin(), row.end(), [&](const auto& r) { return r.first == m.first; });
      if (same != row.end()) same->second = m.second;
      else row.push_back(m);
    }
    f->insert("congen", row);
  }

  void craft_ledger() {
    // Day 1: sales with and without tax, one of a third party that is not in terceros, a discount.
    ledger("Ventas", "Hamburguesa", 11900, kDay1,
           {{"BImp", "10000"}, {"Impx", "IVA"}, {"ImpVr", 1900.0}, {"IdFactura", "101"}, {"Tercero", "7"}});
    ledger("Ventas", "Gaseosa", 3000, kDay1, {{"BImp", "3000"}, {"Impx", ""}, {"IdFactura", "101"}, {"Tercero", "7"}});
    ledger("Ventas", "Papas", 4998.6, kDay1,
           {{"BImp", "4200,5"}, {"Impx", "IVA"}, {"ImpVr", 798.1}, {"IdFactura", "102"}, {"Tercero", "99"}});
    ledger("Descuentos en Ventas", "Descuentos en Ventas", -500, kDay1, {{"IdFactura", "101"}, {"Tercero", "7"}});
    // Payments received: cash, card, credit (any case), tips, delivery, and a zero one.
    ledger("Caja Recibido", "Efectivo", 14400, kDay1,
           {{"Especie", "Efectivo"}, {"detalle", ""}, {"IdFactura", "101"}, {"Tercero", "7"}});
    ledger("Caja Recibido", "Tarjeta", 5000, kDay1,
           {{"Especie", "Tarjeta"}, {"detalle", "Visa"}, {"IdFactura", "102"}, {"Tercero", "99"}});
    ledger("Caja Recibido", "Credito", 3000, kDay1,
           {{"Especie", "Efectivo"}, {"detalle", "credito 30 dias"}, {"IdFactura", "102"}, {"Tercero", "99"}});
    ledger("Caja Recibido", "Valor recibido propinas", 1000, kDay1,
           {{"Especie", "Efectivo"}, {"IdFactura", "101"}, {"Tercero", "7"}});
    ledger("Caja Recibido", "Valor recibido domicilio", 2000, kDay1,
           {{"Especie", "Tarjeta"}, {"IdFactura", "102"}, {"Tercero", "99"}});
    ledger("Caja Recibido", "Bono", 0, kDay1, {{"Especie", "Efectivo"}, {"IdFactura", "102"}});
    // A purchase on credit, an expense with tax, cash transfers out and in.
    ledger("Compras y Gastos", "Carne", 50000, kDay1,
           {{"CodigoC", "143005001"},
            {"Impx", ""},
            {"Especie", "Efectivo"},
            {"detalle", "CREDITO proveedor"},
            {"IdFactura", "501"},
            {"Tercero", "7"}});
    ledger("Compras y Gastos", "Servicios publicos", 11900, kDay1,
           {{"CodigoC", "513525001"},
            {"Impx", "IVA"},
            {"ImpVr", 1900.0},
            {"Especie", "Efectivo"},
            {"detalle", ""},
            {"IdFactura", "502"}});
    ledger("Traslado Efectivo", "Salida a banco", -30000, kDay1,
           {{"Especie", "Efectivo"}, {"detalle", ""}, {"IdFactura", "901"}});
    ledger("Traslado Efectivo", "Entrada de caja", 20000, kDay1,
           {{"Especie", "Efectivo"}, {"detalle", ""}, {"IdFactura", "902"}});
    // Cost of the day's sales in the summary.
    f->insert("rvent", {{"Concepto", "Ventas"},
                        {"NombreProducto", "Hamburguesa"},
                        {"Cantidad", 1.0},
                        {"Costo", 4000.0},
                        {"Fecha", jet::Value::date(kDay1)}});
    f->insert("rvent", {{"Concepto", "Ventas"},
                        {"NombreProducto", "Gaseosa"},
                        {"Cantidad", 2.0},
                        {"Costo", 800.0},
                        {"Fecha", jet::Value::date(kDay1)}});
    // Supplier payments: cash, bank, a negative one, and notes that stay out.
    for (auto [nombre, medio, valor] :
         {std::tuple{"Pago Carnes", "Efectivo", 20000.0}, std::tuple{"Pago Bebidas", "Banco", 15000.0},
          std::tuple{"Devolucion", "Efectivo", -200.0}, std::tuple{"Nota debito", "ND", 999.0},
          std::tuple{"Nota credito", "NC", 888.0}})
      f->insert("cxpg", {{"Concepto", "Pago Proveedores"},
                         {"NombreProducto", nombre},
                         {"idproducto", medio},
                         {"Valor", valor},
                         {"Tercero", "900111222"},
                         {"Fecha", jet::Value::date(kDay1)}});
    // Day 2: a sale and an expense without account code.
    ledger("Ventas", "Cafe", 2000, kDay2, {{"BImp", "2000"}, {"Impx", ""}, {"IdFactura", "104"}});
    ledger("Compras y Gastos", "Papeleria", 5000, kDay2,
           {{"CodigoC", ""}, {"Impx", ""}, {"Especie", "Efectivo"}, {"detalle", ""}, {"IdFactura", "503"}});
    // A sale before the first generated day.
    ledger("Ventas", "Antigua", 100, kDay1 - 2, {{"BImp", "100"}, {"IdFactura", "90"}});
  }

  void konta(const std::string& numero, const std::string& tipo, double fecha, const std::string& codigo,
             double credito) {
    f->insert("konta", {{"NumeroComp", numero},
                        {"TipoComp", tipo},
                        {"Fecha", jet::Value::date(fecha)},
                        {"Codigo", codigo},
                        {"Nombre", "Anterior"},
                        {"Debito", 0.0},
                        {"Credito", credito}});
  }

  // Lines the generation does not own, and one stale automatic line of day 1 that it replaces.
  void craft_existing_journal() {
    konta("Aut05/05/2018", "Diario", jet::date_serial(2018, 5, 5), "414015001", 1);
    konta("Aut30/11/2019", "Diario", kDay1 - 2, "414015001", 2);
    konta("Aut04/12/2019", "Diario", kDay2 + 1, "414015001", 3);
    konta("M-7", "Manual", kDay1, "110505001", 4);
    konta("Aut02/12/2019", "Diario", kDay1, "414015001", 999);
  }

  // The lines of one day as "Codigo|Nombre|Tercero|Debito|Credito|Concepto|Or", sorted; `own`: only the automatic
  // lines (else only the others).
  Lines day(double fecha, bool own = true) {
    auto rs = f->db().query(
        "SELECT Codigo, Nombre, Tercero, Debito, Credito, Concepto, [Or] FROM konta WHERE Fecha = ? AND " +
            std::string(own ? "" : "NOT ") + "(TipoComp = 'Diario' AND NumeroComp = 'Aut' & Fecha)",
        {jet::Value::date(fecha)});
    Lines out;
    for (const auto& r : rs.rows) {
      std::string line;
      for (size_t i = 0; i < r.size(); ++i) line += (i ? "|" : "") + cell(r[i]);
      out.push_back(line);
    }
    f->close();
    return sorted(out);
  }

  // Every line of the journal, in a fixed order.
  Lines whole_journal() {
    auto rs = f->db().query("SELECT * FROM konta");
    Lines out;
    for (const auto& r : rs.rows) {
      std::string line;
      for (const auto& v : r) line += cell(v) + "|";
      out.push_back(line);
    }
    f->close();
    return sorted(out);
  }

  double count(const std::string& sql) {
    double n = f->scalar(sql).number();
    f->close();
    return n;
  }

  void press() {
    ui.clear();
    w->click("cmdContabilidad");
  }

  std::unique_ptr<posdb::Fixture> f;
};

const Lines kDay1Lines = sorted({
    // sales, the third party looked up, the base rounded half to even
    "414015001|Hamburguesa|900111222|0|10000|Venta Diaria|101",
    "414015001|Gaseosa|900111222|0|3000|Venta Diaria|101",
    "414015001|Papas|<null>|0|4200|Venta Diaria|102",
    // discount, tips, delivery
    "417501001|Descuentos en Ventas|900111222|500|0|Descuentos en Ventas|101",
    "237095001|Valor recibido propinas|900111222|0|1000|Venta Diaria|101",
    "423510001|Valor recibido domicilio|<null>|0|2000|Venta Diaria|102",
    // payments received
    "110505001|Efectivo|900111222|14400|0|Efectivo|101",
    "111005001|Tarjeta|<null>|5000|0|Tarjeta|102",
    "220501001|Credito|<null>|3000|0|Proveedores Nacionales|102",
    "110505001|Valor recibido propinas|900111222|1000|0|Valor recibido propinas|101",
    "111005001|Valor recibido domicilio|<null>|2000|0|Valor recibido domicilio|102",
    // sales tax per tax name, invoice and third party
    "240801001|IVA|900111222|0|1900|Impuesto Ventas|101",
    "240801001||900111222|0|0|Impuesto Ventas|101",
    "240801001|IVA|<null>|0|798|Impuesto Ventas|102",
    // purchases, expenses and transfers net of tax, and what paid them
    "143005001|Carne|0|50000|0|Compras y Gastos|501",
    "513525001|Servicios publicos|0|10000|0|Compras y Gastos|502",
    "132505001|Salida a banco|0|30000|0|Traslado Efectivo|1",
    "132505001|Entrada de caja|0|20000|0|Traslado Efectivo|1",
    "240801001|Compras y Gastos|900111222|0|50000|Proveedores Nacionales|501",
    "110505001|Compras y Gastos|<null>|0|11900|Compras y Gastos|502",
    "110505001|Traslado Efectivo|<null>|0|30000|Traslado Efectivo|1",
    "110505001|Traslado Efectivo|<null>|0|20000|Traslado Efectivo|1",
    // tax paid on purchases
    "240811001||0|0|0|Impuesto Compras y Gastos|501",
    "240811001|IVA|0|1900|0|Impuesto Compras y Gastos|502",
    // cost of sales
    "613575001|Preparación de alimentos||5600|0|Alimentos preparados|0",
    "143010001|Productos Alimenticios||0|5600|Productos Alimenticios|0",
    // supplier payments
    "220101001|Pago Carnes|900111222|20000|0|Pago Proveedores|1",
    "220101001|Pago Bebidas|900111222|15000|0|Pago Proveedores|1",
    "110505001|Pago Carnes|900111222|0|20000|Pago Proveedores|1",
    "111005001|Pago Bebidas|900111222|0|15000|Pago Proveedores|1",
    "110505001|Devolucion|900111222|200|0|Pago Proveedores|1",
    // the day's result: 10000 + 3000 + 4200 + 2000 - 500 - 10000 - 5600
    "360501001|UTILIDAD DEL EJERCICIO|0|0|3100|UTILIDAD DEL EJERCICIO|1",
});

// Day 2 has no result line: its expense has no account code.
const Lines kDay2Lines = sorted({
    "414015001|Cafe|<null>|0|2000|Venta Diaria|104",
    "240801001||<null>|0|0|Impuesto Ventas|104",
    "|Papeleria|0|5000|0|Compras y Gastos|503",
    "110505001|Compras y Gastos|<null>|0|5000|Compras y Gastos|503",
    "240811001||0|0|0|Impuesto Compras y Gastos|503",
});

Lines without_sales_tax(const Lines& lines) {
  Lines out;
  for (const std::string& l : lines)
    if (l.find("|Impuesto Ventas|") == std::string::npos) out.push_back(l);
  return out;
}

TEST_F(Journal, WritesExactlyTheDaysEntriesAndReportsTheDayWithoutAccountCode) {
  start_on(*f, kToday);
  press();
  EXPECT_EQ(day(kDay1), kDay1Lines);
  EXPECT_EQ(day(kDay2), kDay2Lines);
  EXPECT_EQ(count("SELECT COUNT(*) FROM konta WHERE Fecha = #2019/12/01#"), 0);
  // One failure (the result of day 2), then the closing message names that day instead of the success message.
  ASSERT_EQ(failures().size(), 1u);
  EXPECT_EQ(ui.lines().back(), "[Mantora] Contabilidad incompleta (ver los errores): días 03/12/2019");
  EXPECT_EQ(count("SELECT COUNT(*) FROM congen WHERE Concepto = 'Traslado Efectivo' AND CodigoC = '132505001'"), 2);
  EXPECT_EQ(w->state("cmdContabilidad").caption, "Generar contabilidad");
}

TEST_F(Journal, SalesTaxOnlyForTheRegimeWrittenExactlyComun) {
  f->db().execute("UPDATE XX0100 SET DESCRIPCION = 'comun' WHERE NOMBRE = 'Regimen'");
  start_on(*f, kToday);
  press();
  EXPECT_EQ(day(kDay1), without_sales_tax(kDay1Lines));
  EXPECT_EQ(day(kDay2), without_sales_tax(kDay2Lines));
}

TEST_F(Journal, ADayWithoutMissingCodesClosesWithProcesoTerminado) {
  f->db().execute("UPDATE congen SET CodigoC = '519530001' WHERE NombreProducto = 'Papeleria'");
  start_on(*f, kToday);
  press();
  EXPECT_TRUE(failures().empty());
  EXPECT_EQ(ui.lines(), Lines{"[Mantora] Proceso terminado"});
  // 2000 of income less the 5000 expense, now of class 5.
  Lines lines = day(kDay2);
  EXPECT_NE(
      std::find(lines.begin(), lines.end(), "360501001|UTILIDAD DEL EJERCICIO|0|0|-3000|UTILIDAD DEL EJERCICIO|1"),
      lines.end());
}

TEST_F(Journal, KeepsEveryLineItDoesNotWriteBack) {
  const Lines before = whole_journal();
  start_on(*f, kToday);
  press();
  // Older days, days after today and the manual voucher of a regenerated day stay; the stale automatic line of
  // day 1 is replaced.
  EXPECT_EQ(count("SELECT COUNT(*) FROM konta WHERE Nombre = 'Anterior'"), 4);
  EXPECT_EQ(day(kDay1, false), Lines{"110505001|Anterior|<null>|0|4|<null>|<null>"});
  EXPECT_EQ(count("SELECT COUNT(*) FROM konta WHERE Credito = 999"), 0);
  EXPECT_EQ(count("SELECT COUNT(*) FROM konta WHERE NumeroComp = 'Aut02/12/2019' AND TipoComp = 'Diario'"),
            kDay1Lines.size());
  EXPECT_NE(before, whole_journal());
}

TEST_F(Journal, TwiceEqualsOnce) {
  start_on(*f, kToday);
  press();
  const Lines once = whole_journal();
  press();
  EXPECT_EQ(whole_journal(), once);
}

TEST_F(Journal, ACancelLeavesEveryDayWholeOrUntouched) {
  start_on(*f, kToday);
  ui.cancel_after_steps = 2;  // the transfers' codes and 01/12/2019 done
  press();
  EXPECT_EQ(ui.lines(), Lines{"[Mantora] Proceso cancelado: 2 de 4 pasos completados"});
  EXPECT_EQ(day(kDay1), Lines{"414015001|Anterior|<null>|0|999|<null>|<null>"});
  EXPECT_TRUE(day(kDay2).empty());
  ui.cancel_after_steps = -1;
  press();
  EXPECT_EQ(day(kDay1), kDay1Lines);
}

TEST_F(Journal, ADiskFullInsideADayLeavesThatDayAsItWas) {
  // Enough sales on day 2 that its lines need new pages of the file.
  for (int i = 0; i < 300; ++i)
    ledger("Ventas", "Relleno " + std::to_string(i), 1000, kDay2, {{"BImp", "1000"}, {"IdFactura", "300"}});
  konta("Aut03/12/2019", "Diario", kDay2, "414015001", 555);
  start_on(*f, kToday);
  // The file is capped at its size once day 1 is written: day 2 fails after its delete, inside its inserts.
  w->on_change = [&](const std::string& name) {
    if (name == "cmdContabilidad" && w->state(name).caption == "Registrando Contabilidad 03/12/2019")
      w->dao().database().limit_size(1);
  };
  press();
  ASSERT_EQ(ui.lines().size(), 1u);
  EXPECT_NE(ui.lines()[0].find("(error 3035)"), std::string::npos) << ui.lines()[0];
  EXPECT_EQ(day(kDay1), kDay1Lines);
  EXPECT_EQ(day(kDay2), Lines{"414015001|Anterior|<null>|0|555|<null>|<null>"});
}

TEST_F(Journal, AFailedReadOfTheRegimeChangesNothing) {
  start_on(*f, kToday);
  const Lines before = whole_journal();
  w->dao().comando("DROP TABLE XX0100");
  press();
  ASSERT_EQ(ui.lines().size(), 1u);
  EXPECT_EQ(ui.lines()[0].rfind("[Mantora] Error ", 0), 0u) << ui.lines()[0];
  EXPECT_EQ(whole_journal(), before);
}

TEST_F(Journal, ADatabaseWithoutTheJournalTableGetsOneMessage) {
  start_on(*f, kToday);
  w->dao().comando("DROP TABLE konta");
  press();
  EXPECT_EQ(ui.lines(), Lines{"[Mantora] La base de datos no tiene la tabla konta: no se generó la contabilidad"});
  EXPECT_TRUE(failures().empty());
}

TEST_F(Journal, TheDayLoopShowsEachDayOnTheButton) {
  start_on(*f, kToday);
  press();
  const Lines progress = ui.progress_lines();
  for (const char* label : {"1/4 Registrando Contabilidad 01/12/2019", "3/4 Registrando Contabilidad 03/12/2019"})
    EXPECT_NE(std::find(progress.begin(), progress.end(), label), progress.end()) << label;
}

}  // namespace
}  // namespace mantora::accounting
