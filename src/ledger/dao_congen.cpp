// dao_congen.cpp — the ledger (CONGEN) and the rebuild of the daily sales
// summary from it.
#include "ledger/dao_congen.h"

#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <utility>
#include <vector>

#include "data/table_clear.h"
#include "ledger/dao_rvent.h"
#include "ledger/date_text.h"

namespace mantora::ledger {

using data::keep_lowest_key;
using data::Variant;

void Dao_ConGen::limpiarTabla() {
  keep_lowest_key(dao_, "SELECT MIN(IDCOMANDA) AS ID FROM CONGEN", "ID", "DELETE FROM CONGEN WHERE IDCOMANDA <> ?");
}

int Dao_ConGen::comensales(int segundos) {
  return static_cast<int>(std::nearbyint(segundos / 10.0 + 1));  // the default rounding sends halves to even
}

namespace {

// The insert every row of the rebuild goes through.
const std::string kInsert =
    "INSERT INTO RVENT (CONCEPTO, NOMBREPRODUCTO, CANTIDAD, VALOR, HORA, FECHA, ITEM, COSTO, SUBTOTAL, CODIGO, "
    "TERCERO ) ";

}  // namespace

Dao_ConGen::NombresResumen Dao_ConGen::nombresResumen() {
  NombresResumen nombres;
  const std::pair<const char*, Nombres*> reads[] = {
      {"SELECT DISTINCT NombreProducto FROM CONGEN WHERE CONCEPTO = 'Caja Recibido'", &nombres.pagos},
      {"SELECT DISTINCT NombreProducto FROM CONGEN WHERE CONCEPTO = 'Traslado Efectivo'", &nombres.traslados}};
  for (const auto& [sql, names] : reads) {
    auto rs = dao_.Query(sql);
    for (; !rs->eof(); rs->move_next()) {
      const Variant name = rs->field("NombreProducto");
      if (name.is_null() || name.is_empty()) names->sin_nombre = true;
      else names->textos.push_back(name.text());
    }
    rs->close();
  }
  return nombres;
}

namespace {

// " OR (ITEM = item AND (CONCEPTO IN (?, ...) OR ISNULL(CONCEPTO)))" for the names, bound into `values`; nothing
// without names.
std::string concepts_of(int item, const Dao_ConGen::Nombres& names, std::vector<Variant>& values) {
  std::string marks;
  for (const std::string& name : names.textos) {
    marks += marks.empty() ? "?" : ", ?";
    values.emplace_back(name);
  }
  std::string test = marks.empty() ? "" : "CONCEPTO IN (" + marks + ")";
  if (names.sin_nombre) test += (test.empty() ? "" : " OR ") + std::string("ISNULL(CONCEPTO)");
  if (test.empty()) return "";
  return " OR (ITEM = " + std::to_string(item) + " AND (" + test + "))";
}

}  // namespace

void Dao_ConGen::borrar_resumen(const std::string& D, bool con_comandas, const NombresResumen& nombres) {
  // A row is the rebuild's by its kind code and concept: the means of payment and the transfers are named by the
  // ledger's own product names of those movements (read once per run: looking them up in the whole ledger for
  // every day would read most of it each time). Purchases, sales by hour (Item 200 too) and by table, and
  // anything else the point-of-sale program keeps in the summary are not named here.
  std::vector<Variant> values;
  std::string owned =
      "(ITEM = 1 AND CONCEPTO IN ('Ventas', 'Venta Diaria')) "
      "OR (ITEM = 2 AND CONCEPTO IN ('Descuentos en Ventas', 'Descuentos en Ventas Diario', 'Ocupacion')) "
      "OR (ITEM = 47 AND CONCEPTO = 'Impuestos Recibidos') "
      "OR (ITEM = 200 AND CONCEPTO = 'Efectivo' AND NOMBREPRODUCTO = 'Ingresos Efectivo') "
      "OR (ITEM = 67 AND LEFT(CONCEPTO, 19) = 'Impuestos por Area ') "
      "OR (ITEM = 68 AND LEFT(CONCEPTO, 23) = 'Impuesto por Categoria ')";
  owned += concepts_of(2, nombres.pagos, values);  // in this order: the marks bind by position
  owned += concepts_of(49, nombres.traslados, values);
  if (con_comandas)
    owned +=
        " OR (ITEM = 67 AND CONCEPTO = 'Descuento por Area') OR (ITEM = 68 AND CONCEPTO = 'Descuento por Categoria') "
        "OR (ITEM = 202 AND CONCEPTO = 'Ventas por Area de Preparacion') "
        "OR (ITEM = 203 AND CONCEPTO = 'Ventas por Categoria')";
  dao_.comando("delete from rvent where FECHA = #" + D + "# AND (" + owned + ")", values);
}

// The cash taken in on day D: payments received in cash and cash paid out to suppliers or transferred, each
// counted by its absolute value.
double Dao_ConGen::efectivo_recibido(const std::string& D) {
  const Variant dia = Variant::date(*dia_de(D));
  double total = 0;
  for (const char* sql :
       {"Select Valor from ConGen where Especie =  'Efectivo' and Concepto = 'Caja Recibido' AND fecha = ? ",
        "Select Valor from ConGen where Especie =  'Efectivo'  and Valor >  0 and (Concepto = 'Pago Proveedores' or "
        "Concepto = 'Traslado Efectivo') AND fecha = ? "}) {
    auto rs = dao_.Query(sql, {dia});
    if (!rs->eof() && !rs->bof() && rs->record_count() >= 1)
      for (; !rs->eof(); rs->move_next()) total += std::fabs(rs->field("Valor").number_or(0));
    rs->close();
  }
  return total;
}

bool Dao_ConGen::recalculoRvent(std::string& fecha, const std::string& fecha_trabajo, int segundos) {
  if (texto_fecha(fecha).empty()) {
    fecha.clear();
    return false;
  }
  return recalculoRvent(fecha, fecha_trabajo, segundos, nombresResumen());
}

bool Dao_ConGen::recalculoRvent(std::string& fecha, const std::string& fecha_trabajo, int segundos,
                                const NombresResumen& nombres) {
  fecha = texto_fecha(fecha);
  if (fecha.empty()) return false;
  const std::string& D = fecha;
  const bool dia_abierto = D == fecha_trabajo;
  const std::string dia = "WHERE FECHA = #" + D + "# ";
  borrar_resumen(D, dia_abierto, nombres);

  dao_.comando(kInsert +
               "SELECT 'Ventas', NombreProducto, sum(cantidad), sum(valor), max(hora), fecha, 1 as item, 0, "
               "sum(valor), CodigoAB, '' as tercero " +
               "FROM CONGEN " + dia + "AND CONCEPTO = 'Ventas' " + "GROUP BY FECHA, NOMBREPRODUCTO, CODIGOAB");
  dao_.comando(
      "INSERT INTO RVENT (CONCEPTO, NOMBREPRODUCTO, CANTIDAD, VALOR, HORA, FECHA, ITEM, COSTO, SUBTOTAL ) "
      "SELECT 'Venta Diaria', 'Total Ventas', sum(cantidad), sum(valor), max(hora), fecha, 1 as item, 0, "
      "sum(valor) " +
      std::string("FROM CONGEN ") + dia + "AND CONCEPTO = 'Ventas' " + "GROUP BY FECHA");
  dao_.comando(kInsert +
               "SELECT 'Descuentos en Ventas', Especie, sum(cantidad), sum(valor), max(hora), fecha, 2 as item, 0, "
               "sum(valor), '', '' as tercero " +
               "FROM CONGEN " + dia + "AND CONCEPTO = 'Descuentos en Ventas' " + "GROUP BY FECHA, Especie");
  dao_.comando(kInsert +
               "SELECT 'Descuentos en Ventas', 'Descuentos en Ventas', sum(cantidad), sum(valor), max(hora), fecha, "
               "2 as item, 0, sum(valor), '', '' as tercero " +
               "FROM CONGEN " + dia + "AND CONCEPTO = 'Descuentos en Ventas' " + "GROUP BY FECHA");
  dao_.comando(kInsert +
               "SELECT 'Descuentos en Ventas Diario', 'Descuentos en Ventas', sum(cantidad), sum(valor), max(hora), "
               "fecha, 2 as item, 0, sum(valor), '', '' as tercero " +
               "FROM CONGEN " + dia + "AND CONCEPTO = 'Descuentos en Ventas' " + "GROUP BY FECHA");
  dao_.comando(kInsert +
               "SELECT NombreProducto, detalle, sum(cantidad), sum(valor), max(hora), fecha, 2 as item, 0, 0, '', "
               "'' as tercero " +
               "FROM CONGEN " + dia + "AND CONCEPTO = 'Caja Recibido' " + "GROUP BY FECHA, NombreProducto, detalle ");
  dao_.comando(kInsert +
               "SELECT 'Impuestos Recibidos', IMPX AS IMPUESTO, COUNT(*) AS CANTIDAD, SUM(IMPVR) AS IVA, max(hora), "
               "fecha, 47 as item, 0, SUM(CDBL(BIMP)) AS BASE, '', '' as tercero " +
               "FROM CONGEN " + dia + "AND CONCEPTO = 'Ventas' AND IMPX <> '' " +
               "GROUP BY FECHA, IMPX ORDER BY IMPX ");
  dao_.comando(kInsert +
                   "SELECT NombreProducto, Detalle,Count(*) AS CANTIDAD, sum(valor), max(hora), fecha, 49 as item, 0, "
                   "0, '', '' as tercero " +
                   "FROM ConGen WHERE FECHA = ? AND CONCEPTO = 'Traslado Efectivo' " +
                   "GROUP BY Detalle, NombreProducto, Fecha",
               {Variant::date(*dia_de(D))});
  dao_.comando(kInsert + "SELECT 'Ocupacion', 'Comensales Hoy', " + std::to_string(comensales(segundos)) +
               ", 0, max(hora), fecha, 2 as item, 0, 0, '', '' as tercero " + "FROM CONGEN " + dia + "GROUP BY FECHA ");

  DAO_Rvent resumen(dao_, ui_);
  if (dia_abierto) {
    resumen.setVentasAreaCategoria(D);
    resumen.setDescuentosAreaCategoria(D);
  }
  resumen.setImpuestosAreaCategoria(D);

  // One cash row a day: the cash paid out of the purchases table is not added as a second row of the same name.
  dao_.comando(
      "INSERT INTO RVENT (CONCEPTO, NOMBREPRODUCTO, CANTIDAD, VALOR, FECHA, ITEM) "
      "VALUES ('Efectivo', 'Ingresos Efectivo', 1, ?, ?, 200) ",
      {Variant(efectivo_recibido(D)), Variant::date(*dia_de(D))});
  return true;
}

namespace {

// The ledger rows that carry an invoice number: sales, payments and discounts with a whole number.
const std::string kFacturaNumerica =
    "(CONCEPTO = 'Ventas' OR CONCEPTO = 'Caja Recibido' OR CONCEPTO = 'Descuentos en Ventas') AND NOT "
    "ISNULL(IDFACTURA) AND ISNUMERIC(IDFACTURA) ";

}  // namespace

Dao_ConGen::DiaLedger Dao_ConGen::getDiaLedger(const std::string& D) {
  DiaLedger dia;
  const std::vector<Variant> fecha = {Variant::date(*dia_de(D))};
  auto filas = dao_.Query("SELECT COUNT(*) AS N FROM CONGEN WHERE FECHA = ?", fecha);
  if (!filas->eof()) dia.filas = static_cast<long>(filas->field("N").number_or(0));
  filas->close();
  auto facturas = dao_.Query(
      "SELECT COUNT(*) AS N, MAX(F) AS ULTIMA FROM (SELECT DISTINCT CDBL(IDFACTURA) AS F FROM "
      "CONGEN WHERE FECHA = ? AND " +
          kFacturaNumerica + ")",
      fecha);
  if (!facturas->eof()) {
    dia.facturas = static_cast<long>(facturas->field("N").number_or(0));
    dia.ultima_factura = facturas->field("ULTIMA").number_or(0);
  }
  facturas->close();
  return dia;
}

bool Dao_ConGen::ReajusteCongen(std::string& fecha) {
  fecha = texto_fecha(fecha);
  if (fecha.empty()) return false;
  const Variant dia = Variant::date(*dia_de(fecha));
  const DiaLedger d = getDiaLedger(fecha);
  const int failures = dao_.failures_reported();
  if (d.facturas > 0) {
    // The shifted numbers land above ultima - facturas: an invoice that stays there could merge with one of them.
    auto choque = dao_.Query("SELECT COUNT(*) AS N FROM CONGEN WHERE FECHA <> ? AND " + kFacturaNumerica +
                                 "AND CDBL(IDFACTURA) > ? AND NOT (FECHA > ? AND CDBL(IDFACTURA) > ?)",
                             {dia, Variant(d.ultima_factura - d.facturas), dia, Variant(d.ultima_factura)});
    const bool merges = !choque->eof() && choque->field("N").number_or(0) > 0;
    choque->close();
    if (merges) return false;
  }
  dao_.comando("delete from congen where fecha = ? ", {dia});
  dao_.comando("delete from rvent where fecha = ? ", {dia});
  if (d.facturas > 0)
    dao_.comando("UPDATE CONGEN SET IDFACTURA = CSTR(CDBL(IDFACTURA) - ?) WHERE FECHA > ? AND " + kFacturaNumerica +
                     "AND CDBL(IDFACTURA) > ?",
                 {Variant(static_cast<double>(d.facturas)), dia, Variant(d.ultima_factura)});
  return dao_.failures_reported() == failures;
}

void Dao_ConGen::EliminarDeste(double fecha) {
  for (const char* tabla : {"CONGEN", "RVENT", "MOVINV", "MOVINV2", "KONTA", "CORRECCIONES"})
    dao_.comando(std::string("DELETE FROM ") + tabla + " WHERE FECHA <= ?", {Variant::date(fecha)});
}

std::vector<std::string> Dao_ConGen::facturasConVentas() {
  std::vector<std::string> facturas;
  auto rs = dao_.Query(
      "SELECT IdFactura from congen "
      "where (Concepto = 'Ventas' or Concepto = 'Caja Recibido' or Concepto = 'Descuentos en Ventas')  "
      "GROUP BY IDFACTURA ORDER by CLNG(IdFactura)");
  if (!rs->eof() && !rs->bof() && rs->record_count() >= 1)
    for (; !rs->eof(); rs->move_next()) facturas.push_back(rs->field("IdFactura").text());
  rs->close();
  return facturas;
}

namespace {

// The sum over the rows of `sql` of the numbers in `columns` (a Null or a text that is no number counts 0), or of
// the first row only. The rows are read as they come, none kept: the tax correction reads three small results per
// invoice of the whole history.
double sum_of_rows(data::DAO_General& dao, const std::string& sql, const std::vector<Variant>& params,
                   std::initializer_list<int> columns, bool first_row_only = false) {
  struct FirstRowRead {};
  double total = 0;
  try {
    dao.QueryEach(
        sql, params, [](const std::vector<std::string>&) {},
        [&](const std::vector<jet::Value>& row) {
          for (int c : columns) total += Variant(row[c]).number_or(0);
          if (first_row_only) throw FirstRowRead{};
        });
  } catch (const FirstRowRead&) {}
  return total;
}

}  // namespace

Dao_ConGen::ResumenFactura Dao_ConGen::getResumenFactura(const std::string& idFactura) {
  ResumenFactura r;
  const std::vector<Variant> n = {Variant(idFactura)};
  r.bruto = sum_of_rows(dao_,
                        "Select SUM(cantidad) AS CANT, SUM(valor) AS VAL, nombreproducto, sum(impVr) as "
                        "ValorImpuesto from ConGen where idfactura = ? AND CONCEPTO = 'Ventas' GROUP BY NOMBREPRODUCTO",
                        n, {1});
  r.impuestos = sum_of_rows(dao_,
                            "SELECT IMPX AS IMPUESTO, SUM(CLNG(IIF(ISNUMERIC(BIMP),BIMP,0))) AS BASE, SUM(IMPVR) AS "
                            "IVA From ConGen WHERE IMPX <> '' AND CONCEPTO = 'Ventas' AND ESTADO = 'Cancelado' AND "
                            "IDFACTURA = ? GROUP BY IMPX;",
                            n, {1, 2});
  r.descuento = std::fabs(sum_of_rows(
      dao_,
      "SELECT abs(Valor) as precio  FROM Congen WHERE NombreProducto = 'Descuentos en Ventas' AND idfactura = ?   ", n,
      {0}, true));
  return r;
}

bool Dao_ConGen::CorregirImpuestosFactura(const std::string& idFactura) {
  const ResumenFactura r = getResumenFactura(idFactura);
  if (r.impuestos == r.neto() || r.bruto == 0) return false;
  // The share of the invoice left after its discount, to five decimals.
  const double factor = std::round((1 - r.descuento / r.bruto) * 100000) / 100000;
  // Format '0' (not '#') keeps a zero base as "0" and a zero tax as 0, which the day's tax sums can read.
  dao_.comando(
      "UPDATE CONGEN SET BIMP = FORMAT((VALOR * ?) * 100/108, '0') where (Concepto = 'Ventas') AND "
      "IdFactura = ?",
      {Variant(factor), Variant(idFactura)});
  dao_.comando(
      "UPDATE CONGEN SET IMPVR = FORMAT( (VALOR * ?) - BIMP, '0') where (Concepto = 'Ventas') AND "
      "IdFactura = ?",
      {Variant(factor), Variant(idFactura)});
  return true;
}

void Dao_ConGen::QuitarImpuestos() {
  dao_.comando("UPDATE CONGEN SET BIMP = VALOR, IMPVR = 0 WHERE CONCEPTO = 'Ventas' ");
}

}  // namespace mantora::ledger
