// schema_inventory.cpp — stock items, recipes, products, the expense list,
// inventory movements and their copies, purchase orders, side dishes.
//
// Codes are text throughout (insumos.Codigo, rzs.IdInsumo/IdProducto,
// productos.CodigoAB, movinv.Codigo): the statements join them with each other
// and with rvent.Codigo, quote them, and compare their length. The same width
// everywhere keeps those joins free of truncation.
#include "posdb/schema_tables.h"

namespace mantora::posdb::detail {

namespace {

// Stock items. Inventario is a small group number (0: prepared from a recipe,
// never counted); UInvF/UInvC are the date and balance of the last count and
// CANTKAL the balance the balance correction writes.
TablePlan insumos() {
  return {
      "insumos",
      true,
      true,
      {
          col("Codigo", "VARCHAR(50)"),
          col("Nombre", "VARCHAR(200)"),
          col("Tipo", "VARCHAR(50)"),
          col("Cantidad", "DOUBLE"),
          col("Categoria", "VARCHAR(50)"),
          col("Medida", "VARCHAR(50)"),
          col("Inventario", "SMALLINT"),
          col("Stock", "DOUBLE"),
          col("StockMx", "DOUBLE"),
          col("EsProducto", "YESNO"),
          col("Padre", "VARCHAR(50)"),
          col("UInvC", "DOUBLE"),
          col("UInvF", "DATETIME"),
          col("CostoEstimado", "DOUBLE"),
          col("Costo", "DOUBLE"),
          col("CANTKAL", "DOUBLE"),
          dropped("idSyA", "VARCHAR(15)"),
      },
      {
          {{"Codigo"}},
          {{"Nombre"}},
          {{"Padre"}},
      },
      {},
  };
}

// Recipes: one row per ingredient of a product.
TablePlan rzs() {
  return {
      "rzs",
      true,
      true,
      {
          col("Producto", "VARCHAR(200)"),
          col("IdProducto", "VARCHAR(50)"),
          col("Tipo", "VARCHAR(20)"),
          col("Insumo", "VARCHAR(200)"),
          col("IdInsumo", "VARCHAR(50)"),
          col("Cantidad", "DOUBLE"),
          col("Medida", "VARCHAR(50)"),
          col("NombreGrupo", "VARCHAR(100)"),
      },
      {
          {{"IdProducto"}},
          {{"IdInsumo"}},
      },
      {},
  };
}

// Product catalogue, keyed by its code. Categoria has the width of a setting
// value: the inventory groups store categories in XX0100.DESCRIPCION and join
// them back.
TablePlan productos() {
  return {
      "productos",
      true,
      true,
      {
          col("CodigoAB", "VARCHAR(50)"),
          col("NombreProducto", "VARCHAR(200)"),
          col("Categoria", "VARCHAR(50)"),
          col("Negocio", "VARCHAR(50)"),
          col("precio1", "DOUBLE"),
          added("NoPropina", "YESNO"),
          added("Descripcion", "VARCHAR(250)"),
      },
      {
          {{"Categoria"}},
      },
      {"CodigoAB"},
  };
}

// Expense and cash items that purchases and expenses are booked against.
// CODIGO is an account-like code of nine digits, kept as text like the
// ledger's account codes.
TablePlan inventar() {
  return {
      "inventar",
      true,
      true,
      {
          col("IDRG", "COUNTER"),
          col("CODIGO", "VARCHAR(20)"),
          col("CONTROL", "LONG"),
          col("NOMBRE", "VARCHAR(200)"),
          col("Medida", "VARCHAR(50)"),
          col("CantidadMedida", "DOUBLE"),
          col("PORCION", "VARCHAR(50)"),
          col("TIPO", "VARCHAR(50)"),
          col("FECHA", "DATETIME"),
          col("CANTIDAD", "DOUBLE"),
      },
      {
          {{"CODIGO"}},
          {{"NOMBRE"}},
      },
      {},
  };
}

// Ingredient list of the point-of-sale program; only its key is named by the
// console's statements.
TablePlan ingredientes() {
  return {
      "ingredientes",
      true,
      true,
      {
          col("IDRG", "COUNTER"),
          col("CODIGO", "VARCHAR(50)"),
          col("NOMBRE", "VARCHAR(200)"),
          col("Medida", "VARCHAR(50)"),
          col("CANTIDAD", "DOUBLE"),
      },
      {},
      {},
  };
}

// Inventory movements: the key, then the 17 columns in the order the
// movements statements list them.
std::vector<ColumnPlan> movement_columns(const std::string& key_type) {
  return {
      col("ID", key_type),
      col("Codigo", "VARCHAR(50)"),
      col("Nombre", "VARCHAR(200)"),
      col("Concepto", "VARCHAR(100)"),
      col("Item", "LONG"),
      col("Hora", "DATETIME"),
      col("Fecha", "DATETIME"),
      col("Cantidad", "DOUBLE"),
      col("Detalle", "VARCHAR(255)"),
      col("Usuario", "VARCHAR(50)"),
      col("Control", "VARCHAR(50)"),
      col("Costo", "DOUBLE"),
      col("Unidad", "VARCHAR(50)"),
      col("Antecedente", "VARCHAR(50)"),
      col("Confirmado", "YESNO"),
      col("idtercero", "VARCHAR(50)"),
      col("SyA", "VARCHAR(15)"),
      col("NumeroRR", "VARCHAR(50)"),
  };
}

TablePlan movinv() {
  return {
      "movinv",
      true,
      true,
      movement_columns("COUNTER"),
      {
          {{"Fecha"}},
          {{"Codigo"}},
          {{"Concepto"}},
      },
      {},
  };
}

// Copies of the movements made by the movements compaction. They receive
// movinv rows with their keys (and a second compaction appends the same keys
// again), so their ID is a plain number.
TablePlan movinv2() { return {"MovInv2", true, true, movement_columns("LONG"), {{{"ID"}}, {{"Fecha"}}}, {}}; }

TablePlan movinvhoy() { return {"MovInvHoy", true, true, movement_columns("LONG"), {{{"Fecha"}}}, {}}; }

// Purchase orders, shaped by the upgrade from movinv: the stock figures take
// the type of movinv.Cantidad, Responsable and inventario that of Detalle,
// Documento that of Item; Referencia comes from an empty text literal. The
// make-table query copies the auto-number ID as a plain number.
TablePlan orden_compra() {
  return {
      "OrdenCompra",
      false,
      true,
      {
          added("id", "AUTOINCREMENT"),
          added("Codigo", "VARCHAR(50)"),
          added("Nombre", "VARCHAR(200)"),
          added("Referencia", "VARCHAR(255)"),
          added("Saldo", "DOUBLE"),
          added("stockMin", "DOUBLE"),
          added("stockMax", "DOUBLE"),
          added("Compra", "DOUBLE"),
          added("Valor", "DOUBLE"),
          added("Unidad", "VARCHAR(50)"),
          added("Fecha", "DATETIME"),
          added("Hora", "DATETIME"),
          added("Responsable", "VARCHAR(255)"),
          added("Documento", "LONG"),
          added("inventario", "VARCHAR(255)"),
      },
      {
          {{"Codigo"}},
          {{"Fecha"}},
      },
      {},
  };
}

// Preparations made ahead of sale; only the import names the table.
TablePlan preparaciones() {
  return {
      "Preparaciones",
      true,
      true,
      {
          col("ID", "COUNTER"),
          col("Codigo", "VARCHAR(50)"),
          col("Nombre", "VARCHAR(200)"),
          col("Cantidad", "DOUBLE"),
          col("Medida", "VARCHAR(50)"),
          col("Fecha", "DATETIME"),
          col("Usuario", "VARCHAR(50)"),
      },
      {
          {{"Fecha"}},
      },
      {},
  };
}

// Side dishes offered with a product; the upgrade widens both names.
TablePlan acompanamientos() {
  return {
      "Acompanamientos",
      true,
      true,
      {
          retyped("NombreProducto", "VARCHAR(100)", "VARCHAR(250)"),
          retyped("Acompanamiento", "VARCHAR(100)", "VARCHAR(250)"),
      },
      {
          {{"NombreProducto"}},
      },
      {},
  };
}

}  // namespace

std::vector<TablePlan> inventory_tables() {
  return {insumos(), rzs(),       productos(),    inventar(),      ingredientes(),   movinv(),
          movinv2(), movinvhoy(), orden_compra(), preparaciones(), acompanamientos()};
}

}  // namespace mantora::posdb::detail
