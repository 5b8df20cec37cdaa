// dao_inventar_costos.cpp — DAO_Inventar: reading an insumo and the cost
// recalculation from the final-cost query and the recipes.
#include "inventory/dao_inventar.h"

#include "inventory/dao_rzs.h"

namespace mantora::inventory {

namespace {

// True for an empty result: past the end, before the start, or a record count below 1; each loop
// below is guarded by it.
bool no_rows(data::Recordset& rs) { return rs.eof() || rs.bof() || rs.record_count() < 1; }

// Null and Empty fields read as "".
std::string text_or_empty(const data::Variant& v) { return v.is_null() || v.is_empty() ? "" : v.text(); }

}  // namespace

DatosInsumo DAO_Inventar::ObtenerInsumo(const std::string& codigo, double today) {
  // Delegates to the namespace-level ObtenerInsumo with this object's DAO.
  return inventory::ObtenerInsumo(dao_, codigo, today);
}

std::vector<std::string> DAO_Inventar::ActualizaCostos() {
  DAO_Rzs rzs(dao_, ui_);
  // Notes added here go to rzs's collector, whose notes are returned at the end.
  Findings& findings = rzs.findings();
  dao_.comando("update insumos set costo = abs(costo)");
  // Summary lines get the code of the insumo whose Nombre equals their NombreProducto.
  dao_.comando("update rvent as r inner join insumos as i on i.Nombre = r.NombreProducto set r.Codigo = i.Codigo");

  auto finals = dao_.Query("select * from COSTOFINALINSUMOS ");
  if (!no_rows(*finals)) {
    for (; !finals->eof(); finals->move_next()) {
      data::Variant valor = finals->field("cVAlor");
      // A cVAlor that is Null or not numeric writes a cost of 0.
      const double costo = valor.value().is_numeric_type() ? valor.value().number() : 0;
      dao_.comando("update insumos set costo = ? where Codigo = ?", {costo, text_or_empty(finals->field("Codigo"))});
    }
  }

  // Each child rewrites its parent's cost; the last child read wins. An
  // empty parent ('' <> CODIGO holds) names no insumo: such a row is skipped.
  auto children = dao_.Query("SELECT I.CODIGO, I.PADRE, I.CANTIDAD FROM INSUMOS as I WHERE  I.PADRE <> I.CODIGO");
  if (!no_rows(*children)) {
    for (; !children->eof(); children->move_next()) {
      const std::string codigo = text_or_empty(children->field("CODIGO"));
      const std::string padre = text_or_empty(children->field("PADRE"));
      if (padre.empty()) continue;
      // A Null Cantidad counts as 1; e.g. a child whose recipe is worth 10 with Cantidad 4 sets
      // its parent's cost to 2.5.
      const double cantidad = children->field("CANTIDAD").number_or(1);
      if (cantidad == 0) {
        findings.add("El insumo " + codigo + " tiene Cantidad 0: no da costo a su padre");
        continue;
      }
      dao_.comando("update insumos set costo = ? where Codigo = ?", {rzs.ValorReceta(codigo) / cantidad, padre});
    }
  }

  // One row per product that has lines in rzs.
  auto products = dao_.Query("select idProducto as Codigo from rzs group by idProducto");
  if (!no_rows(*products)) {
    for (; !products->eof(); products->move_next()) {
      const std::string codigo = text_or_empty(products->field("Codigo"));
      const double valor = rzs.ValorReceta(codigo);
      // A Null Cantidad counts as 1; a zero one leaves the cost as it is.
      const int written = dao_.comando(
          "update insumos set costo = ? / iif(isnull(cantidad), 1, cantidad) where Codigo = ? "
          "and (cantidad <> 0 or cantidad is null)",
          {valor, codigo});
      // No row written means either a zero Cantidad or no insumo with that code; only the first
      // case is looked up and noted.
      if (written == 0 && !no_rows(*dao_.Query("select codigo from insumos where codigo = ? and cantidad = 0",
                                               {data::Variant(codigo)})))
        findings.add("El insumo " + codigo + " tiene Cantidad 0: su costo no se recalcula");
    }
  }

  // Runs last so the sales lines take the costs recalculated above.
  dao_.comando(
      "update rvent as r inner join insumos as i on i.Nombre = r.NombreProducto set r.Costo = i.Costo "
      "where Concepto = 'Ventas'");
  return findings.notes();
}

}  // namespace mantora::inventory
