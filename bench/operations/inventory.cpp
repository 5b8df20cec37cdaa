// inventory.cpp — the inventory operations on years of sales: the sale
// movements rebuilt day by day ("Recaulcular inventario Rzs", Command32)
// and the purchase costs ("poner costos en movInv"), each against the same
// statements on raw SQLite.
//
// The rebuild's raw side runs, per day and in one transaction per day, the
// delete, the read of the day's sales lines and one insert per movement,
// with the very movements the console wrote: they are read, before the
// clock starts, from the console's own copy after its run (so the raw peak
// includes them; the recipes are not exploded on that side).
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "engine/database.h"
#include "groups.h"
#include "jet/dates.h"

namespace mantora::bench {

namespace {

// One movement as the rebuild wrote it (the columns it sets; Usuario,
// IdTercero, SyA and NumeroRR are the same on every one).
struct Movement {
  std::string codigo, nombre, concepto, detalle, unidad;
  double item = 0, hora = 0, cantidad = 0, costo = 0;
};

std::string column_text(sqlite3_stmt* st, int i) {
  const unsigned char* t = sqlite3_column_text(st, i);
  return t ? reinterpret_cast<const char*>(t) : "";
}

void bind_text(sqlite3_stmt* st, int i, const std::string& text) {
  sqlite3_bind_text(st, i, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

void step_done(Raw& raw, sqlite3_stmt* st) {
  if (sqlite3_step(st) != SQLITE_DONE) {
    std::fprintf(stderr, "raw SQLite: %s\n", sqlite3_errmsg(raw.db()));
    std::exit(1);
  }
  sqlite3_reset(st);
}

const double kFirstDay = jet::date_serial(2019, 11, 1);

// The movements the console's run wrote, by day.
std::map<double, std::vector<Movement>> rebuilt_movements(Raw& raw, const std::string& rebuilt) {
  raw.exec("ATTACH DATABASE '" + rebuilt + "' AS rebuilt KEY '" + engine::kDatabasePassword + "'");
  std::map<double, std::vector<Movement>> days;
  sqlite3_stmt* st = raw.prepare(
      "SELECT Fecha, Codigo, Nombre, Concepto, Detalle, Unidad, Item, Hora, Cantidad, Costo FROM rebuilt.movinv "
      "WHERE Usuario = 'Sistema Brivel' AND Item IN (3, 4) AND Fecha >= ?1 ORDER BY ID");
  sqlite3_bind_double(st, 1, kFirstDay);
  while (sqlite3_step(st) == SQLITE_ROW) {
    Movement m{column_text(st, 1),           column_text(st, 2),           column_text(st, 3),
               column_text(st, 4),           column_text(st, 5),           sqlite3_column_double(st, 6),
               sqlite3_column_double(st, 7), sqlite3_column_double(st, 8), sqlite3_column_double(st, 9)};
    days[sqlite3_column_double(st, 0)].push_back(std::move(m));
  }
  sqlite3_finalize(st);
  raw.exec("DETACH DATABASE rebuilt");
  return days;
}

// Command32's statements on raw SQLite, one transaction per day.
void rebuild_days(Raw& raw, const std::map<double, std::vector<Movement>>& movements) {
  sqlite3_stmt* days = raw.prepare("SELECT Fecha FROM rvent WHERE Fecha >= ?1 AND Concepto = 'Ventas' GROUP BY Fecha");
  sqlite3_stmt* clear = raw.prepare(
      "DELETE FROM movinv WHERE (Concepto = 'Producto Vendido' OR Concepto = 'Producto Preparado para la Venta' OR "
      "((Concepto LIKE 'Producto Cortesia%' OR Concepto LIKE ' Cortesia%') AND (Item = 3 OR Item = 4) AND "
      "Usuario = 'Sistema Brivel')) AND Fecha = ?1");
  sqlite3_stmt* sales = raw.prepare(
      "SELECT R.Codigo, R.NombreProducto, R.Cantidad, R.Concepto, I.Medida, I.Inventario, I.Categoria FROM rvent AS R "
      "INNER JOIN insumos AS I ON I.Codigo = R.Codigo WHERE (R.Concepto = 'Ventas' OR R.Concepto LIKE 'Cortesia%') "
      "AND length(R.Codigo) > 0 AND R.Fecha = ?1 ORDER BY R.Codigo");
  sqlite3_stmt* insert = raw.prepare(
      "INSERT INTO movinv (Codigo, Nombre, Concepto, Item, Hora, Fecha, Cantidad, Detalle, Usuario, Unidad, "
      "idtercero, SyA, NumeroRR, Costo) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14)");
  std::vector<double> all_days;
  sqlite3_bind_double(days, 1, kFirstDay);
  while (sqlite3_step(days) == SQLITE_ROW) all_days.push_back(sqlite3_column_double(days, 0));
  sqlite3_finalize(days);
  const std::vector<Movement> none;
  for (double day : all_days) {
    raw.exec("BEGIN IMMEDIATE");
    sqlite3_bind_double(clear, 1, day);
    step_done(raw, clear);
    sqlite3_bind_double(sales, 1, day);
    while (sqlite3_step(sales) == SQLITE_ROW) {
      for (int c = 0; c < 7; ++c) sqlite3_column_text(sales, c);  // the console reads every column
    }
    sqlite3_reset(sales);
    auto it = movements.find(day);
    for (const Movement& m : it == movements.end() ? none : it->second) {
      bind_text(insert, 1, m.codigo);
      bind_text(insert, 2, m.nombre);
      bind_text(insert, 3, m.concepto);
      sqlite3_bind_double(insert, 4, m.item);
      sqlite3_bind_double(insert, 5, m.hora);
      sqlite3_bind_double(insert, 6, day);
      sqlite3_bind_double(insert, 7, m.cantidad);
      bind_text(insert, 8, m.detalle);
      sqlite3_bind_text(insert, 9, "Sistema Brivel", -1, SQLITE_STATIC);
      bind_text(insert, 10, m.unidad);
      sqlite3_bind_text(insert, 11, "", -1, SQLITE_STATIC);
      sqlite3_bind_text(insert, 12, "0", -1, SQLITE_STATIC);
      sqlite3_bind_text(insert, 13, "0", -1, SQLITE_STATIC);
      sqlite3_bind_double(insert, 14, m.costo);
      step_done(raw, insert);
    }
    raw.exec("COMMIT");
  }
  sqlite3_finalize(clear);
  sqlite3_finalize(sales);
  sqlite3_finalize(insert);
}

// The purchase costs' statements on raw SQLite, in one transaction.
const std::vector<std::string> kPurchaseCosts = {
    "SELECT Codigo, count(*) AS n FROM rvent WHERE Concepto = 'Compras y Gastos' AND (Cantidad = 0 OR "
    "Cantidad IS NULL OR Fecha IS NULL) GROUP BY Codigo ORDER BY Codigo",
    "BEGIN IMMEDIATE",
    "UPDATE movinv AS m SET Costo = abs(r.Valor / r.Cantidad) FROM rvent AS r WHERE r.Codigo = m.Codigo AND "
    "m.Concepto = 'Compra' AND r.Concepto = 'Compras y Gastos' AND m.Fecha = r.Fecha AND r.Cantidad <> 0",
    "UPDATE movinv AS m SET Costo = 0 FROM insumos AS i WHERE i.Codigo = m.Codigo AND i.Costo <> 0",
    "CREATE TABLE CostosCompraMovInv (Codigo TEXT COLLATE JET, Dia REAL, Fecha REAL, Orden INTEGER, Costo REAL)",
    "CREATE INDEX CostosCompraMovInv_orden ON CostosCompraMovInv (Codigo, Dia, Fecha, Orden)",
    "INSERT INTO CostosCompraMovInv (Codigo, Dia, Fecha, Orden, Costo) SELECT Codigo, CAST(Fecha AS INTEGER), Fecha, "
    "ID, abs(ifnull(Valor, 0) / Cantidad) FROM rvent WHERE Concepto = 'Compras y Gastos' AND Cantidad <> 0 AND "
    "Fecha IS NOT NULL AND Codigo IS NOT NULL",
    "UPDATE movinv AS m SET Costo = CASE WHEN ifnull((SELECT a.Costo FROM CostosCompraMovInv AS a WHERE a.Codigo = "
    "m.Codigo AND a.Dia <= m.Fecha ORDER BY a.Dia DESC, a.Fecha DESC, a.Orden DESC LIMIT 1), 0) <> 0 THEN (SELECT "
    "a.Costo FROM CostosCompraMovInv AS a WHERE a.Codigo = m.Codigo AND a.Dia <= m.Fecha ORDER BY a.Dia DESC, "
    "a.Fecha DESC, a.Orden DESC LIMIT 1) ELSE ifnull((SELECT a.Costo FROM CostosCompraMovInv AS a WHERE a.Codigo = "
    "m.Codigo AND a.Dia > m.Fecha AND a.Costo <> 0 ORDER BY a.Dia, a.Fecha, a.Orden LIMIT 1), 0) END WHERE "
    "m.Fecha IS NOT NULL AND EXISTS (SELECT * FROM CostosCompraMovInv AS a WHERE a.Codigo = m.Codigo) AND "
    "(m.Costo = 0 OR EXISTS (SELECT * FROM CostosCompraMovInv AS a WHERE a.Codigo = m.Codigo AND a.Dia <= m.Fecha))",
    "DROP TABLE CostosCompraMovInv",
    "COMMIT",
};

}  // namespace

void bench_inventory(const Setup& setup) {
  const Measure console = console_press(setup, "Command32");
  const std::string rebuilt = (setup.dir / "console" / "pos.accdb").string();
  std::map<double, std::vector<Movement>> movements;
  report("Command32", console,
         raw_run(
             setup, [&](Raw& raw) { movements = rebuilt_movements(raw, rebuilt); },
             [&](Raw& raw) { rebuild_days(raw, movements); }));

  report("cmdPonerCostosMovInv", console_press(setup, "cmdPonerCostosMovInv"), raw_statements(setup, kPurchaseCosts));
}

}  // namespace mantora::bench
