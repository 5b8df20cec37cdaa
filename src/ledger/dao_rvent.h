// dao_rvent.h — DAO_Rvent: the daily sales summary (RVENT).
//
// This class is the whole home of the table group: every operation on its
// table(s) is added here.
#pragma once

#include <string>

#include "data/dao_general.h"
#include "sync/dao_comunicaciones.h"
#include "ui/ui.h"

namespace mantora::ledger {

class DAO_Rvent {
 public:
  DAO_Rvent(data::DAO_General& dao, ui::Ui&) : dao_(dao) {}

  /// Deletes every summary line but the one with the lowest ID. A failing statement is reported by
  /// DAO_General::comando; a failing read passes to the caller.
  void limpiarTabla();

  /// Sales by preparation area (Item 202) and by category (203), from the order lines of the open working day,
  /// dated `fecha` (a date text). Only meaningful for the working date: the caller decides.
  void setVentasAreaCategoria(const std::string& fecha);
  /// Discounts by preparation area (Item 67) and by category (68), from the open day's order lines whose base is
  /// numeric, dated `fecha`.
  void setDescuentosAreaCategoria(const std::string& fecha);
  /// Taxes by preparation area (Item 67) and by category (68), from the ledger lines of day `fecha` (a date text)
  /// whose base is numeric and whose product is in the catalogue.
  void setImpuestosAreaCategoria(const std::string& fecha);
  /// Adds the columns Categoria and Area when missing (an existing column is reported as a failed statement) and
  /// fills them on the sale rows from the catalogue.
  void setAreaCategoria();
  /// Rewrites SubTotal of every "Ventas" and "Compras y Gastos" summary row from the ledger: the summed taxable
  /// base of the product and day (0 when it is not numeric), or the purchases' value net of tax. A product
  /// without a name is skipped. A failing read passes to the caller.
  void CalcularSubTotales();
  /// Removes duplicate third parties (every column but the key equal; the smallest key stays) and duplicate summary
  /// rows (concept, name, date, kind code, product code and third party equal; the latest row stays, carrying the
  /// group's largest quantity, value, time, cost and sub-total), in place: no table is dropped or copied, so every
  /// column, key and index stays, and a second run changes nothing. Inventory movements are left alone (movements
  /// that look alike are distinct). A working table left by an interrupted run of the older copy-and-swap
  /// procedure (nTerceros, nRvent, nMovInv) stops it before anything changes: its name is returned. "" when done.
  std::string EliminarDuplicados();
  /// Copies the invoice number into the ledger's table column of sale and payment lines.
  void MesaIdFactura();
  /// Copies the accounting codes of the ledger into the daily and monthly summaries: each product name takes the
  /// greatest non-empty code the ledger gives it, through the working table AUX (Nombre, codigoC), dropped at the
  /// end. An AUX with exactly those two columns, left by an interrupted run, is dropped and rebuilt; a table AUX of
  /// any other shape belongs to someone else: nothing is done and false is returned. True when the copy ran (its
  /// failing statements reported by DAO_General::comando).
  bool reUbicarCodigosContables();

  /// Queues the summary rows dated on or after `desde` (table code 7) for the server through `cola`, one data row per
  /// source row, in batches through `run`; false when cancelled. A failing read passes to the caller before anything
  /// is queued.
  bool ReemviarDatosServidor(double desde, sync::DAO_Comunicaciones& cola, const sync::BatchRunner& run);

 private:
  data::DAO_General& dao_;

  void sub_totals(const std::string& select, const std::string& concepto);
};

}  // namespace mantora::ledger
