// dao_rvent.cpp — the daily sales summary (RVENT): its breakdowns by area and
// category, the sub-totals of its rows, and the table column of the ledger.
#include "ledger/dao_rvent.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "data/table_clear.h"
#include "engine/database.h"
#include "ledger/date_text.h"

namespace mantora::ledger {

using data::keep_lowest_key;
using data::Variant;

void DAO_Rvent::limpiarTabla() {
  keep_lowest_key(dao_, "SELECT MIN(id) AS IDm FROM RVENT", "idM", "DELETE FROM RVENT WHERE ID <> ?");
}

// The breakdowns date their rows with the day bound as a date: one translation serves every day of a run.

void DAO_Rvent::setVentasAreaCategoria(const std::string& fecha) {
  const std::vector<Variant> dia = {Variant::date(*dia_de(fecha))};
  const std::string insert = "INSERT INTO RVENT ( Concepto, NombreProducto, Valor, CANTIDAD, Fecha, Item ) ";
  dao_.comando(insert + "SELECT 'Ventas por Area de Preparacion', NEGOCIO, SUM(VALOR), SUM(CANTIDAD), ?, 202 " +
                   "From comandas " + "WHERE CONCEPTO = 'Ventas'" + "GROUP BY NEGOCIO ",
               dia);
  dao_.comando(insert + "SELECT 'Ventas por Categoria', P.CATEGORIA, SUM(VALOR), SUM(CANTIDAD), ?, 203 " +
                   "FROM COMANDAS AS C INNER JOIN PRODUCTOS AS P ON P.CODIGOAB = C.CODIGOAB " +
                   "WHERE CONCEPTO = 'Ventas' " + "GROUP BY P.CATEGORIA",
               dia);
}

void DAO_Rvent::setDescuentosAreaCategoria(const std::string& fecha) {
  const std::vector<Variant> dia = {Variant::date(*dia_de(fecha))};
  const std::string insert = "INSERT INTO RVENT ( Concepto, NombreProducto, CANTIDAD, Valor, SUBTOTAL, Fecha, Item ) ";
  dao_.comando(insert +
                   "SELECT 'Descuento por Area', NEGOCIO, COUNT(*), SUM(VALOR - CLNG(C.BIMP) - C.IMPVR), "
                   "SUM(CLNG(C.BIMP) + C.IMPVR), ?, 67 " +
                   "FROM COMANDAS AS C " + "WHERE CONCEPTO = 'Ventas' AND ISNUMERIC(C.BIMP) " + "GROUP BY NEGOCIO; ",
               dia);
  dao_.comando(insert +
                   "SELECT 'Descuento por Categoria', CATEGORIA, COUNT(*), SUM(VALOR - CLNG(C.BIMP) - C.IMPVR), "
                   "SUM(CLNG(C.BIMP) + C.IMPVR), ?, 68 " +
                   "FROM COMANDAS AS C INNER JOIN PRODUCTOS AS P ON P.CODIGOAB = C.CODIGOAB " +
                   "WHERE ISNUMERIC(C.BIMP) " + "GROUP BY CATEGORIA",
               dia);
}

void DAO_Rvent::setImpuestosAreaCategoria(const std::string& fecha) {
  const std::vector<Variant> dia = {Variant::date(*dia_de(fecha))};
  const std::string from = "FROM CONGEN AS C INNER JOIN PRODUCTOS AS P ON P.CODIGOAB = C.CODIGOAB ";
  dao_.comando(
      "INSERT INTO RVENT ( Concepto, NombreProducto, CANTIDAD, Valor, SUBTOTAL, Fecha, Item )  "
      "SELECT 'Impuestos por Area ' & C.IMPX, NEGOCIO, COUNT(*), SUM(C.IMPVR), SUM(CLNG(C.BIMP)), ?, 67 " +
          from + "WHERE CONCEPTO = 'Ventas' AND ISNUMERIC(C.BIMP) AND FECHA = #" + fecha + "# " +
          "GROUP BY NEGOCIO, C.IMPX; ",
      dia);
  dao_.comando(
      "INSERT INTO RVENT (Concepto, NombreProducto, CANTIDAD, Valor, SUBTOTAL, Fecha, Item ) "
      "SELECT 'Impuesto por Categoria ' & C.IMPX, CATEGORIA, COUNT(*), SUM(C.IMPVR), SUM(CLNG(C.BIMP)), ?, 68 " +
          from + "WHERE ISNUMERIC(C.BIMP) AND FECHA = #" + fecha + "# " + "GROUP BY CATEGORIA, C.IMPX",
      dia);
}

void DAO_Rvent::setAreaCategoria() {
  dao_.comando("ALTER TABLE rvent ADD COLUMN `Categoria` TEXT(50)");
  dao_.comando("ALTER TABLE rvent ADD COLUMN `Area` TEXT(50) ");
  dao_.comando(
      "UPDATE RVENT AS R INNER JOIN PRODUCTOS AS P ON P.CODIGOAB = R.CODIGO SET AREA = P.NEGOCIO, "
      "R.CATEGORIA = P.CATEGORIA WHERE R.CONCEPTO = 'Ventas'");
}

// One pass of the sub-totals: `select` gives NombreProducto, total and Fecha per product and day; each becomes the
// SubTotal of the summary rows of that product, day and concept. The total is bound as a number, so no format of
// the shop can change its value on the way.
void DAO_Rvent::sub_totals(const std::string& select, const std::string& concepto) {
  struct Figure {
    Variant fecha;
    std::string nombre;
    double total;
  };
  std::vector<Figure> figures;
  auto rs = dao_.Query(select);
  if (!rs->eof() && !rs->bof() && rs->record_count() >= 1) {
    for (; !rs->eof(); rs->move_next()) {
      const Variant nombre = rs->field("NombreProducto");
      if (nombre.is_null() || nombre.is_empty()) continue;
      figures.push_back({Variant(rs->field("Fecha").value()), nombre.text(), rs->field("total").number_or(0)});
    }
  }
  rs->close();
  // Day by day, the updates walk the summary in the order of its date index instead of jumping across the years
  // for every product.
  std::stable_sort(figures.begin(), figures.end(),
                   [](const Figure& a, const Figure& b) { return a.fecha.number_or(0) < b.fecha.number_or(0); });
  const std::string update =
      "update Rvent set SubTotal = ? where Fecha = ? AND NombreProducto = ? AND Concepto = '" + concepto + "' ";
  for (const Figure& f : figures) dao_.comando(update, {Variant(f.total), f.fecha, Variant(f.nombre)});
}

void DAO_Rvent::CalcularSubTotales() {
  sub_totals(
      "select NombreProducto, sum(BImp) as total, Fecha from congen where Concepto = 'Ventas' group by "
      "NombreProducto, Fecha  ",
      "Ventas");
  sub_totals(
      "select NombreProducto, sum(Valor - impVr) as total, Fecha from congen where Concepto = 'Compras y "
      "Gastos' group by NombreProducto, Fecha  ",
      "Compras y Gastos");
}

namespace {

// The columns that tell two third parties apart (all but the key), in the order the shop's program lists them.
constexpr const char* kTerceroColumns[] = {
    "IdDocumento",    "Nombre",    "Representante", "TipoDocumento", "Persona",   "GranContribuyente",
    "Autorretenedor", "Regimen",   "Direccion",     "Ciudad",        "Telefono1", "Telefono2",
    "Mail",           "Sangre",    "Comentarios",   "FNacimiento",   "FIngreso",  "FRetiro",
    "Proveedor",      "Cliente",   "Empleado",      "Socio",         "Otro",      "SyA",
    "IdCliente",      "Actividad", "Retefuente",    "sReteICA",      "nReteICA",  "Cupo"};

constexpr const char* kRventGroup = "Concepto, NombreProducto, Fecha, Item, Codigo, Tercero";

}  // namespace

std::string DAO_Rvent::EliminarDuplicados() {
  engine::Database& db = dao_.database();
  for (const char* working : {"nTerceros", "nRvent", "nMovInv"})
    if (db.table(working)) return working;

  // Third parties: the grouping uses the columns this database has (an older shape has no Cupo).
  if (const auto terceros = db.table("terceros")) {
    std::string group;
    for (const char* column : kTerceroColumns)
      if (terceros->find(column) >= 0) group += (group.empty() ? "" : ", ") + std::string(column);
    if (!group.empty())
      dao_.comando("DELETE FROM terceros WHERE IdTercero NOT IN (SELECT MIN(IdTercero) FROM terceros GROUP BY " +
                   group + ")");
  }

  // Summary: the latest row of each group takes the group's largest figures, then the others go.
  std::vector<std::vector<Variant>> survivors;
  auto rs = dao_.Query(std::string("SELECT MAX(Cantidad) AS C, MAX(Valor) AS V, MAX(Hora) AS H, MAX(Costo) AS K, "
                                   "MAX(SubTotal) AS S, MAX(ID) AS ULTIMO FROM RVENT GROUP BY ") +
                       kRventGroup + " HAVING COUNT(*) > 1");
  for (; !rs->eof(); rs->move_next()) {
    std::vector<Variant> row;
    for (const char* f : {"C", "V", "H", "K", "S", "ULTIMO"}) row.emplace_back(rs->field(f).value());
    survivors.push_back(std::move(row));
  }
  rs->close();
  // A Null maximum (a group without any value there) is written as Null: parameters carry only values.
  constexpr const char* kFigures[] = {"Cantidad", "Valor", "Hora", "Costo", "SubTotal"};
  for (const auto& row : survivors) {
    std::string set;
    std::vector<Variant> values;
    for (size_t i = 0; i < std::size(kFigures); ++i) {
      const bool none = row[i].is_null() || row[i].is_empty();
      set += (i ? ", " : "") + std::string(kFigures[i]) + (none ? " = Null" : " = ?");
      if (!none) values.push_back(row[i]);
    }
    values.push_back(row.back());
    dao_.comando("UPDATE RVENT SET " + set + " WHERE ID = ?", values);
  }
  if (!survivors.empty())
    dao_.comando(std::string("DELETE FROM RVENT WHERE ID NOT IN (SELECT MAX(ID) FROM RVENT GROUP BY ") + kRventGroup +
                 ")");
  return "";
}

void DAO_Rvent::MesaIdFactura() {
  dao_.comando("UPDATE CONGEN SET IDMESA = IDFACTURA WHERE CONCEPTO = 'Ventas' OR CONCEPTO = 'Caja Recibido' ");
}

}  // namespace mantora::ledger
