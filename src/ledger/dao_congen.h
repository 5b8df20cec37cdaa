// dao_congen.h — Dao_ConGen: the ledger (CONGEN).
//
// This class is the whole home of the table group: every operation on its
// table(s) is added here.
#pragma once

#include <string>
#include <vector>

#include "data/dao_general.h"
#include "sync/dao_comunicaciones.h"
#include "ui/ui.h"

namespace mantora::ledger {

class Dao_ConGen {
 public:
  Dao_ConGen(data::DAO_General& dao, ui::Ui& ui) : dao_(dao), ui_(ui) {}

  /// Deletes every ledger line but those with the lowest IDCOMANDA. A failing statement is reported by
  /// DAO_General::comando; a failing read passes to the caller.
  void limpiarTabla();

  /// The ledger's names of the means of payment and of the transfers: the summary rows of those names (kinds 2 and
  /// 49) are the rebuild's own. A rebuild changes no ledger row, so a run over many days reads them once. A failing
  /// read passes to the caller.
  struct Nombres {
    std::vector<std::string> textos;
    bool sin_nombre = false;  // some movement of the kind has a Null name (its summary row has a Null concept)
  };
  struct NombresResumen {
    Nombres pagos;
    Nombres traslados;
  };
  NombresResumen nombresResumen();

  /// Rebuilds the summary of day `fecha` (a date in any accepted form, rewritten as its date text) from the ledger.
  /// Only the summary rows this rebuild writes are replaced; every other row of the day (purchases, sales by hour
  /// and by table, zero-valued rows of other kinds) stays as it was, so a second run changes nothing. The breakdowns
  /// read from the open day's order lines are written only when `fecha` is `fecha_trabajo` (the working date's
  /// date text). `segundos` is the clock's second (0..59), which gives the diner count; `nombres` what
  /// nombresResumen() read for this run. A text that is not a date runs nothing and gives false. A failing statement
  /// is reported and the rebuild goes on; a failing read passes to the caller.
  bool recalculoRvent(std::string& fecha, const std::string& fecha_trabajo, int segundos,
                      const NombresResumen& nombres);
  /// The same for one day, reading the names itself.
  bool recalculoRvent(std::string& fecha, const std::string& fecha_trabajo, int segundos);

  /// Invoice figures the tax correction compares: the sales' gross, the (first) discount and the taxed bases and
  /// taxes of its cancelled lines.
  struct ResumenFactura {
    double bruto = 0;
    double descuento = 0;
    double impuestos = 0;  // sum of base + tax of the invoice's tax rows
    double neto() const { return bruto - descuento; }
  };
  /// The figures of invoice `idFactura` (its number as the ledger holds it). A failing read passes to the caller.
  ResumenFactura getResumenFactura(const std::string& idFactura);
  /// The invoice numbers the tax correction walks (sales, payments, discounts), in numeric order.
  std::vector<std::string> facturasConVentas();
  /// Recomputes base and tax (8 % included in the price, after the invoice's discount share) of the sale lines of
  /// invoice `idFactura` when its tax rows do not add up to its net. An invoice without sales (gross 0) is left
  /// alone. Bases are whole numbers stored as text, "0" included; taxes whole numbers. Returns whether it changed.
  bool CorregirImpuestosFactura(const std::string& idFactura);
  /// Under a regime other than "Comun": every sale is untaxed, its base its value.
  void QuitarImpuestos();

  /// What removing day D from the ledger touches: its ledger rows, its distinct invoice numbers (sales, payments and
  /// discounts with a whole number) and the highest of them.
  struct DiaLedger {
    long filas = 0;
    long facturas = 0;
    double ultima_factura = 0;
  };
  DiaLedger getDiaLedger(const std::string& D);
  /// Removes day `fecha` (a date text, rewritten as such) from the ledger and the summary, and shifts every later
  /// invoice (sales, payments and discounts dated after it whose number is above the day's last) down by the number
  /// of invoices the day held, in numeric order. Nothing changes and false is returned when a shifted number would
  /// meet an invoice that stays (two invoices would merge) or when a statement fails; the caller runs it inside a
  /// step it commits only on true.
  bool ReajusteCongen(std::string& fecha);

  /// Deletes every row dated on or before day `fecha` (an Access day count, bound as a date) from the ledger, the
  /// summary, the inventory movements and their copy, the journal and the corrections log. The caller checks the day
  /// and makes the backup first.
  void EliminarDeste(double fecha);

  /// The diner count written by a rebuild run at clock second `segundos`: seconds / 10 + 1, halves to even.
  static int comensales(int segundos);

  /// Queues the ledger rows dated on or after `desde` (table code 24) for the server through `cola`, one data row per
  /// source row, in batches through `run`; false when cancelled. A failing read passes to the caller before anything
  /// is queued.
  bool transmitirDatosServidor(double desde, sync::DAO_Comunicaciones& cola, const sync::BatchRunner& run);

 private:
  data::DAO_General& dao_;
  ui::Ui& ui_;

  /// Deletes the summary rows of day D that the rebuild writes; `con_comandas`: also the breakdowns of the order
  /// lines.
  void borrar_resumen(const std::string& D, bool con_comandas, const NombresResumen& nombres);
  double efectivo_recibido(const std::string& D);
};

}  // namespace mantora::ledger
