// dao_comandas.cpp — the working day kept in the order lines.
#include "cleanup/dao_comandas.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "jet/dates.h"
#include "jet/numbers.h"
#include "sync/dao_comunicaciones.h"

namespace mantora::cleanup {

using data::DAO_General;
using data::Variant;

std::string texto_fecha(const std::string& fecha) {
  auto d = jet::parse_date(fecha);
  if (!d || (*d >= 0 && *d < 1)) return "";  // a time alone is not a working date
  return jet::date_text_ymd(static_cast<double>(static_cast<long long>(*d)));
}

void DAO_Comandas::limpiarTabla() {
  // Null <> 'x' is not true: a line without a name is named in the delete,
  // else it would outlive the clear.
  dao_.comando("DELETE FROM COMANDAS WHERE NOMBREPRODUCTO <> 'Registro de Control' OR NOMBREPRODUCTO IS NULL");
}

std::string DAO_Comandas::fechaTrabajo() {
  auto rs = dao_.Query("SELECT Fecha FROM Comandas WHERE NombreProducto = 'Registro de Control'");
  if (rs->bof() || rs->eof()) {
    rs->close();
    return "";
  }
  std::string fecha = texto_fecha(rs->field("Fecha").text());
  rs->close();
  return fecha;
}

void DAO_Comandas::CambiarSaldoInicial(double saldo) {
  auto rs = dao_.Query("Select * from Comandas where NombreProducto = 'Registro de Control'");
  if (!rs->bof() && !rs->eof() && rs->record_count() >= 1) {
    rs->set_field("Valor", Variant(saldo));
    rs->update();
  }
  rs->close();
}

bool DAO_Comandas::CambiarFecha(std::string& fecha) {
  fecha = texto_fecha(fecha);
  if (fecha.empty()) return false;
  dao_.comando("UPDATE COMANDAS SET FECHA = #" + fecha + "# ");
  dao_.comando("UPDATE COMANCYG SET FECHA = #" + fecha + "# ");
  return true;
}

namespace {

// A whole number read from a field; nothing for null or non-numbers.
std::optional<int64_t> whole(const Variant& v) {
  if (v.is_null() || v.is_empty()) return std::nullopt;
  auto n = jet::parse_number(v.text());
  if (!n) return std::nullopt;
  return static_cast<int64_t>(jet::round_half_even(*n, 0));
}

}  // namespace

namespace {

constexpr int64_t kLongMin = -2147483648LL, kLongMax = 2147483647LL;

// Smallest and largest whole number of the first column pair of a query
// "SELECT min(x) AS lo, max(x) AS hi ..."; nothing when it has no rows.
struct Range {
  std::optional<int64_t> lo, hi;
};

Range range_of(DAO_General& dao, const std::string& sql) {
  auto rs = dao.Query(sql);
  Range r;
  if (!rs->eof()) {
    r.lo = whole(rs->field("lo"));
    r.hi = whole(rs->field("hi"));
  }
  rs->close();
  return r;
}

bool fits_long(int64_t v) { return v >= kLongMin && v <= kLongMax; }

}  // namespace

bool DAO_Comandas::renumbering_fits(int64_t shift) {
  // The lines that move, in COMANDAS and in COMANCYG; the day's lines that
  // keep their number (value 0) still count for the control row's next
  // number, which is the largest one plus one.
  Range moved = range_of(dao_,
                         "SELECT min(idfactura) AS lo, max(idfactura) AS hi FROM COMANDAS WHERE valor <> 0 and "
                         "idFactura <> 0 and nombreProducto <> 'Registro de Control'");
  Range discounts = range_of(dao_,
                             "SELECT min(idfactura) AS lo, max(idfactura) AS hi FROM comancyg WHERE nombreProducto = "
                             "'Descuentos en Ventas'");
  Range kept = range_of(dao_,
                        "SELECT min(idfactura) AS lo, max(idfactura) AS hi FROM COMANDAS WHERE NombreProducto <> "
                        "'Registro de Control' and idFactura > 0 and (valor = 0 or valor is null)");
  for (const Range* r : {&moved, &discounts}) {
    if (r->lo && !fits_long(*r->lo + shift)) return false;
    if (r->hi && !fits_long(*r->hi + shift)) return false;
  }
  int64_t largest = 0;
  if (moved.hi && *moved.hi + shift > 0) largest = *moved.hi + shift;
  if (kept.hi) largest = std::max(largest, *kept.hi);
  return largest + 1 <= kLongMax;
}

void DAO_Comandas::InicializarIdFactura(int32_t idFactura) {
  auto rs = dao_.Query(
      "Select min(idfactura) as idFactura from Comandas where NombreProducto <> 'Registro de Control' and idFactura > 0 ");
  std::optional<int64_t> first = rs->eof() ? std::nullopt : whole(rs->field("idFactura"));
  rs->close();
  if (!first) {
    ui_.message("No hay facturas en el día de trabajo para renumerar", "Confirmacion de registro",
                ui::Icon::Information);
    return;
  }
  int64_t shift = static_cast<int64_t>(idFactura) - *first;
  if (!renumbering_fits(shift)) {
    ui_.message("Con la factura inicial " + std::to_string(idFactura) +
                    " los números de factura del día pasarían de 2147483647: no se cambió nada",
                "Error en los datos", ui::Icon::Error);
    return;
  }
  // The renumbering is one unit: a statement that fails undoes the others,
  // so the lines and the control row never disagree.
  bool written = false;
  {
    DAO_General::Step step(dao_);
    bool ok = dao_.comando("UPDATE COMANDAS SET IDFACTURA = idfactura + " + std::to_string(shift) + " " +
                           "WHERE valor <> 0 and idFactura <> 0 and nombreProducto <> 'Registro de Control' ") >= 0;
    ok = ok && dao_.comando("UPDATE comancyg SET IDFACTURA = idfactura + " + std::to_string(shift) + " " +
                            "WHERE nombreProducto = 'Descuentos en Ventas' ") >= 0;
    if (ok) {
      rs = dao_.Query(
          "Select min(idfactura) as minIdFactura, max(idfactura) as maxIdFactura from Comandas where NombreProducto <> "
          "'Registro de Control' and idFactura > 0 ");
      std::optional<int64_t> min = rs->eof() ? std::nullopt : whole(rs->field("minIdFactura"));
      std::optional<int64_t> max = rs->eof() ? std::nullopt : whole(rs->field("maxIdFactura"));
      rs->close();
      if (min && max)
        ok = dao_.comando("UPDATE COMANDAS SET IDFACTURA = " + std::to_string(*max + 1) + ", IDPRODUCTO = " +
                          std::to_string(*min) + " " + "WHERE NOMBREPRODUCTO = 'Registro de Control'") >= 0;
    }
    if (ok) {
      step.commit();
      written = true;
    }
  }
  if (written) ui_.message("Factura inicial actualizada", "Confirmacion de registro", ui::Icon::Information);
  else ui_.message("La factura inicial no se actualizó: no se cambió nada", "Error en los datos", ui::Icon::Error);
}

void DAO_Comandas::setVentaHoraMesa(const std::string& codigo_sucursal) {
  // The summary lines and their queue rows are one step: a program killed
  // half-way never leaves lines the server is not told about.
  DAO_General::Step step(dao_);
  dao_.comando(
      "INSERT INTO RVENT ( Concepto, NombreProducto, Valor, Fecha, Item ) "
      "SELECT 'Ventas Hora' AS Concepto, Hour(HORA) AS H, Sum(Valor) AS SumaDeValor, Fecha, 200 AS Item "
      "From congen "
      "WHERE Concepto='Ventas' "
      "GROUP BY Hour(HORA), Fecha "
      "ORDER BY Fecha;");
  dao_.comando(
      "INSERT INTO RVENT ( Concepto, NombreProducto, Valor, Fecha, Item ) "
      "SELECT 'Ventas Mesa' AS Concepto, idMesa, Sum(Valor) AS SumaDeValor, Fecha, 201 AS Item "
      "From congen "
      "WHERE Concepto='Ventas' "
      "GROUP BY IdMesa, Fecha "
      "ORDER BY Fecha;");
  // The lines go to the queue encoded as every upload encodes its rows (numbers with '.', dates dd/mm/yyyy), under
  // the branch code alone as their origin.
  std::unique_ptr<data::Recordset> rs = dao_.Query(
      "SELECT id, Concepto, Nombreproducto, Cantidad, Valor, Hora, Fecha, Item, Costo, SubTotal, Codigo, Tercero, "
      "CostoP, CostoPePs "
      "From rvent "
      "WHERE CONCEPTO = 'Ventas Hora' OR CONCEPTO = 'Ventas Mesa' "
      "ORDER BY Fecha;");
  sync::DAO_Comunicaciones(dao_, codigo_sucursal).setRegistros(*rs, 7, "A", sync::kServidor);
  step.commit();
}

}  // namespace mantora::cleanup
