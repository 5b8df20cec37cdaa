// The recipe explosion, the value of a recipe and the cost recalculation
// ("ReCalcular Costos") on a crafted recipe book.
#include <gtest/gtest.h>

#include <string>

#include "data/dao_general.h"
#include "inventory/dao_inventar.h"
#include "inventory/dao_productos.h"
#include "inventory/dao_rzs.h"
#include "inventory_console.h"
#include "jet/dates.h"
#include "support/fixture.h"
#include "ui/scripted_ui.h"

namespace mantora::inventory {
namespace {

using posdb::Fixture;

// One insumo: code, name, stocked flag, unit size, cost, parent.
void insumo(Fixture& f, const char* codigo, const char* nombre, int inventario, jet::Value cantidad, double costo,
            const char* padre = "") {
  f.insert("insumos", {{"Codigo", codigo},
                       {"Nombre", nombre},
                       {"Inventario", inventario},
                       {"Cantidad", cantidad},
                       {"Costo", costo},
                       {"Padre", padre},
                       {"Medida", "Gramo"}});
}
void receta(Fixture& f, const char* producto, const char* insumo, double cantidad, const char* tipo = "FIJO") {
  f.insert("rzs", {{"IdProducto", producto}, {"IdInsumo", insumo}, {"Cantidad", cantidad}, {"Tipo", tipo}});
}
jet::Value n(double d) { return jet::Value::double_(d); }

// The book: stocked flour (1) and cheese (2, stored negative); a dough (3)
// prepared by 2 units at a time; a pizza (4) using 0.1 of dough and 0.5 of
// cheese (and a RELACION row that counts for nothing); a recipe naming
// itself (5); a product with RELACION rows only (6); a bottle (7) whose
// child glass (8, a quarter bottle) has a recipe.
void recipe_book(Fixture& f) {
  insumo(f, "1", "Harina", 1, n(1), 2);
  insumo(f, "2", "Queso", 1, n(1), -10);
  insumo(f, "3", "Masa", 0, n(2), 0);
  receta(f, "3", "1", 4);
  insumo(f, "4", "Pizza", 0, n(1), 0);
  receta(f, "4", "3", 0.1);
  receta(f, "4", "2", 0.5);
  receta(f, "4", "2", 9, "RELACION");
  insumo(f, "5", "Pan", 0, n(1), 0);
  receta(f, "5", "1", 3);
  receta(f, "5", "5", 2);
  insumo(f, "6", "Gaseosa", 0, n(1), 7);
  receta(f, "6", "2", 1, "RELACION");
  insumo(f, "7", "Botella", 1, n(1), 100);
  insumo(f, "8", "Copa", 1, n(0.25), 3, "7");
  receta(f, "8", "1", 5);
}

class Costs : public ::testing::Test {
 protected:
  void open() {
    fx.close();
    dao.AbrirConexion(fx.path());
  }
  double costo(const std::string& codigo) {
    return dao.Query("SELECT Costo FROM insumos WHERE Codigo = ?", {data::Variant(codigo)})->field(0).number_or(-1);
  }

  Fixture fx;
  ui::ScriptedUi ui;
  data::DAO_General dao{ui, [] { return std::string("pos.mdb"); }};
};

TEST_F(Costs, PreparedItemWithItsOwnRecipeIsScaledTwiceByItsSize) {
  recipe_book(fx);
  open();
  DAO_Productos productos(dao, ui);
  auto lines = productos.DesglosarReceta("4", false, 0, "");
  ASSERT_EQ(lines.size(), 2u);
  double flour = 0, cheese = 0, flour_cost = 0;
  for (const DatosInsumo& l : lines) {
    if (l.Codigo == "1") flour = l.Cantidad, flour_cost = l.Costo;
    if (l.Codigo == "2") cheese = l.Cantidad;
  }
  // 0.1 of dough (made 2 at a time from 4 of flour): 0.05 * 4 / 2 = 0.1 flour.
  EXPECT_DOUBLE_EQ(flour, 0.1);
  EXPECT_DOUBLE_EQ(flour_cost, 0.2);
  EXPECT_DOUBLE_EQ(cheese, 0.5);
  EXPECT_TRUE(productos.findings().notes().empty());
}

TEST_F(Costs, RecalculationFollowsTheRules) {
  recipe_book(fx);
  fx.insert("rvent", {{"NombreProducto", "Pizza"}, {"Concepto", "Ventas"}, {"Codigo", "999"}, {"Costo", 1.0}});
  fx.insert("rvent", {{"NombreProducto", "Otra cosa"}, {"Concepto", "Ventas"}, {"Codigo", "77"}, {"Costo", 1.5}});
  open();
  DAO_Inventar inventar(dao, ui);
  EXPECT_TRUE(inventar.ActualizaCostos().empty());
  EXPECT_DOUBLE_EQ(costo("2"), 10);         // made positive first
  EXPECT_DOUBLE_EQ(costo("3"), 4);          // 4 flour * 2 / 2 units
  EXPECT_DOUBLE_EQ(costo("4"), 0.2 + 5);    // 0.1 dough + 0.5 cheese
  EXPECT_DOUBLE_EQ(costo("5"), 6);          // 3 flour; the self-reference costs nothing
  EXPECT_DOUBLE_EQ(costo("6"), 0);          // no FIJO lines: value 0
  EXPECT_DOUBLE_EQ(costo("7"), 10 / 0.25);  // parent from its child's recipe
  EXPECT_DOUBLE_EQ(costo("8"), 10 / 0.25);
  EXPECT_EQ(dao.Query("SELECT Codigo FROM rvent WHERE NombreProducto = 'Pizza'")->field(0).text(), "4");
  EXPECT_DOUBLE_EQ(dao.Query("SELECT Costo FROM rvent WHERE NombreProducto = 'Pizza'")->field(0).number_or(-1), 5.2);
  EXPECT_EQ(dao.Query("SELECT Codigo FROM rvent WHERE NombreProducto = 'Otra cosa'")->field(0).text(), "77");
  EXPECT_DOUBLE_EQ(dao.Query("SELECT Costo FROM rvent WHERE NombreProducto = 'Otra cosa'")->field(0).number_or(-1),
                   1.5);
  EXPECT_TRUE(ui.lines().empty());
}

TEST_F(Costs, CycleAndZeroQuantityAreNotedOnceAndEveryOtherItemGetsItsCost) {
  recipe_book(fx);
  insumo(fx, "20", "A", 0, n(1), 0);
  insumo(fx, "21", "B", 0, n(1), 0);
  receta(fx, "20", "21", 1);
  receta(fx, "21", "1", 2);
  receta(fx, "21", "20", 1);
  insumo(fx, "30", "Sal", 1, n(0), 5);
  insumo(fx, "31", "Salsa", 0, n(1), 0);
  receta(fx, "31", "30", 2);
  insumo(fx, "32", "Sin tamaño", 0, jet::Value::null(), 0);
  receta(fx, "32", "1", 1);
  insumo(fx, "33", "Vacio", 0, n(0), 9);
  receta(fx, "33", "1", 1);
  open();
  DAO_Inventar inventar(dao, ui);
  std::vector<std::string> notes = inventar.ActualizaCostos();
  int cycles = 0, zero = 0, zero_product = 0;
  for (const std::string& s : notes) {
    cycles += s.find("Receta circular") != std::string::npos;
    zero += s.find("insumo 30 ") != std::string::npos;
    zero_product += s.find("insumo 33 ") != std::string::npos;
  }
  EXPECT_EQ(cycles, 2) << ::testing::PrintToString(notes);  // A->B->A and B->A->B, each once
  EXPECT_EQ(zero, 1);
  EXPECT_EQ(zero_product, 1);
  EXPECT_DOUBLE_EQ(costo("31"), 10);  // a zero size counts as one unit
  EXPECT_DOUBLE_EQ(costo("20"), 4);   // B's 2 flour; the cut repeat costs nothing
  EXPECT_DOUBLE_EQ(costo("21"), 4);
  EXPECT_DOUBLE_EQ(costo("32"), 2);  // a Null size divides by one, never a Null cost
  EXPECT_DOUBLE_EQ(costo("33"), 9);  // zero size: left as it was
  EXPECT_DOUBLE_EQ(costo("4"), 5.2);
  EXPECT_DOUBLE_EQ(costo("7"), 40);
  EXPECT_TRUE(ui.lines().empty()) << ::testing::PrintToString(ui.lines());
}

TEST_F(Costs, CodesThatAreNotWholeNumbersAreNotFound) {
  insumo(fx, "x1", "Raro", 1, n(1), 4);
  insumo(fx, "0123", "Con cero", 1, n(1), 4);
  open();
  DAO_Inventar inventar(dao, ui);
  const double today = jet::date_serial(2023, 3, 15);
  EXPECT_EQ(inventar.ObtenerInsumo("x1", today).Codigo, "");
  EXPECT_EQ(inventar.ObtenerInsumo("0123", today).Codigo, "123");
  EXPECT_EQ(inventar.ObtenerInsumo("0123", today).Prefijo, "0123");
  EXPECT_EQ(inventar.ObtenerInsumo("1' OR '1'='1", today).Codigo, "");
  DAO_Rzs rzs(dao, ui);
  EXPECT_DOUBLE_EQ(rzs.ValorReceta("x1"), 0);
}

TEST_F(Costs, ARecordTakesItsDefaultsWhereTheRowHoldsNothing) {
  fx.insert("insumos", {{"Codigo", "9"}});
  fx.insert("insumos", {{"Codigo", "10"},
                        {"Nombre", "Leche"},
                        {"Tipo", "Lacteo"},
                        {"Categoria", "Frios"},
                        {"Padre", "9"},
                        {"Medida", "Litro"},
                        {"Cantidad", 0.5},
                        {"Inventario", 1},
                        {"Stock", 2.0},
                        {"StockMx", 8.0},
                        {"UInvF", jet::Value::date(jet::date_serial(2022, 6, 30))},
                        {"UInvC", 3.5},
                        {"EsProducto", true},
                        {"CostoEstimado", 1.5},
                        {"Costo", 2.25}});
  open();
  DAO_Inventar inventar(dao, ui);
  const double today = jet::date_serial(2023, 3, 15) + 0.5;
  const DatosInsumo empty = inventar.ObtenerInsumo("9", today);
  EXPECT_EQ(empty.Codigo, "9");
  EXPECT_EQ(empty.Nombre + empty.Tipo + empty.Categoria + empty.Medida, "");
  EXPECT_EQ(empty.Padre, "9");
  EXPECT_EQ(empty.Inventario, 0);
  EXPECT_EQ(empty.Cantidad, 1);  // no size: one unit
  EXPECT_EQ(empty.Stock + empty.StockMx + empty.UInvC + empty.CostoEstimado + empty.Costo, 0);
  EXPECT_EQ(empty.UInvF, jet::date_serial(2023, 1, 1));  // no count: the first day of the clock's year
  EXPECT_FALSE(empty.EsProducto);
  EXPECT_EQ(empty.Prefijo, "9");

  const DatosInsumo full = inventar.ObtenerInsumo("10", today);
  EXPECT_EQ(full.Nombre + "|" + full.Tipo + "|" + full.Categoria + "|" + full.Padre + "|" + full.Medida,
            "Leche|Lacteo|Frios|9|Litro");
  EXPECT_EQ(full.Inventario, 1);
  EXPECT_EQ(full.Cantidad, 0.5);
  EXPECT_EQ(full.Stock, 2);
  EXPECT_EQ(full.StockMx, 8);
  EXPECT_EQ(full.UInvF, jet::date_serial(2022, 6, 30));
  EXPECT_EQ(full.UInvC, 3.5);
  EXPECT_TRUE(full.EsProducto);
  EXPECT_EQ(full.CostoEstimado, 1.5);
  EXPECT_EQ(full.Costo, 2.25);

  const DatosInsumo missing = inventar.ObtenerInsumo("11", today);
  EXPECT_EQ(missing.Codigo + missing.Padre + missing.Prefijo, "");
  EXPECT_EQ(missing.UInvF + missing.Cantidad, 0);  // not found: every number 0
}

class CostsButton : public testing::InventoryConsole {};

TEST_F(CostsButton, ShowsTheNotesThenTheClosingMessageAndRestoresItsCaption) {
  Fixture f;
  recipe_book(f);
  insumo(f, "20", "A", 0, n(1), 0);
  receta(f, "20", "20", 1);
  insumo(f, "21", "B", 0, n(1), 0);
  insumo(f, "22", "C", 0, n(1), 0);
  receta(f, "21", "22", 1);
  receta(f, "22", "21", 1);
  start_on(f);
  w->click("Command12");
  ASSERT_EQ(ui.lines().size(), 2u) << ::testing::PrintToString(ui.lines());
  EXPECT_NE(ui.lines()[0].find("Receta circular"), std::string::npos);
  EXPECT_EQ(ui.lines()[0].find("20 -> 20"), std::string::npos);  // a self-reference is the rule, not a fault
  EXPECT_EQ(ui.lines()[1], "[Mantora] Actualización Finalizada");
  EXPECT_EQ(w->state("Command12").caption, "ReCalcular Costos");
  EXPECT_DOUBLE_EQ(f.scalar("SELECT Costo FROM insumos WHERE Codigo = '4'").number(), 5.2);
}

}  // namespace
}  // namespace mantora::inventory
