// dao_konta.cpp — the accounting journal (KONTA): the day's automatic entries
// from the ledger (CONGEN), the sales summary (RVENT) and the supplier
// payments (CXPG), and the day's result.
//
// Every entry statement inserts the lines of one kind for the day given as the
// named parameter :fecha, so one translation serves every day. The day's
// result reads the lines the others wrote, so the order of kEntries matters.
#include "accounting/dao_konta.h"

#include <string>

#include "data/variant.h"
#include "jet/dates.h"

namespace mantora::accounting {

namespace {

using data::Variant;

constexpr const char* kInsert =
    "INSERT INTO Konta ([NumeroComp], [TipoComp], [Fecha], [Codigo], [Nombre], [Tercero], [Debito], [Credito], "
    "[Concepto], [Or]) ";

// One entry statement: its SELECT (from the voucher on), FROM and WHERE with grouping.
struct Entry {
  const char* select;
  const char* from;
  const char* where;
  bool sales_tax = false;  // written only for the regime that charges sales tax
};

const Entry kEntries[] = {
    // J1: income from each sale line, its taxable base rounded.
    {"SELECT 'Aut' & fecha, 'Diario', Fecha, '414015001', NombreProducto, (select IdDocumento From Terceros where "
     "cstr(idTercero) = c.Tercero), 0, ABS(ROUND(Bimp)) , 'Venta Diaria', idfactura ",
     "FROM congen as c ", "WHERE Concepto = 'Ventas' and fecha = :fecha "},
    // J2: discounts.
    {"SELECT 'Aut' & fecha, 'Diario', Fecha, '417501001', NombreProducto, (select IdDocumento From Terceros where "
     "cstr(idTercero) = c.Tercero), ABS(Valor) , 0, Concepto, idfactura ",
     "FROM ConGen as c ", "WHERE NombreProducto = 'Descuentos en Ventas'  and fecha = :fecha "},
    // J3: tips received.
    {"SELECT 'Aut' & fecha, 'Diario', Fecha, '237095001', NombreProducto, (select IdDocumento From Terceros where "
     "cstr(idTercero) = c.Tercero), 0, ABS(Valor) , 'Venta Diaria', idfactura ",
     "FROM ConGen as c ",
     "WHERE Concepto = 'Caja Recibido' AND (NombreProducto = 'Valor recibido propinas')  and fecha = :fecha "},
    // J4: delivery charges received.
    {"SELECT 'Aut' & fecha, 'Diario', Fecha, '423510001', NombreProducto, (select IdDocumento From Terceros where "
     "cstr(idTercero) = c.Tercero), 0, ABS(Valor) , 'Venta Diaria', idfactura ",
     "FROM ConGen as c ",
     "WHERE Concepto = 'Caja Recibido' AND (NombreProducto = 'Valor recibido domicilio')  and fecha = :fecha "},
    // J5: every payment received, on credit, in cash or at the bank.
    {"SELECT 'Aut' & fecha, 'Diario', Fecha, iif(UCASE(Detalle) like 'CREDITO%' , '220501001',iif(Especie = "
     "'Efectivo', '110505001', '111005001')), NombreProducto, (select IdDocumento From Terceros where cstr(idTercero) "
     "= c.Tercero), ABS(Valor), 0, iif(UCASE(Detalle) like 'CREDITO%', 'Proveedores Nacionales', NombreProducto) , "
     "idFactura ",
     "FROM ConGen AS c ", "WHERE (Concepto = 'Caja Recibido') AND Valor <> 0  and fecha = :fecha "},
    // J6: sales tax per tax name, invoice and third party.
    {"SELECT 'Aut' & fecha, 'Diario', Fecha, 240801001, ImpX, (select IdDocumento From Terceros where cstr(idTercero) "
     "= c.Tercero), 0, ABS(sum(ROUND(ImpVr))), 'Impuesto Ventas', idFactura ",
     "FROM ConGen AS c ", "WHERE (Concepto = 'Ventas')  and fecha = :fecha group by impx, idfactura, tercero, fecha",
     true},
    // J7: purchases, expenses and transfers on their own account, net of tax.
    {"SELECT 'Aut' & fecha, 'Diario', Fecha, CodigoC, NombreProducto, 0, ABS(Valor - ImpVr), 0, Concepto, "
     "iif(Concepto = 'Traslado Efectivo', '1', idFactura) ",
     "FROM ConGen AS c ",
     "WHERE (Concepto = 'Traslado Efectivo' Or Concepto = 'Compras y Gastos') and fecha = :fecha "},
    // J8: cost of the day's sales.
    {"SELECT 'Aut' & fecha, 'Diario', Fecha, '613575001', 'Preparación de alimentos', '', ABS(sum(Costo * "
     "Cantidad)), 0, 'Alimentos preparados', 0 ",
     "FROM Rvent AS c ", "WHERE (Concepto = 'Ventas')  and fecha = :fecha Group by Concepto, Fecha "},
    // J9: the stock that cost came from.
    {"SELECT 'Aut' & fecha, 'Diario', Fecha, '143010001', 'Productos Alimenticios', '', 0, ABS(sum(Costo * "
     "Cantidad)), 'Productos Alimenticios', 0 ",
     "FROM Rvent AS c ", "WHERE (Concepto = 'Ventas') and fecha = :fecha Group by Concepto, Fecha "},
    // J10: what paid the purchases, expenses and transfers.
    {"SELECT 'Aut' & fecha, 'Diario', Fecha, iif(UCASE(Detalle) like 'CREDITO%', '240801001', iif(Especie = "
     "'Efectivo', '110505001', '111005001')), Concepto, (select IdDocumento From Terceros where cstr(idTercero) = "
     "c.Tercero), 0, ABS(sum(Valor)), iif(UCASE(Detalle) like 'CREDITO%', 'Proveedores Nacionales', Concepto), "
     "iif(Concepto = 'Traslado Efectivo', '1', idFactura) ",
     "FROM ConGen AS c ",
     "WHERE (Concepto = 'Traslado Efectivo' Or Concepto = 'Compras y Gastos') and fecha = :fecha Group by idfactura, "
     "Concepto, Detalle, Especie, tercero, Fecha "},
    // J11: tax paid on purchases and expenses.
    {"SELECT 'Aut' & fecha, 'Diario', Fecha, 240811001, ImpX, 0, ABS(sum(ImpVr)), 0, 'Impuesto Compras y Gastos', "
     "idFactura ",
     "FROM ConGen AS c ", "WHERE (Concepto = 'Compras y Gastos')  and fecha = :fecha group by impx, idfactura, fecha"},
    // J12: suppliers paid (positive payments only).
    {"SELECT 'Aut' & fecha, 'Diario', Fecha, '220101001', NombreProducto, tercero, iif(Valor > 0 , ABS(Valor), 0), "
     "iif(Valor < 0 , ABS(Valor), 0), Concepto, 1 ",
     "FROM CxPg AS c ",
     "WHERE (Concepto = 'Pago Proveedores') AND (idproducto <> 'ND' AND idproducto <> 'NC') AND Valor > 0 and fecha "
     "= :fecha "},
    // J13: the cash or bank side of every supplier payment.
    {"SELECT 'Aut' & fecha, 'Diario', Fecha, iif(idproducto = 'Efectivo', '110505001', '111005001'), "
     "NombreProducto, tercero, iif(Valor < 0 , ABS(Valor), 0), iif(Valor > 0 , ABS(Valor), 0), Concepto, 1 ",
     "FROM CxPg AS c ",
     "WHERE (Concepto = 'Pago Proveedores') AND (idproducto <> 'ND' AND idproducto <> 'NC') and fecha = :fecha "},
    // J14: the day's result over the lines of classes 4 to 6.
    {"SELECT 'Aut' & fecha, 'Diario', Fecha, '360501001', 'UTILIDAD DEL EJERCICIO', 0, 0, sum(credito - Debito), "
     "'UTILIDAD DEL EJERCICIO', 1 ",
     "FROM konta AS c ",
     "WHERE (CInt(Left(Codigo, 1)) >= 4 And CInt(Left(Codigo, 1)) <= 6) and fecha = :fecha Group By Fecha"},
};

// The lines the entries write for one day, and only those: a manual voucher, another voucher type or a line of
// another day is never touched.
constexpr const char* kDeleteDay =
    "DELETE FROM konta WHERE TipoComp = 'Diario' AND NumeroComp LIKE 'Aut%' AND Fecha >= ? AND Fecha < ?";

}  // namespace

double DAO_Konta::primerDia() { return jet::date_serial(2019, 12, 1); }

void DAO_Konta::codificarTraslados() {
  dao_.comando("update congen set codigoc = '132505001' where concepto = 'Traslado Efectivo'");
}

void DAO_Konta::registrarDia(double dia, bool impuestoVentas) {
  dao_.comando(kDeleteDay, {Variant::date(dia), Variant::date(dia + 1)});
  // The day as the short date text, which the engine reads back as the same date.
  const std::vector<Variant> fecha = {Variant::named("fecha", jet::date_text(dia))};
  for (const Entry& e : kEntries) {
    if (e.sales_tax && !impuestoVentas) continue;
    dao_.comando(std::string(kInsert) + e.select + e.from + e.where, fecha);
  }
}

void DAO_Konta::corregirTerceroBanco() {
  dao_.comando("Update Konta set TErcero = '800123456-1' where Codigo = '1110050300' And debito > 0 ");
}

}  // namespace mantora::accounting
