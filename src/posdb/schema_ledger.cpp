// schema_ledger.cpp — order lines, purchases, the ledger, the sales summaries,
// quotations, payables, the accounting journal and the corrections log.
//
// Type choices that the console's statements depend on:
// - congen.IdFactura and congen.BImp are text holding a number: the ledger
//   statements compare IdFactura with quoted numbers, convert both with
//   CLNG/CDBL and test BImp with ISNUMERIC.
// - comandas.IdFactura is a number: it is shifted with "idfactura + n",
//   compared with > 0 and taken with MIN/MAX.
// - comandas.BImp starts as text and becomes SINGLE in the upgrade (it is
//   cleared to '0' where not numeric right before the retype).
// - Tercero columns are text: they hold terceros.IdTercero as text and are
//   compared with CSTR(IdTercero).
// - rvent.Codigo is text: it carries productos.CodigoAB and insumos.Codigo and
//   is joined with movinv.Codigo.
#include "posdb/schema_tables.h"

namespace mantora::posdb::detail {

namespace {

// Order lines of the open working day. Columns in the order the order-line
// history upload lists them; the three the upgrade adds beyond that list
// (numeracion, DocumentoVendedor, Propina) follow at the end.
TablePlan comandas() {
  return {
      "comandas",
      true,
      true,
      {
          col("IdComanda", "COUNTER"),
          col("IdMesa", "VARCHAR(50)"),
          col("NombreProducto", "VARCHAR(200)"),
          col("CodigoAB", "VARCHAR(50)"),
          retyped("Cantidad", "DOUBLE", "SINGLE"),
          col("Valor", "DOUBLE"),
          col("Fecha", "DATETIME"),
          col("Hora", "DATETIME"),
          col("Mesero", "VARCHAR(50)"),
          col("Nick", "VARCHAR(50)"),
          col("Especie", "VARCHAR(50)"),
          col("Estado", "VARCHAR(50)"),
          col("IdFactura", "LONG"),
          col("Concepto", "VARCHAR(50)"),
          col("ok", "YESNO"),
          col("despCoc", "YESNO"),
          col("desp", "YESNO"),
          col("idproducto", "VARCHAR(50)"),
          col("Detalle", "VARCHAR(255)"),
          col("Detalle1", "VARCHAR(255)"),
          col("Detalle2", "VARCHAR(255)"),
          col("Tdc", "VARCHAR(50)"),
          col("Tdm", "VARCHAR(50)"),
          col("Negocio", "VARCHAR(50)"),
          col("Tin", "VARCHAR(50)"),
          col("ImprCoc", "YESNO"),
          col("ImprM", "YESNO"),
          col("Impx", "VARCHAR(50)"),
          retyped("BImp", "VARCHAR(50)", "SINGLE"),
          col("ImpVr", "DOUBLE"),
          col("Tercero", "VARCHAR(50)"),
          col("CodigoC", "VARCHAR(20)"),
          col("idComandServer", "LONG"),
          col("EstadoServer", "VARCHAR(50)"),
          added("Documento", "VARCHAR(50)"),
          added("Referido", "VARCHAR(50)"),
          added("Puesto", "SINGLE"),
          added("listaPrecio", "SINGLE"),
          added("caja", "SINGLE"),
          added("ClienteNombre", "VARCHAR(250)"),
          added("ClienteTelefono", "VARCHAR(50)"),
          added("ClienteDireccion", "VARCHAR(250)"),
          added("ClienteEmail", "VARCHAR(100)"),
          added("numeracion", "SINGLE"),
          added("DocumentoVendedor", "VARCHAR(100)"),
          added("Propina", "SINGLE"),
      },
      {
          {{"NombreProducto"}},
          {{"IdFactura"}},
          {{"CodigoAB"}},
          {{"Concepto"}},
          {{"Fecha"}},
      },
      {},
  };
}

// Order-line history: the upgrade makes it as an empty copy of comandas, so it
// has the same columns. Its key is a plain number: it receives the order
// lines with their own keys, which may repeat once comandas is renumbered.
TablePlan comanda_historica() {
  TablePlan t = comandas();
  t.name = "ComandaHistorica";
  t.in_old = false;
  for (ColumnPlan& c : t.columns) {
    c.old_type.clear();
    if (c.name == "IdComanda") c.current_type = "AUTOINCREMENT";
  }
  t.indexes = {{{"IdComanda"}}, {{"Fecha"}}, {{"IdFactura"}}};
  return t;
}

// Purchases and expenses of the open working day; their discount lines are
// numbered with the invoices, so IdFactura is a number here too.
TablePlan comancyg() {
  return {
      "comancyg",
      true,
      true,
      {
          col("IdComanda", "COUNTER"),
          col("IdMesa", "VARCHAR(50)"),
          col("NombreProducto", "VARCHAR(200)"),
          col("CodigoAB", "VARCHAR(50)"),
          col("Cantidad", "DOUBLE"),
          col("Valor", "DOUBLE"),
          col("Fecha", "DATETIME"),
          col("Hora", "DATETIME"),
          col("Mesero", "VARCHAR(50)"),
          col("Especie", "VARCHAR(50)"),
          col("Estado", "VARCHAR(50)"),
          col("IdFactura", "LONG"),
          col("Concepto", "VARCHAR(50)"),
          col("idproducto", "VARCHAR(50)"),
          col("Detalle", "VARCHAR(255)"),
          col("Detalle1", "VARCHAR(255)"),
          col("Detalle2", "VARCHAR(255)"),
          retyped("imp", "VARCHAR(50)", "SINGLE"),
          col("Impx", "VARCHAR(50)"),
          col("ImpVr", "DOUBLE"),
          col("Tercero", "VARCHAR(50)"),
          col("Usuario", "VARCHAR(50)"),
          col("CodigoC", "VARCHAR(20)"),
          added("Descuento", "SINGLE"),
          added("ValorTotal", "SINGLE"),
          added("Documento", "VARCHAR(50)"),
          added("Referido", "VARCHAR(50)"),
      },
      {
          {{"IdFactura"}},
          {{"Fecha"}},
          {{"Concepto"}},
          {{"NombreProducto"}},
      },
      {},
  };
}

// The ledger. The first 29 columns are in the order the ledger upload lists
// them; the electronic-invoice columns follow in the old shape and the
// upgrade appends its columns after them, in the order it adds them.
TablePlan congen() {
  return {
      "congen",
      true,
      true,
      {
          col("IdComanda", "COUNTER"),
          col("IdMesa", "VARCHAR(50)"),
          col("NombreProducto", "VARCHAR(200)"),
          col("Cantidad", "DOUBLE"),
          retyped("Valor", "DOUBLE", "SINGLE"),
          col("Fecha", "DATETIME"),
          col("Hora", "DATETIME"),
          col("Mesero", "VARCHAR(50)"),
          col("Especie", "VARCHAR(50)"),
          col("Estado", "VARCHAR(50)"),
          col("IdFactura", "VARCHAR(50)"),
          col("Concepto", "VARCHAR(50)"),
          col("ok", "YESNO"),
          col("idproducto", "VARCHAR(50)"),
          col("detalle", "VARCHAR(255)"),
          col("detalle1", "VARCHAR(255)"),
          col("Detalle2", "VARCHAR(255)"),
          col("Imp", "VARCHAR(50)"),
          col("TDC", "VARCHAR(50)"),
          col("TDM", "VARCHAR(50)"),
          col("CodigoAB", "VARCHAR(50)"),
          col("Impx", "VARCHAR(50)"),
          col("BImp", "VARCHAR(50)"),
          col("ImpVr", "DOUBLE"),
          col("Tercero", "VARCHAR(50)"),
          col("Usuario", "VARCHAR(50)"),
          col("CodigoC", "VARCHAR(20)"),
          col("CantidadRegistro", "DOUBLE"),
          col("MedidaRegistro", "VARCHAR(50)"),
          dropped("rangoNumeracionFE", "VARCHAR(50)"),
          dropped("consecutivoDocumentoFE", "SINGLE"),
          dropped("consecutivoNotaCreditoFE", "SINGLE"),
          added("numeracion", "SINGLE"),
          added("Documento", "VARCHAR(50)"),
          added("Referido", "VARCHAR(50)"),
          added("listaPrecio", "SINGLE"),
          added("caja", "SINGLE"),
      },
      {
          {{"Fecha"}},
          {{"Concepto"}},
          {{"IdFactura"}},
          {{"CodigoAB"}},
          {{"NombreProducto"}},
      },
      {},
  };
}

// Daily sales summary, in the order of the summary upload; the accounting
// code follows, then what the upgrade adds (area and category first, the
// till last).
TablePlan rvent() {
  return {
      "rvent",
      true,
      true,
      {
          col("ID", "COUNTER"),
          col("Concepto", "VARCHAR(100)"),
          col("NombreProducto", "VARCHAR(200)"),
          col("Cantidad", "DOUBLE"),
          retyped("Valor", "DOUBLE", "SINGLE"),
          col("Hora", "DATETIME"),
          col("Fecha", "DATETIME"),
          col("Item", "LONG"),
          col("Costo", "DOUBLE"),
          col("SubTotal", "DOUBLE"),
          col("Codigo", "VARCHAR(50)"),
          col("Tercero", "VARCHAR(50)"),
          col("CostoP", "DOUBLE"),
          col("CostoPePs", "DOUBLE"),
          col("CodigoC", "VARCHAR(20)"),
          added("Categoria", "VARCHAR(50)"),
          added("Area", "VARCHAR(50)"),
          added("caja", "SINGLE"),
      },
      {
          {{"Fecha"}},
          {{"Concepto"}},
          {{"Codigo"}},
          {{"NombreProducto"}},
      },
      {},
  };
}

// Monthly summary. The console only matches NombreProducto and writes
// CodigoC; the other columns mirror the daily summary.
TablePlan rvmes() {
  return {
      "rvMes",
      true,
      true,
      {
          col("ID", "COUNTER"),
          col("Concepto", "VARCHAR(100)"),
          col("NombreProducto", "VARCHAR(200)"),
          col("Cantidad", "DOUBLE"),
          col("Valor", "DOUBLE"),
          col("Fecha", "DATETIME"),
          col("Item", "LONG"),
          col("Costo", "DOUBLE"),
          col("SubTotal", "DOUBLE"),
          col("Codigo", "VARCHAR(50)"),
          col("CodigoC", "VARCHAR(20)"),
      },
      {
          {{"NombreProducto"}},
          {{"Fecha"}},
      },
      {},
  };
}

// Quotations, as the upgrade creates them (FLOAT and INTEGER are Access's
// DOUBLE and LONG).
TablePlan cotizaciones() {
  return {
      "cotizaciones",
      false,
      true,
      {
          added("IdComanda", "COUNTER"),
          added("NombreProducto", "VARCHAR(200)"),
          added("CodigoAB", "VARCHAR(50)"),
          added("Cantidad", "DOUBLE"),
          added("Valor", "DOUBLE"),
          added("Fecha", "DATETIME"),
          added("Hora", "VARCHAR(50)"),
          added("Mesero", "VARCHAR(50)"),
          added("IdFactura", "LONG"),
          added("Descuento", "DOUBLE"),
          added("Negocio", "VARCHAR(50)"),
          added("Impx", "VARCHAR(50)"),
          added("BImp", "DOUBLE"),
          added("ImpVr", "DOUBLE"),
          added("Documento", "VARCHAR(50)"),
          added("Referido", "VARCHAR(50)"),
          added("CodigoInterno", "VARCHAR(20)"),
      },
      {
          {{"Fecha"}},
          {{"IdFactura"}},
      },
      {},
  };
}

// Accounts payable and receivable. idproducto holds the means of payment
// ("Efectivo") or a note kind ("ND", "NC"); IdEmpleado is 0 for rows that
// belong to no employee.
TablePlan cxpg() {
  return {
      "cxpg",
      true,
      true,
      {
          col("IdComanda", "COUNTER"),
          col("IdEmpleado", "LONG"),
          col("NombreProducto", "VARCHAR(200)"),
          col("idproducto", "VARCHAR(50)"),
          col("Concepto", "VARCHAR(50)"),
          col("Valor", "DOUBLE"),
          col("Fecha", "DATETIME"),
          col("Tercero", "VARCHAR(50)"),
      },
      {
          {{"Fecha"}},
          {{"Concepto"}},
      },
      {},
  };
}

// Accounting journal, in the order the journal inserts list it. Codigo is
// text (J14 takes its first character); Or is a reserved word and always
// written in brackets.
TablePlan konta() {
  return {
      "konta",
      true,
      true,
      {
          col("NumeroComp", "VARCHAR(50)"),
          col("TipoComp", "VARCHAR(20)"),
          col("Fecha", "DATETIME"),
          retyped("Codigo", "VARCHAR(10)", "VARCHAR(20)"),
          col("Nombre", "VARCHAR(200)"),
          col("Tercero", "VARCHAR(50)"),
          col("Debito", "DOUBLE"),
          col("Credito", "DOUBLE"),
          col("Concepto", "VARCHAR(100)"),
          col("Or", "VARCHAR(50)"),
          added("Cantidad", "SINGLE"),
          added("CodigoAB", "VARCHAR(20)"),
      },
      {
          {{"Fecha"}},
          {{"Codigo"}},
      },
      {},
  };
}

// Corrections log (deleted order lines and the like).
TablePlan correcciones() {
  return {
      "Correcciones",
      true,
      true,
      {
          col("Fecha", "DATETIME"),
          col("Concepto", "VARCHAR(100)"),
          retyped("Cantidad", "DOUBLE", "SINGLE"),
          added("Detalle", "VARCHAR(255)"),
      },
      {
          {{"Fecha"}},
          {{"Concepto"}},
      },
      {},
  };
}

}  // namespace

std::vector<TablePlan> ledger_tables() {
  return {comandas(), comanda_historica(), comancyg(), congen(), rvent(),
          rvmes(),    cotizaciones(),      cxpg(),     konta(),  correcciones()};
}

}  // namespace mantora::posdb::detail
