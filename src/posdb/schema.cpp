// schema.cpp — assembles the two shapes from the table groups and holds the
// saved queries of the point-of-sale database.
#include "posdb/schema.h"

#include <cctype>

#include "posdb/schema_tables.h"

namespace mantora::posdb {

namespace {

// idx_<table>_<columns>, lower case, blanks and hyphens as underscores.
std::string index_name(const std::string& table, const std::vector<std::string>& columns) {
  auto part = [](const std::string& s) {
    std::string out;
    for (char ch : s) {
      if (ch == ' ' || ch == '-') out += '_';
      else out += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    }
    return out;
  };
  std::string name = "idx_" + part(table);
  for (const std::string& c : columns) name += "_" + part(c);
  return name;
}

bool same_name(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

TableDef shape_of(const detail::TablePlan& plan, Shape shape) {
  TableDef t;
  t.name = plan.name;
  for (const detail::ColumnPlan& c : plan.columns) {
    const std::string& type = shape == Shape::Old ? c.old_type : c.current_type;
    if (!type.empty()) t.columns.push_back({c.name, type});
  }
  auto has = [&t](const std::string& column) {
    for (const ColumnDef& c : t.columns)
      if (same_name(c.name, column)) return true;
    return false;
  };
  for (const detail::IndexPlan& ix : plan.indexes) {
    bool complete = true;
    for (const std::string& c : ix.columns) complete = complete && has(c);
    if (complete) t.indexes.push_back({index_name(plan.name, ix.columns), ix.columns, ix.unique});
  }
  t.primary_key = plan.primary_key;
  return t;
}

std::vector<TableDef> build(Shape shape) {
  std::vector<TableDef> out;
  for (auto group : {detail::ledger_tables, detail::inventory_tables, detail::system_tables}) {
    for (const detail::TablePlan& plan : group()) {
      if (shape == Shape::Old ? plan.in_old : plan.in_current) out.push_back(shape_of(plan, shape));
    }
  }
  return out;
}

}  // namespace

const std::vector<TableDef>& tables(Shape shape) {
  static const std::vector<TableDef> old_shape = build(Shape::Old);
  static const std::vector<TableDef> current_shape = build(Shape::Current);
  return shape == Shape::Old ? old_shape : current_shape;
}

// The saved queries the console reads by name.
//
// COSTOFINALINSUMOS — per insumo, the unit cost of its latest purchase
//   ("Compra" movements carry the purchase's unit cost); an insumo never
//   bought keeps its stored cost.
// UltimoRegistroInventario — per counted insumo, its last stock count: the
//   movements of a count kind ("Inventario..." concepts) on the latest day it
//   was counted, summed, with the date as yyyy/mm/dd text. Four columns, in
//   the order of the work table the balance correction fills with SELECT *.
// SaldoInsumosUltimoCierre — per insumo whose name matches the pattern, the
//   balance at the last closing: the last counted balance plus the movements
//   after the count day and before the open working day. Sales and the
//   insumos they consume are stored positive and count as outflows; side-dish
//   consumption is stored negative already. The pattern gets a trailing '%',
//   so both "" and "%" select every insumo.
const std::vector<StoredQuery>& stored_queries() {
  static const std::vector<StoredQuery> queries = {
      {
          "COSTOFINALINSUMOS",
          {},
          "SELECT I.Codigo, NZ(U.UCosto, NZ(I.Costo, 0)) AS cVAlor "
          "FROM insumos AS I LEFT JOIN "
          "(SELECT M.Codigo, MAX(M.Costo) AS UCosto "
          "FROM movinv AS M INNER JOIN "
          "(SELECT Codigo, MAX(Fecha) AS UFecha FROM movinv "
          "WHERE Concepto = 'Compra' AND Costo > 0 GROUP BY Codigo) AS F "
          "ON (M.Codigo = F.Codigo AND M.Fecha = F.UFecha) "
          "WHERE M.Concepto = 'Compra' AND M.Costo > 0 "
          "GROUP BY M.Codigo) AS U "
          "ON U.Codigo = I.Codigo",
      },
      {
          "UltimoRegistroInventario",
          {},
          "SELECT CLNG(M.Codigo) AS CODIGO, I.Nombre AS NOMBRE, SUM(M.Cantidad) AS SALDO, "
          "FORMAT(M.Fecha, 'yyyy/mm/dd') AS U_FECHA "
          "FROM (movinv AS M INNER JOIN "
          "(SELECT Codigo, MAX(Fecha) AS UFecha FROM movinv "
          "WHERE Concepto LIKE 'Inventario%' GROUP BY Codigo) AS U "
          "ON (M.Codigo = U.Codigo AND M.Fecha = U.UFecha)) "
          "INNER JOIN insumos AS I ON I.Codigo = M.Codigo "
          "WHERE M.Concepto LIKE 'Inventario%' "
          "GROUP BY M.Codigo, I.Nombre, M.Fecha",
      },
      {
          "SaldoInsumosUltimoCierre",
          {"pNombre"},
          "SELECT CLNG(I.Codigo) AS CODIGO, NZ(I.UInvC, 0) + NZ(S.Movido, 0) AS SALDO "
          "FROM insumos AS I LEFT JOIN "
          "(SELECT M.Codigo, "
          "SUM(IIF(M.Concepto LIKE 'Producto %' OR M.Concepto LIKE ' Cortesia%', -M.Cantidad, M.Cantidad)) "
          "AS Movido "
          "FROM movinv AS M INNER JOIN insumos AS J ON J.Codigo = M.Codigo "
          "WHERE M.Fecha > NZ(J.UInvF, #2001/01/01#) "
          "AND M.Fecha < NZ((SELECT MAX(C.Fecha) FROM comandas AS C "
          "WHERE C.NombreProducto = 'Registro de Control'), #9999/12/31#) "
          "AND NOT (M.Concepto LIKE 'Inventario%') "
          "GROUP BY M.Codigo) AS S "
          "ON S.Codigo = I.Codigo "
          "WHERE NZ(I.Nombre, '') LIKE [pNombre] & '%'",
      },
  };
  return queries;
}

}  // namespace mantora::posdb
