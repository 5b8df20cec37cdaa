// accounting.cpp — the journal ("Generar contabilidad"): every day from
// 1 December 2019 up to today, the day's automatic lines deleted and the
// fourteen entry statements run, one transaction per day; against the same
// statements written by hand for raw SQLite, prepared once and bound to the
// day.
#include <cmath>
#include <ctime>
#include <string>
#include <vector>

#include "accounting/dao_konta.h"
#include "groups.h"
#include "jet/dates.h"

namespace mantora::bench {

namespace {

// Every entry statement except the first begins with this column list and then kVoucher, so each
// SELECT must yield the remaining seven values in this order. Or is quoted because OR is an SQL
// keyword.
constexpr const char* kInsert =
    "INSERT INTO konta (NumeroComp, TipoComp, Fecha, Codigo, Nombre, Tercero, Debito, Credito, Concepto, \"Or\") ";
// The voucher number ('Aut' and the day as dd/mm/yyyy), its type and the day: Access days count from 30/12/1899.
constexpr const char* kVoucher = "SELECT 'Aut' || strftime('%d/%m/%Y', c.Fecha + 2415018.5), 'Diario', c.Fecha, ";
// The third party of a ledger line: the terceros row whose IdTercero is written c.Tercero, found by the table's key
// (the console's translation looks it up the same way) and checked against the number's text.
constexpr const char* kThirdParty =
    "(SELECT IdDocumento FROM terceros WHERE IdTercero = CAST(c.Tercero AS INTEGER) AND CAST(IdTercero AS TEXT) = "
    "c.Tercero)";
// A line whose detalle starts with CREDITO is a credit purchase. The two CASE expressions that use
// this send it to a supplier account and the concept 'Proveedores Nacionales' instead of cash
// (110505001) or bank (111005001).
constexpr const char* kCredit = "upper(c.detalle) LIKE 'CREDITO%'";

// The day's statements in the console's order; ?1 is the day.
std::vector<std::string> day_statements() {
  // Fixed prefix of each insert. The Access serial is shifted to a Julian day for strftime: serial
  // 0 plus 2415018.5 is midnight of 30/12/1899.
  const std::string head = std::string(kInsert) + kVoucher;
  const std::string tp = kThirdParty, credit = kCredit;
  // Order matters. The DELETE clears the day's earlier automatic 'Aut' lines, so a rerun does not
  // duplicate them. The last statement sums what the inserts before it wrote to accounts starting
  // 4 to 6, so it must stay last. In the first insert, BImp is text with a decimal comma: '1234,5'
  // becomes 1234.5, which round gives as 1235.
  return {
      "DELETE FROM konta WHERE TipoComp = 'Diario' AND NumeroComp LIKE 'Aut%' AND Fecha >= ?1 AND Fecha < ?1 + 1",
      head + "'414015001', c.NombreProducto, " + tp +
          ", 0, abs(round(CAST(replace(c.BImp, ',', '.') AS REAL))), 'Venta Diaria', c.IdFactura FROM congen c "
          "WHERE c.Concepto = 'Ventas' AND c.Fecha = ?1",
      head + "'417501001', c.NombreProducto, " + tp +
          ", abs(c.Valor), 0, c.Concepto, c.IdFactura FROM congen c WHERE c.NombreProducto = 'Descuentos en Ventas' "
          "AND c.Fecha = ?1",
      head + "'237095001', c.NombreProducto, " + tp +
          ", 0, abs(c.Valor), 'Venta Diaria', c.IdFactura FROM congen c WHERE c.Concepto = 'Caja Recibido' AND "
          "c.NombreProducto = 'Valor recibido propinas' AND c.Fecha = ?1",
      head + "'423510001', c.NombreProducto, " + tp +
          ", 0, abs(c.Valor), 'Venta Diaria', c.IdFactura FROM congen c WHERE c.Concepto = 'Caja Recibido' AND "
          "c.NombreProducto = 'Valor recibido domicilio' AND c.Fecha = ?1",
      head + "CASE WHEN " + credit +
          " THEN '220501001' WHEN c.Especie = 'Efectivo' THEN '110505001' ELSE '111005001' END, c.NombreProducto, " +
          tp + ", abs(c.Valor), 0, CASE WHEN " + credit +
          " THEN 'Proveedores Nacionales' ELSE c.NombreProducto END, c.IdFactura FROM congen c WHERE c.Concepto = "
          "'Caja Recibido' AND c.Valor <> 0 AND c.Fecha = ?1",
      head + "'240801001', c.Impx, " + tp +
          ", 0, abs(sum(round(c.ImpVr))), 'Impuesto Ventas', c.IdFactura FROM congen c WHERE c.Concepto = 'Ventas' "
          "AND c.Fecha = ?1 GROUP BY c.Impx, c.IdFactura, c.Tercero, c.Fecha",
      head +
          "c.CodigoC, c.NombreProducto, '0', abs(c.Valor - c.ImpVr), 0, c.Concepto, CASE WHEN c.Concepto = 'Traslado "
          "Efectivo' THEN '1' ELSE c.IdFactura END FROM congen c WHERE (c.Concepto = 'Traslado Efectivo' OR "
          "c.Concepto = 'Compras y Gastos') AND c.Fecha = ?1",
      head +
          "'613575001', 'Preparación de alimentos', '', abs(sum(c.Costo * c.Cantidad)), 0, 'Alimentos preparados', "
          "'0' FROM rvent c WHERE c.Concepto = 'Ventas' AND c.Fecha = ?1 GROUP BY c.Concepto, c.Fecha",
      head +
          "'143010001', 'Productos Alimenticios', '', 0, abs(sum(c.Costo * c.Cantidad)), 'Productos Alimenticios', "
          "'0' FROM rvent c WHERE c.Concepto = 'Ventas' AND c.Fecha = ?1 GROUP BY c.Concepto, c.Fecha",
      head + "CASE WHEN " + credit +
          " THEN '240801001' WHEN c.Especie = 'Efectivo' THEN '110505001' ELSE '111005001' END, c.Concepto, " + tp +
          ", 0, abs(sum(c.Valor)), CASE WHEN " + credit +
          " THEN 'Proveedores Nacionales' ELSE c.Concepto END, CASE WHEN c.Concepto = 'Traslado Efectivo' THEN '1' "
          "ELSE c.IdFactura END FROM congen c WHERE (c.Concepto = 'Traslado Efectivo' OR c.Concepto = 'Compras y "
          "Gastos') AND c.Fecha = ?1 GROUP BY c.IdFactura, c.Concepto, c.detalle, c.Especie, c.Tercero, c.Fecha",
      head +
          "'240811001', c.Impx, '0', abs(sum(c.ImpVr)), 0, 'Impuesto Compras y Gastos', c.IdFactura FROM congen c "
          "WHERE c.Concepto = 'Compras y Gastos' AND c.Fecha = ?1 GROUP BY c.Impx, c.IdFactura, c.Fecha",
      head +
          "'220101001', c.NombreProducto, c.Tercero, CASE WHEN c.Valor > 0 THEN abs(c.Valor) ELSE 0 END, CASE WHEN "
          "c.Valor < 0 THEN abs(c.Valor) ELSE 0 END, c.Concepto, '1' FROM cxpg c WHERE c.Concepto = 'Pago "
          "Proveedores' AND c.idproducto <> 'ND' AND c.idproducto <> 'NC' AND c.Valor > 0 AND c.Fecha = ?1",
      head +
          "CASE WHEN c.idproducto = 'Efectivo' THEN '110505001' ELSE '111005001' END, c.NombreProducto, c.Tercero, "
          "CASE WHEN c.Valor < 0 THEN abs(c.Valor) ELSE 0 END, CASE WHEN c.Valor > 0 THEN abs(c.Valor) ELSE 0 END, "
          "c.Concepto, '1' FROM cxpg c WHERE c.Concepto = 'Pago Proveedores' AND c.idproducto <> 'ND' AND "
          "c.idproducto <> 'NC' AND c.Fecha = ?1",
      head +
          "'360501001', 'UTILIDAD DEL EJERCICIO', '0', 0, sum(c.Credito - c.Debito), 'UTILIDAD DEL EJERCICIO', '1' "
          "FROM konta c WHERE CAST(substr(c.Codigo, 1, 1) AS INTEGER) BETWEEN 4 AND 6 AND c.Fecha = ?1 GROUP BY "
          "c.Fecha",
  };
}

// Today as the console sees it: the --now day, else the local date.
double today(const Setup& setup) {
  // The fraction is dropped so that ?1 is a whole day: 45000.75 becomes 45000, which the
  // statements' c.Fecha = ?1 and the DELETE's [?1, ?1 + 1) range expect.
  if (setup.now) return std::floor(*setup.now);
  std::time_t t = std::time(nullptr);
  // The tm fields count years from 1900 and months from 0, hence the +1900 and +1.
  std::tm local = *std::localtime(&t);
  return jet::date_serial(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

}  // namespace

void bench_accounting(const Setup& setup) {
  // Days run from the first journal day to today inclusive. If first is after last, the loop
  // writes nothing.
  const double first = accounting::DAO_Konta::primerDia(), last = today(setup);
  report("cmdContabilidad", console_press(setup, "cmdContabilidad"), raw_run(setup, [&](Raw& raw) {
           // Before the daily loop, every 'Traslado Efectivo' line gets the account code that the
           // seventh statement reads from CodigoC. This runs inside the timed work.
           raw.exec("BEGIN IMMEDIATE");
           raw.exec("UPDATE congen SET CodigoC = '132505001' WHERE Concepto = 'Traslado Efectivo'");
           raw.exec("COMMIT");
           std::vector<sqlite3_stmt*> statements;
           // Each statement is prepared once and reused every day; only the ?1 binding changes.
           for (const std::string& sql : day_statements()) statements.push_back(raw.prepare(sql));
           for (double day = first; day <= last; ++day) {
             raw.exec("BEGIN IMMEDIATE");
             for (sqlite3_stmt* s : statements) {
               // ?1 is the only parameter, and every ?1 in a statement takes this one value.
               sqlite3_bind_double(s, 1, day);
               // DELETE and INSERT ... SELECT return no rows, so anything but SQLITE_DONE is an
               // error. Exiting here makes the child end with status 1, which in_child then
               // reports as a failed run.
               if (sqlite3_step(s) != SQLITE_DONE) {
                 std::fprintf(stderr, "raw SQLite: %s\n", sqlite3_errmsg(raw.db()));
                 std::exit(1);
               }
               // The reset lets the statement be bound and stepped again for the next day.
               sqlite3_reset(s);
             }
             // One transaction per day, as the console commits.
             raw.exec("COMMIT");
           }
           for (sqlite3_stmt* s : statements) sqlite3_finalize(s);
         }));
}

}  // namespace mantora::bench
