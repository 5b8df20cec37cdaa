// dao_movinv.cpp — the inventory movements (MOVINV).
#include "inventory/dao_movinv.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "data/table_clear.h"
#include "engine/database.h"
#include "jet/dates.h"

namespace mantora::inventory {

using data::keep_first_row;

void DAO_MovInv::limpiarTabla() { keep_first_row(dao_, "SELECT * FROM MOVINV", "MOVINV"); }

namespace {

std::string or_default(const std::string& value, const char* fallback) { return value.empty() ? fallback : value; }

}  // namespace

bool DAO_MovInv::RegistrarMovimiento(const DatosMovimiento& m, double item, double fecha, double hora) {
  const double time_of_day = hora - std::floor(hora);
  std::vector<data::Variant> params = {m.Codigo,
                                       m.Nombre,
                                       m.Concepto,
                                       item,
                                       data::Variant::date(time_of_day),
                                       data::Variant::date(std::floor(fecha)),
                                       m.Cantidad,
                                       m.Detalle,
                                       or_default(m.Usuario, "Sistema Brivel"),
                                       or_default(m.Unidad, "Unidad"),
                                       m.IdTercero,
                                       or_default(m.SyA, "0"),
                                       or_default(m.NumeroRR, "0")};
  std::string columns =
      "Codigo, Nombre, Concepto, Item, Hora, Fecha, Cantidad, Detalle, Usuario, Unidad, IdTercero, "
      "SyA, NumeroRR, ";
  std::string values = "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ";
  if (!m.Control.empty()) {
    columns += "Control, ";
    values += "?, ";
    params.emplace_back(m.Control);
  }
  params.emplace_back(m.Costo);
  return dao_.comando("INSERT INTO movinv (" + columns + "COSTO) VALUES (" + values + "?) ", params) >= 0;
}

}  // namespace mantora::inventory

namespace mantora::inventory {

namespace {

bool no_rows(data::Recordset& rs) { return rs.eof() || rs.bof() || rs.record_count() < 1; }

double first_number(data::DAO_General& dao, const std::string& sql, const std::vector<data::Variant>& params = {}) {
  auto rs = dao.Query(sql, params);
  return no_rows(*rs) ? 0 : rs->field(0).number_or(0);
}

bool same(double a, double b) { return std::fabs(a - b) <= 1e-9 * std::max({1.0, std::fabs(a), std::fabs(b)}); }

}  // namespace

bool DAO_MovInv::ReiniciarMovInv() {
  const int before = dao_.failures_reported();
  limpiarTabla();
  dao_.comando("UPDATE INSUMOS SET CANTKAL = 0, UINVC = 0, UINVF = '2001/01/01'");
  return dao_.failures_reported() == before;
}

DAO_MovInv::Compaction DAO_MovInv::ActualizarMovInv() {
  engine::Database& db = dao_.database();
  if (db.table("rMovInv")) return Compaction::LeftoverWorkTable;
  data::DAO_General::Step step(dao_);
  if (!db.table("MovInvHoy") && dao_.comando("SELECT * INTO MovInvHoy FROM MovInv WHERE 1=0") < 0)
    return Compaction::Failed;
  if (dao_.comando("SELECT * INTO rMovInv FROM MovInv WHERE 1=0") < 0) return Compaction::Failed;
  data::Variant cutoff = data::Variant::date(jet::date_serial(2001, 1, 1));
  {
    auto rs = dao_.Query("SELECT max(fecha) as ff from rMovInv ");
    if (!no_rows(*rs) && !rs->field("ff").is_null()) cutoff = data::Variant(rs->field("ff").value());
  }
  const std::string after_cutoff = "(fecha > ? or fecha is null)";
  if (dao_.comando("insert into rMovInv (Codigo, Nombre, Concepto, Item, Hora, Fecha, Cantidad, Detalle, Usuario, "
                   "Control, Costo, Unidad, Antecedente, Confirmado, idtercero, SyA, NumeroRR) select Codigo, Nombre, "
                   "Concepto, Item, max(Hora), Fecha, sum(Cantidad), Concepto, Usuario, Control, sum(Costo), Unidad, "
                   "Antecedente, Confirmado, idtercero, SyA, NumeroRR From movinv where " +
                       after_cutoff +
                       " group by Codigo, Nombre, Concepto, Item, Fecha, Usuario, Control, Unidad, Antecedente, "
                       "Confirmado, idtercero, SyA, NumeroRR",
                   {cutoff}) < 0)
    return Compaction::Failed;
  // The merge must carry every quantity and cost of the movements it read.
  for (const char* column : {"Cantidad", "Costo"}) {
    const std::string sum = std::string("SELECT SUM(") + column + ") FROM ";
    if (!same(first_number(dao_, sum + "rMovInv"), first_number(dao_, sum + "movinv where " + after_cutoff, {cutoff})))
      return Compaction::Failed;
  }
  if (!db.table("MovInv2") && dao_.comando("SELECT * INTO MovInv2 FROM MovInv WHERE 1=0") < 0)
    return Compaction::Failed;
  const double movements = first_number(dao_, "SELECT COUNT(*) FROM movinv");
  if (dao_.comando("INSERT INTO movinv2 SELECT * FROM movinv ORDER BY ID") != movements) return Compaction::Failed;
  const double merged = first_number(dao_, "SELECT COUNT(*) FROM rmovinv");
  if (dao_.comando("DELETE FROM movinv") < 0) return Compaction::Failed;
  if (dao_.comando("INSERT INTO movinv SELECT * FROM rmovinv ORDER BY ID") != merged) return Compaction::Failed;
  if (dao_.comando("drop table rmovinv") < 0) return Compaction::Failed;
  step.commit();
  return Compaction::Done;
}

void DAO_MovInv::CorregirAcompanamientos() {
  // 60 days before the zero date: no movement is that old.
  dao_.comando("DELETE FROM MOVINV WHERE FECHA < ? ", {data::Variant::date(-60)});
  dao_.comando(
      "update movinv set cantidad = iif(cantidad < 0, cantidad, cantidad * -1 ) where Concepto = "
      "'Consumo Acompañamiento' ");
}

// The work table holds the purchases that give costs, one row each: the
// code, the day and the moment of the purchase, its place among purchases
// of the same moment (the summary's ID) and its unit cost. It is indexed
// the way the movements look them up: by code, then in time order.
DAO_MovInv::CostosCompra DAO_MovInv::PonerCostosMovInv() {
  CostosCompra result;
  // Purchase lines that cannot give a unit cost, one note per item.
  {
    auto rs = dao_.Query(
        "select Codigo, count(*) as n from rvent where concepto = 'Compras y Gastos' and (cantidad = 0 or "
        "cantidad is null or fecha is null) group by Codigo order by Codigo");
    if (!no_rows(*rs))
      for (; !rs->eof(); rs->move_next()) {
        const std::string codigo = rs->field("Codigo").is_null() ? "" : rs->field("Codigo").text();
        const long lines = static_cast<long>(rs->field("n").number_or(0));
        result.notes.push_back("Compras de " + codigo + " sin cantidad o sin fecha (" + std::to_string(lines) +
                               (lines == 1 ? " línea" : " líneas") + "): no dan costo");
      }
  }
  if (dao_.database().table(kPurchaseCosts)) {
    result.blocked = true;
    return result;
  }
  const int failures = dao_.failures_reported();
  data::DAO_General::Step step(dao_);
  dao_.comando(
      "UPDATE MOVINV AS M INNER JOIN RVENT AS R ON R.CODIGO = M.CODIGO Set m.costo = Abs(R.valor / "
      "R.Cantidad) WHERE m.CONCEPTO = 'Compra' AND R.CONCEPTO = 'Compras y Gastos' AND M.FECHA = R.FECHA "
      "AND R.Cantidad <> 0");
  dao_.comando("Update movInv as m inner join insumos as i on i.codigo = m.codigo set m.costo = 0 where i.costo <> 0 ");
  const std::string work = kPurchaseCosts;
  dao_.comando("CREATE TABLE " + work + " (Codigo TEXT(50), Dia DATETIME, Fecha DATETIME, Orden LONG, Costo DOUBLE)");
  dao_.comando("CREATE INDEX " + work + "_orden ON " + work + " (Codigo, Dia, Fecha, Orden)");
  dao_.comando("INSERT INTO " + work +
               " (Codigo, Dia, Fecha, Orden, Costo) SELECT Codigo, Int(Fecha), Fecha, ID, Abs(Nz(Valor, 0) / "
               "Cantidad) FROM rvent WHERE Concepto = 'Compras y Gastos' AND Cantidad <> 0 AND Fecha IS NOT NULL "
               "AND Codigo IS NOT NULL");
  // Taken one after another in time order, each purchase gives its cost to
  // the item's movements of its day and later, and to earlier ones still at
  // 0. What stays with a movement dated d: the cost of the last purchase of
  // a day up to d when there is one and it is not 0; else its own cost when
  // no purchase is that old and the cost is not 0 (or Null); else the cost of
  // the first later purchase whose cost is not 0; else 0.
  const std::string last_before =
      "(SELECT TOP 1 a.Costo FROM " + work +
      " AS a WHERE a.Codigo = m.Codigo AND a.Dia <= m.Fecha ORDER BY a.Dia DESC, a.Fecha DESC, a.Orden DESC)";
  const std::string first_after_with_cost = "(SELECT TOP 1 a.Costo FROM " + work +
                                            " AS a WHERE a.Codigo = m.Codigo AND a.Dia > m.Fecha AND a.Costo <> 0 "
                                            "ORDER BY a.Dia, a.Fecha, a.Orden)";
  dao_.comando("UPDATE movinv AS m SET m.Costo = IIf(Nz(" + last_before + ", 0) <> 0, " + last_before + ", Nz(" +
               first_after_with_cost + ", 0)) WHERE m.Fecha IS NOT NULL AND EXISTS (SELECT * FROM " + work +
               " AS a WHERE a.Codigo = m.Codigo) AND (m.Costo = 0 OR EXISTS (SELECT * FROM " + work +
               " AS a WHERE a.Codigo = m.Codigo AND a.Dia <= m.Fecha))");
  dao_.comando("DROP TABLE " + work);
  if (dao_.failures_reported() != failures) return result;  // the step rolls back
  step.commit();
  result.completed = true;
  return result;
}

}  // namespace mantora::inventory
