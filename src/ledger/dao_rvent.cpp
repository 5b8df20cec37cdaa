// dao_rvent.cpp — the daily sales summary (RVENT): its breakdowns by area and
// category, the sub-totals of its rows, and the table column of the ledger.
#include "ledger/dao_rvent.h"

#include <string>
#include <utility>
#include <vector>

#include "data/table_clear.h"

namespace mantora::ledger {

using data::keep_lowest_key;
using data::Variant;

void DAO_Rvent::limpiarTabla() {
  keep_lowest_key(dao_, "SELECT MIN(id) AS IDm FROM RVENT", "idM", "DELETE FROM RVENT WHERE ID <> ?");
}

void DAO_Rvent::setVentasAreaCategoria(const std::string& fecha) {
  const std::string insert = "INSERT INTO RVENT ( Concepto, NombreProducto, Valor, CANTIDAD, Fecha, Item ) ";
  dao_.comando(insert + "SELECT 'Ventas por Area de Preparacion', NEGOCIO, SUM(VALOR), SUM(CANTIDAD), '" + fecha +
               "', 202 " + "From comandas " + "WHERE CONCEPTO = 'Ventas'" + "GROUP BY NEGOCIO ");
  dao_.comando(insert + "SELECT 'Ventas por Categoria', P.CATEGORIA, SUM(VALOR), SUM(CANTIDAD), '" + fecha +
               "', 203 " + "FROM COMANDAS AS C INNER JOIN PRODUCTOS AS P ON P.CODIGOAB = C.CODIGOAB " +
               "WHERE CONCEPTO = 'Ventas' " + "GROUP BY P.CATEGORIA");
}

void DAO_Rvent::setDescuentosAreaCategoria(const std::string& fecha) {
  const std::string insert = "INSERT INTO RVENT ( Concepto, NombreProducto, CANTIDAD, Valor, SUBTOTAL, Fecha, Item ) ";
  dao_.comando(insert +
               "SELECT 'Descuento por Area', NEGOCIO, COUNT(*), SUM(VALOR - CLNG(C.BIMP) - C.IMPVR), "
               "SUM(CLNG(C.BIMP) + C.IMPVR), '" +
               fecha + "', 67 " + "FROM COMANDAS AS C " + "WHERE CONCEPTO = 'Ventas' AND ISNUMERIC(C.BIMP) " +
               "GROUP BY NEGOCIO; ");
  dao_.comando(insert +
               "SELECT 'Descuento por Categoria', CATEGORIA, COUNT(*), SUM(VALOR - CLNG(C.BIMP) - C.IMPVR), "
               "SUM(CLNG(C.BIMP) + C.IMPVR), '" +
               fecha + "', 68 " + "FROM COMANDAS AS C INNER JOIN PRODUCTOS AS P ON P.CODIGOAB = C.CODIGOAB " +
               "WHERE ISNUMERIC(C.BIMP) " + "GROUP BY CATEGORIA");
}

void DAO_Rvent::setImpuestosAreaCategoria(const std::string& fecha) {
  const std::string from = "FROM CONGEN AS C INNER JOIN PRODUCTOS AS P ON P.CODIGOAB = C.CODIGOAB ";
  dao_.comando("INSERT INTO RVENT ( Concepto, NombreProducto, CANTIDAD, Valor, SUBTOTAL, Fecha, Item )  "
               "SELECT 'Impuestos por Area ' & C.IMPX, NEGOCIO, COUNT(*), SUM(C.IMPVR), SUM(CLNG(C.BIMP)), '" +
               fecha + "', 67 " + from + "WHERE CONCEPTO = 'Ventas' AND ISNUMERIC(C.BIMP) AND FECHA = #" + fecha +
               "# " + "GROUP BY NEGOCIO, C.IMPX; ");
  dao_.comando("INSERT INTO RVENT (Concepto, NombreProducto, CANTIDAD, Valor, SUBTOTAL, Fecha, Item ) "
               "SELECT 'Impuesto por Categoria ' & C.IMPX, CATEGORIA, COUNT(*), SUM(C.IMPVR), SUM(CLNG(C.BIMP)), '" +
               fecha + "', 68 " + from + "WHERE ISNUMERIC(C.BIMP) AND FECHA = #" + fecha + "# " +
               "GROUP BY CATEGORIA, C.IMPX");
}

void DAO_Rvent::setAreaCategoria() {
  dao_.comando("ALTER TABLE rvent ADD COLUMN `Categoria` TEXT(50)");
  dao_.comando("ALTER TABLE rvent ADD COLUMN `Area` TEXT(50) ");
  dao_.comando("UPDATE RVENT AS R INNER JOIN PRODUCTOS AS P ON P.CODIGOAB = R.CODIGO SET AREA = P.NEGOCIO, "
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
      figures.push_back({Variant(rs->field("Fecha").value()), nombre.text(),
                         rs->field("total").number_or(0)});
    }
  }
  rs->close();
  const std::string update =
      "update Rvent set SubTotal = ? where Fecha = ? AND NombreProducto = ? AND Concepto = '" + concepto + "' ";
  for (const Figure& f : figures) dao_.comando(update, {Variant(f.total), f.fecha, Variant(f.nombre)});
}

void DAO_Rvent::CalcularSubTotales() {
  sub_totals("select NombreProducto, sum(BImp) as total, Fecha from congen where Concepto = 'Ventas' group by "
             "NombreProducto, Fecha  ",
             "Ventas");
  sub_totals("select NombreProducto, sum(Valor - impVr) as total, Fecha from congen where Concepto = 'Compras y "
             "Gastos' group by NombreProducto, Fecha  ",
             "Compras y Gastos");
}

void DAO_Rvent::MesaIdFactura() {
  dao_.comando("UPDATE CONGEN SET IDMESA = IDFACTURA WHERE CONCEPTO = 'Ventas' OR CONCEPTO = 'Caja Recibido' ");
}

}  // namespace mantora::ledger
