// dao_inventar_movimientos.cpp — DAO_Inventar: the sale movements of a day
// rebuilt from the sales summary, and the balance correction from the
// point-of-sale database's stored queries.
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/database.h"
#include "jet/dates.h"
#include "inventory/dao_inventar.h"
#include "inventory/dao_movinv.h"
#include "inventory/dao_productos.h"

namespace mantora::inventory {

namespace {

bool no_rows(data::Recordset& rs) { return rs.eof() || rs.bof() || rs.record_count() < 1; }

std::string text_or_empty(const data::Variant& v) { return v.is_null() || v.is_empty() ? "" : v.text(); }

// Compares the first 8 characters, lowercased, with "cortesia": "Cortesia Gerente" and "CORTESIA"
// qualify; a shorter text is compared whole and cannot match.
bool is_courtesy(const std::string& concepto) {
  std::string head = concepto.substr(0, 8);
  for (char& c : head) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return head == "cortesia";
}

}  // namespace

void DAO_Inventar::Actuainventarios(double fecha, double hora, RebuildRun& run) {
  Findings& findings = run.findings;
  const data::Variant day = data::Variant::date(fecha);
  const std::string fecha_text = jet::date_text_ymd(fecha);
  // Removes what an earlier rebuild wrote for the day, so running it twice leaves one set:
  // "Producto Cortesia…" are the courtesy sales (concepto prefixed with "Producto ") and "
  // Cortesia…" their recipe uses (prefixed with a space).
  dao_.comando(
      "delete from movinv where (concepto = 'Producto Vendido' or concepto = 'Producto Preparado para la Venta' "
      "or ((concepto like 'Producto Cortesia%' or concepto like ' Cortesia%') and (item = 3 or item = 4) "
      "and usuario = 'Sistema Brivel')) and fecha = ?",
      {day});
  // The inner join skips summary lines whose code has no insumo; ordering by code keeps each
  // product's lines together.
  auto rs = dao_.Query(
      "Select R.Codigo AS RCODIGO, R.Nombreproducto AS RNOMBRE, R.Cantidad AS RCANTIDAD, R.Concepto AS RCONCEPTO, "
      "I.Medida AS IMEDIDA, I.INVENTARIO AS IINVENTARIO, I.Categoria AS ICATEGORIA "
      "from Rvent AS R INNER JOIN INSUMOS AS I ON I.CODIGO = R.CODIGO "
      "where (R.Concepto = 'Ventas' OR R.Concepto like 'Cortesia%') and len(R.codigo) > 0 and R.fecha = ? "
      "order by r.Codigo",
      {day});
  // The day's old movements are already deleted at this point, even when the day has no sales.
  if (no_rows(*rs)) return;
  DAO_MovInv movinv(dao_, ui_);
  DAO_Productos productos(dao_, ui_);
  for (; !rs->eof(); rs->move_next()) {
    const std::string codigo = text_or_empty(rs->field("RCODIGO"));
    const std::string nombre = text_or_empty(rs->field("RNOMBRE"));
    const std::string concepto = text_or_empty(rs->field("RCONCEPTO"));
    const double vendido = rs->field("RCANTIDAD").number_or(0);
    const bool courtesy = is_courtesy(concepto);
    DatosMovimiento sold;
    // A non-numeric code skips the whole summary line, its recipe movements included.
    if (!code_number(codigo, sold.Codigo)) {
      findings.add("El código " + codigo + " (" + nombre + ") no es un número: no se escribe su movimiento");
      continue;
    }
    sold.Nombre = nombre;
    sold.Cantidad = vendido;
    sold.Detalle = "Producto Vendido " + fecha_text;
    sold.Unidad = text_or_empty(rs->field("IMEDIDA"));
    sold.Concepto = courtesy ? "Producto " + concepto : "Producto Vendido";
    sold.Usuario = "Sistema Brivel";
    movinv.RegistrarMovimiento(sold, 3, fecha, hora);

    // Only items with INVENTARIO 0 (or Null) or with category "Producto Terminado" are exploded;
    // other stocked items record just the sale.
    if (rs->field("IINVENTARIO").number_or(0) != 0 && text_or_empty(rs->field("ICATEGORIA")) != "Producto Terminado")
      continue;
    auto it = run.explosions.find(codigo);
    // Each product's explosion is made once and kept in run, so later days of the rebuild reuse
    // it.
    if (it == run.explosions.end())
      it = run.explosions.emplace(codigo, productos.DesglosarReceta(codigo, false, 0, "")).first;
    for (const DatosInsumo& line : it->second) {
      // A recipe line naming the product itself or no code at all is skipped.
      if (line.Codigo == codigo || line.Codigo.empty()) continue;
      DatosMovimiento used;
      if (!code_number(line.Codigo, used.Codigo)) {
        findings.add("El código " + line.Codigo + " (" + line.Nombre +
                     ") no es un número: no se escribe su movimiento");
        continue;
      }
      used.Nombre = line.Nombre;
      // E.g. 0.2 per unit with 3 sold writes 0.6.
      used.Cantidad = line.Cantidad * vendido;
      used.Detalle = "Insumo de " + nombre + " " + fecha_text;
      used.Unidad = line.Medida;
      used.Concepto = courtesy ? " " + concepto : "Producto Preparado para la Venta";
      used.Usuario = "Sistema Brivel";
      movinv.RegistrarMovimiento(used, 4, fecha, hora);
    }
  }
  // Notes from the recipe explosions join the run's notes.
  for (const std::string& note : productos.findings().notes()) findings.add(note);
}

namespace {

// The two shapes the correction gives AUX.
bool is_work_shape(const engine::TableDescription& t) {
  auto has_exactly = [&](const std::set<std::string>& names) {
    // Equal size plus every name found means the columns are exactly that set.
    if (t.columns.size() != names.size()) return false;
    for (const std::string& n : names)
      if (t.find(n) < 0) return false;
    return true;
  };
  return has_exactly({"CODIGO", "NOMBRE", "SALDO", "U_FECHA"}) || has_exactly({"CODIGO", "SALDO"});
}

}  // namespace

DAO_Inventar::AuxState DAO_Inventar::CorregirConsultaSaldos() {
  AuxState state = AuxState::Absent;
  if (auto aux = dao_.database().table("AUX")) {
    // A table AUX of any other shape is left untouched, and nothing is written.
    if (!is_work_shape(*aux)) return AuxState::Foreign;
    dao_.comando("DROP TABLE AUX");
    state = AuxState::WorkTableDropped;
  }
  dao_.comando("CREATE TABLE AUX (CODIGO LONG, NOMBRE TEXT(200), SALDO DOUBLE, U_FECHA TEXT(10))");
  // Copies UltimoRegistroInventario's rows into AUX column by column, by position.
  dao_.comando("INSERT INTO AUX SELECT * FROM UltimoRegistroInventario");
  dao_.comando(
      "UPDATE INSUMOS AS I INNER JOIN AUX AS A ON CSTR(A.CODIGO) = I.CODIGO SET I.UINVF = A.U_FECHA, "
      "I.UINVC = A.SALDO");
  dao_.comando("DROP TABLE AUX");
  dao_.comando("CREATE TABLE AUX (CODIGO LONG, SALDO DOUBLE)");
  // Every CANTKAL starts from UINVC; only codes present in SaldoInsumosUltimoCierre are then
  // overwritten with their last-close balance.
  dao_.comando("UPDATE INSUMOS SET CANTKAL = UINVC");
  dao_.comando("INSERT INTO AUX SELECT CODIGO, SALDO FROM SaldoInsumosUltimoCierre", {data::Variant("")});
  dao_.comando("UPDATE INSUMOS AS I INNER JOIN AUX AS A ON CSTR(A.CODIGO) = I.CODIGO SET I.CANTKAL = A.SALDO");
  dao_.comando("DROP TABLE AUX");
  return state;
}

}  // namespace mantora::inventory
