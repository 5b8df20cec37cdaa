// The seed lists: the expense list (Command23) with real dates, and the
// ledger's return lines (cmdCodigosKaveron) with a quote in the waiter's
// name, a fractional quantity and invoice texts that are no number.
#include <gtest/gtest.h>

#include "schema/schema_console.h"
#include "schema/seed_lists.h"

namespace mantora::schema {
namespace {

using testing::corpus_sequence;

// The corpus's statement with the date written as the day it stands for.
std::string with_real_date(std::string sql) {
  // Tries each written form in turn, looking for it between ", " and ", 0)". The first hit is
  // replaced starting just after the comma, so "..., 25/07/16, 0)" becomes "..., '2016/07/25',
  // 0)". Only that one occurrence changes, and text holding none of the forms comes back
  // unchanged.
  for (const auto& [written, day] : std::vector<std::pair<std::string, std::string>>{
           {"'01/01/01'", "'2001/01/01'"}, {"25/07/16", "'2016/07/25'"}, {"01/01/01", "'2001/01/01'"}}) {
    size_t at = sql.find(", " + written + ", 0)");
    if (at != std::string::npos) return sql.replace(at + 2, written.size(), day);
  }
  return sql;
}

TEST(ExpenseList, EveryItemIsTheListedRowWithItsDateAsADay) {
  std::vector<engine::testing::CorpusEntry> corpus = corpus_sequence("seeds.expenses");
  // Entry 0 is the delete, so item i is checked against corpus entry i + 1.
  ASSERT_EQ(corpus.size(), 38u);  // the delete, then the 37 items
  ASSERT_EQ(SeedLists::expense_items().size(), 37u);
  for (size_t i = 0; i < 37; ++i)
    EXPECT_EQ(SeedLists::insert_statement(SeedLists::expense_items()[i]), with_real_date(corpus[i + 1].sql));
}

// Text of a leading blank and digits only is accepted, 0 included. Empty or blank text, letters, a
// decimal comma, null and a value beyond the int32 range (99999999999 > 2147483647) all give no
// invoice.
TEST(ReturnInvoice, OnlyAWholeNumberNamesAnInvoice) {
  const std::pair<data::Variant, std::optional<int32_t>> cases[] = {
      {data::Variant(" 101"), 101},
      {data::Variant(" 0"), 0},
      {data::Variant(""), std::nullopt},
      {data::Variant(" "), std::nullopt},
      {data::Variant(" 12a"), std::nullopt},
      {data::Variant(" 1,5"), std::nullopt},
      {data::Variant(" 99999999999"), std::nullopt},
      {data::Variant::null(), std::nullopt},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(SeedLists::invoice_number(text), expected) << text.text();
}

// A whole-number quantity with a plain waiter must reproduce the corpus's return statement
// exactly; the fractional case is checked only by substring.
TEST(ReturnLine, IsTheListedInsertWithTheQuantityInSqlFormAndTheWaiterQuoteDoubled) {
  EXPECT_EQ(SeedLists::return_line_statement(data::Variant(int32_t{2}), "MESERO1"),
            corpus_sequence("seeds.returns").at(1).sql);
  // A Single keeps its own digits (0.1, not 0.100000001490116).
  const std::string sql = SeedLists::return_line_statement(data::Variant(0.1f), "O'Neil");
  EXPECT_NE(sql.find("NombreProducto, 0.1, (Valor / CANTIDAD) * 0.1, Fecha, Hora, 'O''Neil', "), std::string::npos)
      << sql;
}

// SetUp does not start the console, so a test can add rows before start_on opens the database.
class SeedListsOnDemo : public testing::SchemaConsole {
 protected:
  void SetUp() override {
    posdb::FixtureOptions o;
    o.demo_days = 1;
    o.invoices_per_day = 2;
    f = std::make_unique<posdb::Fixture>(o);
  }
  double count(const std::string& sql) {
    double n = f->scalar(sql).number();
    f->close();
    return n;
  }
  std::unique_ptr<posdb::Fixture> f;
};

// The second press must leave the same 37 rows as the first (17 dated 2016/07/25 plus 20 dated
// 2001/01/01), not add to them.
TEST_F(SeedListsOnDemo, TheExpenseListHas37RowsWithRealDatesTwice) {
  start_on(*f);
  for (int press = 0; press < 2; ++press) {
    ui.clear();
    w->click("Command23");
    EXPECT_EQ(failures(), std::vector<std::string>{});
    EXPECT_EQ(ui.lines().back(), "[Mantora] Informacion correctamente Actualizada");
    EXPECT_EQ(count("SELECT COUNT(*) FROM inventar"), 37);
    EXPECT_EQ(count("SELECT COUNT(*) FROM inventar WHERE FECHA = #2016/07/25#"), 17);
    EXPECT_EQ(count("SELECT COUNT(*) FROM inventar WHERE FECHA = #2001/01/01#"), 20);
    EXPECT_EQ(count("SELECT COUNT(*) FROM inventar WHERE CODIGO IN (920000001, 920000002) AND TIPO = 'FIJO'"), 2);
  }
}

TEST_F(SeedListsOnDemo, AReturnLineIsWrittenWithTheQuotedWaiterAndTheFractionalQuantityAndBadTextsAreSkipped) {
  // Each call adds one congen line for invoice 987654 with the given concept, detail, quantity,
  // value and waiter; BImp repeats the value and the date is fixed.
  auto line = [&](const char* concepto, const char* detalle, double cantidad, double valor, const char* mesero) {
    f->insert("congen", {{"IdFactura", 987654},
                         {"NombreProducto", "Pan Kaveron"},
                         {"Cantidad", cantidad},
                         {"Valor", valor},
                         {"BImp", valor},
                         {"ImpVr", 0.0},
                         {"Concepto", concepto},
                         {"detalle", detalle},
                         {"Mesero", mesero},
                         {"Fecha", jet::Value::date(45000)}});
  };
  line("Ventas", "", 4, 8000, "MESERO1");
  // Only this return line's detail ends in the number of an existing invoice; the details ending
  // in "abc" or in nothing give no invoice number at all.
  line("Devolucion Mercancia", "Devolucion Factura No 987654", 0.5, 1000, "O'Neil");
  line("Devolucion Mercancia", "Devolucion Factura No abc", 1, 2000, "Ana");
  line("Devolucion Mercancia", "Devolucion Factura No ", 1, 2000, "Ana");
  line("Devolucion Mercancia", "Devolucion Factura No 0", 1, 2000, "Ana");
  // The console starts only after the lines are in, so it works on the database as written.
  start_on(*f);
  w->click("cmdCodigosKaveron");
  EXPECT_EQ(failures(), std::vector<std::string>{});
  EXPECT_EQ(ui.lines().back(), "[Mantora] ACTUALIZACION COMPLETA");
  // Exactly one return row comes out. It copies 0.5 and 1000 from the half-unit line and keeps the
  // apostrophe in O'Neil.
  EXPECT_EQ(count("SELECT COUNT(*) FROM congen WHERE Concepto = 'Devolucion' AND NombreProducto = 'Pan Kaveron'"), 1);
  const std::string written = " FROM congen WHERE Concepto = 'Devolucion' AND NombreProducto = 'Pan Kaveron'";
  EXPECT_DOUBLE_EQ(count("SELECT Cantidad" + written), 0.5);
  EXPECT_DOUBLE_EQ(count("SELECT Valor" + written), 1000);
  EXPECT_EQ(f->scalar("SELECT Mesero FROM congen WHERE Concepto = 'Devolucion' AND NombreProducto = 'Pan Kaveron'")
                .as_string(),
            "O'Neil");
}

}  // namespace
}  // namespace mantora::schema
