// The purchase costs ("poner costos en movInv"): the console's set-based
// statements give every movement the cost that the purchase lines give it
// when they are taken one by one in date order, as the point-of-sale
// program's own loop does. The loop is written here in its plain form and
// both run on the same small books: ties on a day and on a moment, purchases
// costing 0, lines without quantity, items without purchases, movements
// older than every purchase, without a date or with a cost of their own.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "inventory_console.h"
#include "jet/convert.h"
#include "jet/dates.h"
#include "support/fixture.h"

namespace mantora::inventory {
namespace {

using posdb::Fixture;

// The loop: purchase movements priced by the purchase of their day, costs
// cleared for items with a cost, then each purchase line with a quantity, in
// date order (lines of the same moment in the order they were recorded),
// gives the absolute unit cost to the item's movements of its day and later,
// and to earlier ones still at 0.
void purchase_costs_one_by_one(engine::Database& db) {
  db.execute(
      "UPDATE MOVINV AS M INNER JOIN RVENT AS R ON R.CODIGO = M.CODIGO Set m.costo = Abs(R.valor / "
      "R.Cantidad) WHERE m.CONCEPTO = 'Compra' AND R.CONCEPTO = 'Compras y Gastos' AND M.FECHA = R.FECHA "
      "AND R.Cantidad <> 0");
  db.execute("Update movInv as m inner join insumos as i on i.codigo = m.codigo set m.costo = 0 where i.costo <> 0 ");
  engine::ResultSet purchases = db.query(
      "select Codigo, Fecha, Valor, Cantidad from rvent where concepto = 'Compras y Gastos' order by fecha, ID");
  for (const std::vector<jet::Value>& p : purchases.rows) {
    if (p[1].is_null() || p[3].is_null() || p[3].number() == 0) continue;
    const double unit = (p[2].is_null() ? 0 : p[2].number()) / p[3].number();
    const jet::Value day = jet::Value::date(std::floor(p[1].number()));
    db.execute("Update movInv as m set m.costo = abs(?) where fecha >= ? and codigo = ? ",
               {jet::Value::double_(unit), day, p[0]});
    db.execute("Update movInv as m set m.costo = abs(?) where fecha < ? and codigo = ? and m.costo = 0 ",
               {jet::Value::double_(unit), day, p[0]});
  }
}

// Small books drawn from `seed`: items 1 to 5 are bought, 6 never is, 7 is
// no insumo; purchases fall on few days (ties) and at a few moments.
void write_books(Fixture& f, unsigned seed) {
  std::mt19937 rng(seed);
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  const double costs[] = {0, 0, 3.5};
  for (int code = 1; code <= 6; ++code)
    f.insert("insumos",
             {{"Codigo", std::to_string(code)}, {"Nombre", "I" + std::to_string(code)}, {"Costo", costs[pick(3)]}});
  const double first = jet::date_serial(2024, 3, 1);
  const double moments[] = {0, 0, 0.25, 0.5};
  const double values[] = {0, 100, -240, 55.5, 31};
  const jet::Value quantities[] = {jet::Value::double_(2), jet::Value::double_(3.5), jet::Value::double_(10),
                                   jet::Value::double_(0), jet::Value::null()};
  for (int i = 0; i < 30; ++i) {
    const double fecha = first + pick(8) * 2 + moments[pick(4)];
    f.insert("rvent", {{"Codigo", std::to_string(1 + pick(5))},
                       {"Concepto", pick(6) == 0 ? "Ventas" : "Compras y Gastos"},
                       {"Fecha", jet::Value::date(fecha)},
                       {"Valor", pick(8) == 0 ? jet::Value::null() : jet::Value::double_(values[pick(5)])},
                       {"Cantidad", quantities[pick(5)]}});
  }
  const jet::Value own_costs[] = {jet::Value::double_(0), jet::Value::double_(0), jet::Value::double_(4),
                                  jet::Value::double_(7.25), jet::Value::null()};
  for (int i = 0; i < 80; ++i) {
    const jet::Value fecha =
        pick(12) == 0 ? jet::Value::null() : jet::Value::date(first - 4 + pick(24) + moments[pick(4)]);
    f.insert("movinv", {{"Codigo", std::to_string(1 + pick(7))},
                        {"Concepto", pick(3) == 0 ? "Compra" : "Producto Vendido"},
                        {"Fecha", fecha},
                        {"Cantidad", 1.0},
                        {"Costo", own_costs[pick(5)]},
                        {"Nombre", "X"}});
  }
}

class PurchaseCosts : public testing::InventoryConsole, public ::testing::WithParamInterface<unsigned> {};

TEST_P(PurchaseCosts, SetBasedCostsEqualThoseOfTheLoop) {
  Fixture console_books, loop_books;
  write_books(console_books, GetParam());
  write_books(loop_books, GetParam());
  purchase_costs_one_by_one(loop_books.db());
  start_on(console_books);
  w->click("cmdPonerCostosMovInv");
  EXPECT_TRUE(failures().empty()) << ::testing::PrintToString(ui.lines());
  EXPECT_EQ(ui.lines().back(), "[Mantora] Proceso finalizado");
  EXPECT_FALSE(w->dao().database().table("CostosCompraMovInv").has_value());
  w.reset();

  const std::string movements = "SELECT ID, Codigo, Fecha, Costo FROM movinv ORDER BY ID";
  engine::ResultSet expected = loop_books.db().query(movements);
  engine::ResultSet got = console_books.db().query(movements);
  ASSERT_EQ(got.rows.size(), expected.rows.size());
  int changed = 0;
  for (size_t i = 0; i < got.rows.size(); ++i) {
    const jet::Value& want = expected.rows[i][3];
    const jet::Value& have = got.rows[i][3];
    SCOPED_TRACE("movement " + jet::to_text(got.rows[i][0]) + " of " + jet::to_text(got.rows[i][1]) + " dated " +
                 jet::to_text(got.rows[i][2]));
    ASSERT_EQ(have.is_null(), want.is_null());
    if (want.is_null()) continue;
    EXPECT_EQ(have.number(), want.number());
    if (want.number() != 0) ++changed;
  }
  EXPECT_GT(changed, 0);  // the books do give costs
}

INSTANTIATE_TEST_SUITE_P(Books, PurchaseCosts, ::testing::Values(1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u));

}  // namespace
}  // namespace mantora::inventory
