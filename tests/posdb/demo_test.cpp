// The demo data is consistent the way the console relies on: gap-free
// invoices, sales of known products, recipes of known items, and a summary
// that the day rebuild reproduces from the ledger.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/corpus.h"
#include "jet/convert.h"
#include "jet/dates.h"
#include "posdb/builder.h"
#include "posdb/corpus_runner.h"
#include "support/fixture.h"

namespace mantora::posdb {
namespace {

using jet::Value;

// Turns a result value into a double for comparisons. Null or Empty counts as 0, and numbers and
// dates give their stored number (a date its serial). Anything else is read from its text by
// std::stod, which throws when the text is no number.
double number(const Value& v) {
  if (v.is_nothing()) return 0;
  if (v.is_numeric_type() || v.type() == jet::Type::Date) return v.number();
  return std::stod(jet::to_text(v));
}
// Gives the text of a value, with Null or Empty as "", so rows compare as plain strings.
std::string text(const Value& v) { return v.is_nothing() ? "" : jet::to_text(v); }

// These are the days of history in the shared database; the per-day queries expect exactly this
// many rows.
constexpr int kDays = 20;

// One database is built once for the whole suite and shared by its tests, which only read it. The
// day rebuild works on copies of its own, since test order is not fixed.
class Demo : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    FixtureOptions o;
    o.demo_days = kDays;
    o.invoices_per_day = 30;
    o.today = jet::date_serial(2024, 3, 8);
    fixture_ = new Fixture(o);
  }
  static void TearDownTestSuite() {
    delete fixture_;
    fixture_ = nullptr;
  }
  static Fixture& f() { return *fixture_; }
  // Despite its name, this reads any single number, such as a MIN, MAX or SUM.
  static double count(const std::string& sql) { return number(f().scalar(sql)); }

  static Fixture* fixture_;
};

Fixture* Demo::fixture_ = nullptr;

TEST_F(Demo, InvoiceNumbersHaveNoGapAcrossDaysAndContinueIntoTheWorkingDay) {
  // The inner grouping counts each ledger invoice once per day. Each day must start where the
  // previous one ended: if a day holds invoices 101 to 130, its count must be 30 = 130 - 101 + 1,
  // and the next day must start at 131.
  engine::ResultSet days = f().db().query(
      "SELECT Fecha, MIN(CLNG(IdFactura)), MAX(CLNG(IdFactura)), COUNT(*) FROM "
      "(SELECT Fecha, IdFactura FROM congen WHERE Concepto = 'Ventas' OR Concepto = 'Caja Recibido' "
      "GROUP BY Fecha, IdFactura) AS I GROUP BY Fecha ORDER BY Fecha");
  ASSERT_EQ(days.rows.size(), static_cast<size_t>(kDays));
  // first_invoice, reported by the demo writer, anchors the first day of the chain.
  double expected = static_cast<double>(f().demo().first_invoice);
  for (const auto& row : days.rows) {
    SCOPED_TRACE(jet::date_text_ymd(row[0].number()));
    EXPECT_EQ(number(row[1]), expected);
    EXPECT_EQ(number(row[3]), number(row[2]) - number(row[1]) + 1);  // every number of the range, once
    expected = number(row[2]) + 1;
  }
  // Today's invoices follow, and the control row knows the next and the first.
  double first_today =
      count("SELECT MIN(IdFactura) FROM comandas WHERE NombreProducto <> 'Registro de Control' AND IdFactura > 0");
  double last_today = count("SELECT MAX(IdFactura) FROM comandas WHERE NombreProducto <> 'Registro de Control'");
  EXPECT_EQ(first_today, expected);
  EXPECT_EQ(count("SELECT IdFactura FROM comandas WHERE NombreProducto = 'Registro de Control'"), last_today + 1);
  EXPECT_EQ(count("SELECT IdProducto FROM comandas WHERE NombreProducto = 'Registro de Control'"), first_today);
  EXPECT_EQ(static_cast<double>(f().demo().next_invoice), last_today + 1);
  // Order lines with IdFactura 0 are not yet invoiced, and at least one must exist.
  EXPECT_GT(count("SELECT COUNT(*) FROM comandas WHERE NombreProducto <> 'Registro de Control' AND IdFactura = 0"), 0)
      << "tables still open";
}

// The working day is 2024/03/08. The ledger ends the day before and starts kDays before it: with
// 20 days that is 2024/02/17, since February 2024 has 29 days.
TEST_F(Demo, TheControlRowHoldsTheWorkingDay) {
  engine::ResultSet rs =
      f().db().query("SELECT Fecha, Valor FROM comandas WHERE NombreProducto = 'Registro de Control'");
  ASSERT_EQ(rs.rows.size(), 1u);
  EXPECT_EQ(rs.rows[0][0].number(), jet::date_serial(2024, 3, 8));
  EXPECT_GT(number(rs.rows[0][1]), 0);
  EXPECT_EQ(count("SELECT MAX(Fecha) FROM congen"), jet::date_serial(2024, 3, 7));
  EXPECT_EQ(count("SELECT MIN(Fecha) FROM congen"), jet::date_serial(2024, 3, 8) - kDays);
}

TEST_F(Demo, SalesNameKnownProductsAndRecipesNameKnownItems) {
  // Each check is an anti-join. Rows whose LEFT JOIN finds no partner keep a Null key and are
  // counted, so every count must be 0.
  const char* const checks[] = {
      // Sales of the ledger and of the open day.
      "SELECT COUNT(*) FROM congen AS c LEFT JOIN productos AS p ON p.CodigoAB = c.CodigoAB "
      "WHERE c.Concepto = 'Ventas' AND p.CodigoAB IS NULL",
      "SELECT COUNT(*) FROM comandas AS c LEFT JOIN productos AS p ON p.CodigoAB = c.CodigoAB "
      "WHERE c.Concepto = 'Ventas' AND p.CodigoAB IS NULL",
      // Recipe lines name existing items, and every recipe belongs to a
      // product or a prepared item.
      "SELECT COUNT(*) FROM rzs AS r LEFT JOIN insumos AS i ON i.Codigo = r.IdInsumo WHERE i.Codigo IS NULL",
      "SELECT COUNT(*) FROM rzs AS r LEFT JOIN insumos AS i ON i.Codigo = r.IdProducto WHERE i.Codigo IS NULL",
      // Every product made from a recipe has fixed ingredients.
      "SELECT COUNT(*) FROM insumos AS i WHERE i.Inventario = 0 AND i.Codigo NOT IN "
      "(SELECT IdProducto FROM rzs WHERE Tipo = 'FIJO')",
      // Summary lines of sales carry the product code of the ledger.
      "SELECT COUNT(*) FROM rvent AS r LEFT JOIN productos AS p ON p.CodigoAB = r.Codigo "
      "WHERE r.Concepto = 'Ventas' AND p.CodigoAB IS NULL",
      // Purchases in the summary name stock items; movements too.
      "SELECT COUNT(*) FROM rvent AS r LEFT JOIN insumos AS i ON i.Codigo = r.Codigo "
      "WHERE r.Concepto = 'Compras y Gastos' AND r.Codigo <> '' AND i.Codigo IS NULL",
      "SELECT COUNT(*) FROM movinv AS m LEFT JOIN insumos AS i ON i.Codigo = m.Codigo WHERE i.Codigo IS NULL",
      // Third parties named by the ledger exist.
      "SELECT COUNT(*) FROM congen AS c LEFT JOIN terceros AS t ON CSTR(t.IdTercero) = c.Tercero "
      "WHERE c.Tercero <> '' AND t.IdTercero IS NULL",
  };
  for (const char* sql : checks) EXPECT_EQ(count(sql), 0) << sql;
  EXPECT_GT(count("SELECT COUNT(*) FROM rzs WHERE Tipo = 'RELACION'"), 0);
  // Exactly one recipe row names the same code as both product and item.
  EXPECT_EQ(count("SELECT COUNT(*) FROM rzs WHERE IdProducto = IdInsumo"), 1) << "one recipe names itself";
}

// Each kind must be present at least once.
TEST_F(Demo, StockItemsCoverTheKindsTheInventoryReads) {
  struct Case {
    const char* what;
    const char* sql;
  };
  const Case cases[] = {
      {"stocked items", "SELECT COUNT(*) FROM insumos WHERE Inventario <> 0"},
      {"prepared items with a recipe of their own",
       "SELECT COUNT(*) FROM insumos WHERE Inventario = 0 AND LEN(Codigo) = 5 "
       "AND Codigo IN (SELECT IdProducto FROM rzs)"},
      {"items with a parent", "SELECT COUNT(*) FROM insumos WHERE Padre <> '' AND Padre <> Codigo"},
      {"five-character codes", "SELECT COUNT(*) FROM insumos WHERE LEN(Codigo) = 5"},
      {"six-character codes", "SELECT COUNT(*) FROM insumos WHERE LEN(Codigo) = 6"},
      {"counted items", "SELECT COUNT(*) FROM insumos WHERE UInvF > #2020/01/01# AND UInvC > 0"},
      {"purchases with a cost", "SELECT COUNT(*) FROM movinv WHERE Concepto = 'Compra' AND Costo > 0"},
      {"sold products", "SELECT COUNT(*) FROM movinv WHERE Concepto = 'Producto Vendido'"},
      {"consumed items", "SELECT COUNT(*) FROM movinv WHERE Concepto = 'Producto Preparado para la Venta'"},
      {"side dishes", "SELECT COUNT(*) FROM movinv WHERE Concepto = 'Consumo Acompañamiento'"},
  };
  for (const Case& c : cases) EXPECT_GT(count(c.sql), 0) << c.what;
  // Purchases follow use: no item the kitchen or the bar uses closes below
  // zero, and the closing balances are known for every stocked item.
  EXPECT_EQ(number(f().scalar("SELECT COUNT(*) FROM SaldoInsumosUltimoCierre AS S INNER JOIN insumos AS I "
                              "ON CSTR(S.CODIGO) = I.Codigo WHERE I.Inventario <> 0 AND S.SALDO < 0",
                              {Value::string("")})),
            0);
  // The last count of an item is its latest "Inventario" movement.
  EXPECT_EQ(count("SELECT COUNT(*) FROM insumos AS i INNER JOIN UltimoRegistroInventario AS u "
                  "ON CSTR(u.CODIGO) = i.Codigo WHERE u.SALDO <> i.UInvC"),
            0);
}

// Each kind of ledger movement must appear at least once.
TEST_F(Demo, LedgerHasEveryKindOfMovement) {
  struct Case {
    const char* what;
    const char* sql;
  };
  const Case cases[] = {
      {"taxed sales", "SELECT COUNT(*) FROM congen WHERE Concepto = 'Ventas' AND Impx = 'IVA 8%'"},
      {"exempt sales", "SELECT COUNT(*) FROM congen WHERE Concepto = 'Ventas' AND Impx = 'Exento'"},
      {"untaxed sales", "SELECT COUNT(*) FROM congen WHERE Concepto = 'Ventas' AND Impx = ''"},
      {"discounts", "SELECT COUNT(*) FROM congen WHERE Concepto = 'Descuentos en Ventas' AND Valor < 0"},
      {"cash payments", "SELECT COUNT(*) FROM congen WHERE Concepto = 'Caja Recibido' AND NombreProducto = 'Efectivo'"},
      {"card payments", "SELECT COUNT(*) FROM congen WHERE Concepto = 'Caja Recibido' AND Especie = 'Tarjeta Credito'"},
      {"credit sales",
       "SELECT COUNT(*) FROM congen WHERE Concepto = 'Caja Recibido' AND UCASE(detalle) LIKE 'CREDITO%'"},
      {"tips", "SELECT COUNT(*) FROM congen WHERE NombreProducto = 'Valor recibido propinas'"},
      {"delivery", "SELECT COUNT(*) FROM congen WHERE NombreProducto = 'Valor recibido domicilio'"},
      {"cash transfers", "SELECT COUNT(*) FROM congen WHERE Concepto = 'Traslado Efectivo' AND CodigoC = '132505001'"},
      {"purchases", "SELECT COUNT(*) FROM congen WHERE Concepto = 'Compras y Gastos' AND LEN(CodigoC) = 9"},
      {"goods returns",
       "SELECT COUNT(*) FROM congen WHERE Concepto = 'Devolucion Mercancia' "
       "AND detalle LIKE 'Devolucion Factura No %'"},
      {"supplier payments", "SELECT COUNT(*) FROM cxpg WHERE Concepto = 'Pago Proveedores' AND Valor > 0"},
      {"journal lines", "SELECT COUNT(*) FROM konta"},
  };
  for (const Case& c : cases) EXPECT_GT(count(c.sql), 0) << c.what;
  // Bases are whole numbers as text, the price without its 8% tax.
  EXPECT_EQ(count("SELECT COUNT(*) FROM congen WHERE Concepto = 'Ventas' AND NOT ISNUMERIC(BImp)"), 0);
  // The base is the price without its 8% tax, rounded: a Valor of 10800 gives 10800 * 100 / 108 =
  // 10000 as BImp.
  EXPECT_EQ(count("SELECT COUNT(*) FROM congen WHERE Impx = 'IVA 8%' AND CLNG(BImp) <> ROUND(Valor * 100 / 108)"), 0);
  // ImpVr is the rest of the price, 800 in that example. In the balance that follows, payments add
  // while sales and discounts subtract: a sale of 10000, a discount of -1000 and a cash payment of
  // 9000 give 9000 - 10000 + 1000 = 0.
  EXPECT_EQ(count("SELECT COUNT(*) FROM congen WHERE Impx = 'IVA 8%' AND ImpVr <> Valor - CLNG(BImp)"), 0);
  // Every invoice is paid: its payments (tips and delivery aside) are its
  // sales less its discount.
  EXPECT_EQ(count("SELECT COUNT(*) FROM (SELECT IdFactura, SUM(IIF(Concepto = 'Caja Recibido', "
                  "IIF(NombreProducto LIKE 'Valor recibido%', 0, Valor), -Valor)) AS Saldo FROM congen "
                  "WHERE Concepto IN ('Ventas', 'Descuentos en Ventas', 'Caja Recibido') GROUP BY IdFactura) AS S "
                  "WHERE S.Saldo <> 0"),
            0);
}

// The LEFT JOIN keeps every ledger day. A day with no summary sales gets a Null total, which
// number reads as 0, so the day shows as a mismatch rather than vanishing.
TEST_F(Demo, SummarySalesEqualTheLedgerSalesEveryDay) {
  engine::ResultSet rs = f().db().query(
      "SELECT C.Fecha, C.Total, R.Total FROM "
      "(SELECT Fecha, SUM(Valor) AS Total FROM congen WHERE Concepto = 'Ventas' GROUP BY Fecha) AS C "
      "LEFT JOIN (SELECT Fecha, SUM(Valor) AS Total FROM rvent WHERE Concepto = 'Ventas' GROUP BY Fecha) AS R "
      "ON R.Fecha = C.Fecha");
  ASSERT_EQ(rs.rows.size(), static_cast<size_t>(kDays));
  for (const auto& row : rs.rows) EXPECT_EQ(number(row[1]), number(row[2])) << jet::date_text_ymd(row[0].number());
  // The 'Venta Diaria' rows over all days must add up to all of the ledger's sales.
  EXPECT_EQ(count("SELECT SUM(Valor) FROM rvent WHERE Concepto = 'Venta Diaria'"),
            count("SELECT SUM(Valor) FROM congen WHERE Concepto = 'Ventas'"));
}

// The rows of one day that the day rebuild writes, in a comparable form.
std::vector<std::string> rebuilt_rows(Fixture& fx, const std::string& day, const std::string& also = "") {
  // Only items 1, 2, 47, 49 and 200 are compared, without 'Ocupacion' rows. Each row becomes its
  // fields joined by '|' and the list is sorted, so row order does not matter. `also` is appended
  // to the WHERE clause as given.
  engine::ResultSet rs = fx.db().query(
      "SELECT Concepto, NombreProducto, Cantidad, Valor, Item, SubTotal, Codigo, Hora FROM rvent "
      "WHERE Fecha = #" +
      day + "# AND Item IN (1, 2, 47, 49, 200) AND Concepto <> 'Ocupacion'" + also);
  std::vector<std::string> out;
  for (const auto& r : rs.rows) {
    std::string line;
    for (const Value& v : r) line += text(v) + "|";
    out.push_back(line);
  }
  std::sort(out.begin(), out.end());
  return out;
}

// Runs the day rebuild of the console for `day` with the corpus's statements.
void rebuild_day(Fixture& fx, const std::string& day) {
  // The corpus writes the day as this sample date. Every occurrence in a statement and its
  // parameters is replaced by `day`, and the search resumes after the inserted text so it never
  // rescans it.
  const std::string sample = "2024/03/07";
  auto with_day = [&](std::string s) {
    for (size_t at = s.find(sample); at != std::string::npos; at = s.find(sample, at + day.size()))
      s.replace(at, sample.size(), day);
    return s;
  };
  double cash = 0;
  // Only the "summary.day" sequence runs, in corpus order. Statements whose keys name a second
  // pass, the day's expenses or its outgoings are left out.
  for (const auto& e : engine::testing::read_corpus()) {
    if (e.sequence != "summary.day" || e.key.find("second") != std::string::npos ||
        e.key.find("day_expenses") != std::string::npos || e.key.find("day_outgoing") != std::string::npos)
      continue;
    std::vector<Value> params = testing::corpus_params(with_day(e.params));
    // The cash insert gets the sum of the absolute first columns of every row-returning statement
    // run before it, so those statements must come earlier in the corpus.
    if (e.key == "summary.day.insert_cash") params[0] = Value::double_(cash);
    if (testing::returns_rows(e.sql)) {
      for (const auto& row : fx.db().query(with_day(e.sql), params).rows) cash += std::fabs(number(row[0]));
    } else {
      fx.db().execute(with_day(e.sql), params);
    }
  }
}

// Four days are rebuilt: the last day of history, the one before it, one a week back and the
// first. Each gets a fresh database, since the rebuild rewrites the summary.
TEST_F(Demo, TheDayRebuildReproducesTheSummaryOfEachDay) {
  for (int back : {1, 2, 7, kDays}) {
    std::string day = jet::date_text_ymd(jet::date_serial(2024, 3, 8) - back);
    SCOPED_TRACE(day);
    // This copy uses the same options as the suite's database; the seed test below shows that
    // equal options give equal data.
    Fixture copy([] {
      FixtureOptions o;
      o.demo_days = kDays;
      o.invoices_per_day = 30;
      o.today = jet::date_serial(2024, 3, 8);
      return o;
    }());
    // The rows present before the rebuild are the ones it must write again.
    std::vector<std::string> expected = rebuilt_rows(copy, day);
    ASSERT_GT(expected.size(), 10u);
    // The rebuild keeps the rows of value 0 it finds (the tax row of exempt
    // sales) and writes them again beside the old ones.
    for (const std::string& row : rebuilt_rows(copy, day, " AND Valor = 0")) expected.push_back(row);
    std::sort(expected.begin(), expected.end());
    rebuild_day(copy, day);
    EXPECT_EQ(rebuilt_rows(copy, day), expected);
    std::string diners = "SELECT COUNT(*) FROM rvent WHERE Concepto = 'Ocupacion' AND Fecha = #" + day + "#";
    // After the rebuild the day has exactly one 'Ocupacion' row.
    EXPECT_EQ(number(copy.scalar(diners)), 1);
  }
}

// Every setting the console reads must be exactly one row of XX0100, found by NOMBRE.
TEST_F(Demo, SettingsTheConsoleReadsAreThere) {
  const char* const names[] = {
      "Mostrar aviso de no conexion", "Numeracion Server", "Anula facturas", "Bloquear Remision Remota",
      "Cantidad Bascula", "Fecha Pago Credito Ventas", "Consulta Web", "Comanda Tablet", "Numeracion Cuentas Abiertas",
      "Vale Promocion", "Numero Devolucion", "Factura Documento 1", "Nombre Sincronizador", "Direccion TeamViewer",
      "Direccion Wamp", "Clave", "Codigo Sucursales y Agencias", "Nombre Sucursales y Agencias", "PrefijoFE",
      "Factura Inicial FE", "Factura Final FE", "Regimen",
      // The rows of the configuration reset.
      "Actividad Economica", "Apellido 1 Representante Legal", "Apellido 2 Representante Legal",
      "Cedula Exp Representante Legal", "Cedula Representante Legal", "Direccion", "Factura Final", "Factura Inicinal",
      "Factura Prefijo", "Nombre Establecimiento", "Nombre Representante Legal", "Pie de Factura",
      "Resolucion Dian Facturacion", "Resolucion Dian Fecha", "Sucursal", "Telefono 1", "Telefono 2"};
  for (const char* name : names)
    EXPECT_EQ(count(std::string("SELECT COUNT(*) FROM XX0100 WHERE NOMBRE = '") + name + "'"), 1) << name;
  EXPECT_EQ(text(f().scalar("SELECT DESCRIPCION FROM XX0100 WHERE NOMBRE = 'Regimen'")), "Comun");
  // A long path reads back whole from its two parts.
  EXPECT_EQ(text(f().scalar("SELECT DESCRIPCION & VR FROM XX0100 WHERE NOMBRE = 'Direccion Wamp'")),
            "C:\\Program Files\\WampServer64\\wamp-server-3.2.3-x64\\bin\\wampmanager-launcher.exe");
  // At least two printer settings name a printer, and exactly one is 'Ninguna' in both DESCRIPCION
  // and VR.
  EXPECT_GE(count("SELECT COUNT(*) FROM XX0100 WHERE NOMBRE LIKE 'IMPRIME%' AND DESCRIPCION <> 'Ninguna'"), 2);
  EXPECT_EQ(count("SELECT COUNT(*) FROM XX0100 WHERE NOMBRE LIKE 'IMPRIME%' AND DESCRIPCION = 'Ninguna' "
                  "AND VR = 'Ninguna'"),
            1);
}

// Every listed module has at least one function. MAESTRO has one access row per function, and
// CAJERO has some of them but not all.
TEST_F(Demo, ModulesProfilesAndUsers) {
  for (const char* entity :
       {"Inventarios", "Acompañamientos", "Recetas", "Proveedores", "Compras y Gastos", "Terceros", "Asistencia",
        "Cuentas por Pagar", "Clientes", "Domicilios", "Contabilidad", "Reservas", "Web", "Comandas", "Configuracion"})
    EXPECT_GE(count(std::string("SELECT COUNT(*) FROM Funciones WHERE Entidad = '") + entity + "'"), 1) << entity;
  EXPECT_EQ(count("SELECT COUNT(*) FROM [Acceso-Funcion] WHERE ACCESO = 'MAESTRO'"),
            count("SELECT COUNT(*) FROM Funciones"));
  double cashier = count("SELECT COUNT(*) FROM [Acceso-Funcion] WHERE ACCESO = 'CAJERO'");
  EXPECT_GT(cashier, 0);
  EXPECT_LT(cashier, count("SELECT COUNT(*) FROM Funciones"));
  // Users 5, 7 and 9 (and more), each a third party; the support user is
  // not there, so that the console can create it.
  for (int id : {5, 7, 9})
    EXPECT_EQ(count("SELECT COUNT(*) FROM PW AS u INNER JOIN terceros AS t ON t.IdTercero = u.IDTERCERO "
                    "WHERE u.IDTERCERO = " +
                    std::to_string(id)),
              1)
        << id;
  EXPECT_EQ(count("SELECT COUNT(*) FROM terceros WHERE IdTercero = 2"), 0);
  EXPECT_EQ(count("SELECT COUNT(*) FROM PW WHERE IDTERCERO = 2"), 0);
  // Third parties registered twice, for the duplicate removal.
  EXPECT_GE(count("SELECT COUNT(*) FROM (SELECT IdDocumento, Nombre FROM terceros "
                  "GROUP BY IdDocumento, Nombre, Direccion, Telefono1, Mail HAVING COUNT(*) > 1) AS D"),
            2);
}

TEST_F(Demo, OtherTablesTheConsoleWorksOn) {
  EXPECT_GT(count("SELECT COUNT(*) FROM reservas WHERE Nombre = 'ESPACIO OCUPADO' AND Duracion = 11"), 0);
  EXPECT_GT(count("SELECT COUNT(*) FROM reservas WHERE Nombre <> 'ESPACIO OCUPADO' AND [fecha Reserva] > #2024/03/08#"),
            0);
  std::string key = text(f().scalar("SELECT DESCRIPCION FROM XX0100 WHERE NOMBRE = 'Clave'"));
  // Branches are told apart by the 'Clave' setting: three rows carry it as idCliente and one does
  // not.
  EXPECT_EQ(count("SELECT COUNT(*) FROM SucYAgen WHERE idCliente = '" + key + "'"), 3);
  EXPECT_EQ(count("SELECT COUNT(*) FROM SucYAgen WHERE idCliente <> '" + key + "'"), 1);
  EXPECT_GT(count("SELECT COUNT(*) FROM comunicaciones WHERE Enviado = True"), 0);
  EXPECT_GT(count("SELECT COUNT(*) FROM comunicaciones WHERE Enviado = False"), 0);
  EXPECT_EQ(count("SELECT COUNT(*) FROM inventar WHERE NOMBRE = 'ENTREGAR EFECTIVO' OR NOMBRE = 'RECIBIR EFECTIVO'"),
            2);
  EXPECT_GT(count("SELECT COUNT(*) FROM program WHERE Fecha = #2024/03/07#"), 0);
  EXPECT_GT(count("SELECT COUNT(*) FROM comancyg WHERE NombreProducto = 'Descuentos en Ventas' AND IdFactura > 0"), 0);
  EXPECT_GT(count("SELECT COUNT(*) FROM cxpg WHERE idproducto = 'ND' OR idproducto = 'NC'"), 0);
}

TEST(DemoData, IsTheSameForTheSameSeedAndDiffersForAnother) {
  // The fingerprint joins several counts and sums into one text, so a change in the generated rows
  // changes it. One seed must give the same text twice, and another seed a different one.
  auto fingerprint = [](uint64_t seed) {
    FixtureOptions o;
    o.demo_days = 5;
    o.seed = seed;
    o.today = jet::date_serial(2025, 6, 2);
    Fixture fx(o);
    std::string out;
    for (const char* sql :
         {"SELECT COUNT(*) FROM congen", "SELECT SUM(Valor) FROM congen", "SELECT SUM(Cantidad * Valor) FROM rvent",
          "SELECT COUNT(*) FROM movinv", "SELECT SUM(Cantidad) FROM movinv", "SELECT MAX(Nombre) FROM terceros",
          "SELECT SUM(Hora) FROM congen"})
      out += text(fx.scalar(sql)) + ";";
    return out;
  };
  EXPECT_EQ(fingerprint(7), fingerprint(7));
  EXPECT_NE(fingerprint(7), fingerprint(8));
}

// The old shape gets only its own columns. Sales carry 'FE' in rangoNumeracionFE, and
// ComandaHistorica and cotizaciones get no rows.
TEST(DemoData, OldShapeGetsOnlyItsColumns) {
  FixtureOptions o;
  o.shape = Shape::Old;
  o.demo_days = 3;
  Fixture fx(o);
  EXPECT_GT(number(fx.scalar("SELECT COUNT(*) FROM congen WHERE rangoNumeracionFE = 'FE'")), 0);
  // Before the upgrade the order lines keep their base as text, and the
  // purchases use the old account.
  EXPECT_EQ(fx.scalar("SELECT BImp FROM comandas WHERE Concepto = 'Ventas'").type(), jet::Type::String);
  EXPECT_GT(number(fx.scalar("SELECT COUNT(*) FROM congen WHERE CodigoC = '620501001'")), 0);
  EXPECT_EQ(fx.demo().count("ComandaHistorica"), 0);
  EXPECT_EQ(fx.demo().count("cotizaciones"), 0);
}

// Both bad option sets throw, and the final count shows that neither call left ledger rows behind.
TEST(DemoData, RefusesOptionsOutOfRange) {
  Fixture fx;
  DemoOptions o;
  o.days = -1;
  EXPECT_THROW(write_demo(fx.db(), o), std::invalid_argument);
  o.days = 1;
  o.invoices_per_day = 0;
  EXPECT_THROW(write_demo(fx.db(), o), std::invalid_argument);
  EXPECT_EQ(number(fx.scalar("SELECT COUNT(*) FROM congen")), 0);
}

// With no days of history the ledger stays empty, but the working day still opens, with its
// control row and its first invoice.
TEST(DemoData, NoHistoryStillOpensAWorkingDay) {
  FixtureOptions o;
  o.demo_days = 0;
  Fixture fx(o);
  EXPECT_EQ(number(fx.scalar("SELECT COUNT(*) FROM congen")), 0);
  EXPECT_EQ(number(fx.scalar("SELECT COUNT(*) FROM comandas WHERE NombreProducto = 'Registro de Control'")), 1);
  EXPECT_EQ(fx.demo().first_invoice, number(fx.scalar("SELECT MIN(IdFactura) FROM comandas WHERE IdFactura > 0")));
}

}  // namespace
}  // namespace mantora::posdb
