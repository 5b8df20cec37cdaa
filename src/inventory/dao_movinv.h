// dao_movinv.h — DAO_MovInv: the inventory movements (MOVINV).
//
// This class is the whole home of the table group: every operation on its
// table(s) is added here.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/dao_general.h"
#include "sync/dao_comunicaciones.h"
#include "ui/ui.h"

namespace mantora::inventory {

/// One movement as the console writes it.
struct DatosMovimiento {
  int32_t Codigo = 0;
  std::string Nombre;
  std::string Concepto;
  double Cantidad = 0;
  std::string Detalle;
  std::string Usuario;  // "" -> "Sistema Brivel"
  std::string Control;  // "" -> the row is written without it
  double Costo = 0;
  std::string Unidad;  // "" -> "Unidad"
  std::string IdTercero;
  std::string NumeroRR;  // "" -> "0"
  std::string SyA;       // "" -> "0"
};

class DAO_MovInv {
 public:
  DAO_MovInv(data::DAO_General& dao, ui::Ui&) : dao_(dao) {}

  /// Deletes every movement but the first one the table returns. A failing statement is reported by
  /// DAO_General::comando; a failing read passes to the caller.
  void limpiarTabla();

  /// Writes one movement dated `fecha` (an Access date) at the time of day
  /// `hora` (the console's clock), the defaults of DatosMovimiento resolved.
  /// Every value is bound as a typed parameter, so no number format or
  /// quote in a text can change it. True when the insert ran (comando
  /// reports a failure and gives false).
  bool RegistrarMovimiento(const DatosMovimiento& movimiento, double item, double fecha, double hora);

  /// The reset: the movements cleared (limpiarTabla), then every insumo's
  /// balance and last count set back ("UPDATE INSUMOS SET CANTKAL = 0, ...").
  /// False when a statement failed (comando reported it).
  bool ReiniciarMovInv();

  /// How the compaction ended.
  enum class Compaction { Done, LeftoverWorkTable, Failed };
  /// The compaction: the movements merged by item, kind, day and the other
  /// grouped columns into rMovInv, a copy of every movement appended to
  /// MovInv2, then movinv replaced by the merged rows, as one step: the
  /// copy must hold every row and the merged quantities and costs must
  /// equal the originals before movinv is replaced; any failure rolls the
  /// whole step back (Failed, nothing changed). Movements without a date
  /// are merged too. A table rMovInv left by an interrupted run stops it
  /// before anything is written (LeftoverWorkTable). MovInvHoy is created
  /// empty when missing; an existing MovInv2 receives the copy.
  Compaction ActualizarMovInv();

  /// The side-dish correction's own statements: movements older than 60
  /// days before the zero date deleted (none: no base date is known), then
  /// every side-dish consumption made negative.
  void CorregirAcompanamientos();

  /// What the purchase costs did.
  struct CostosCompra {
    bool completed = false;          // false: nothing changed (a failure was reported, or blocked)
    bool blocked = false;            // a table named as the work table (kPurchaseCosts) exists
    std::vector<std::string> notes;  // purchase lines that give no cost, one note per item
  };
  /// The purchase costs: purchase movements take the unit cost of the
  /// purchase line of the same item and day, movements of items with a
  /// cost are zeroed, then each movement takes the unit cost of its item's
  /// latest purchase on or before its day, else of the first purchase (the
  /// result of giving each purchase line in date order its cost to the
  /// item's movements on or after its day and to older ones still at 0),
  /// in a few set-based statements, as one step. Purchase lines whose
  /// quantity is 0 or Null or without a date give no cost and are noted.
  CostosCompra PonerCostosMovInv();
  /// The work table of the purchase costs, created and dropped inside their step.
  static constexpr const char* kPurchaseCosts = "CostosCompraMovInv";

  /// Queues the inventory movements (table code 8) for the server through `cola`, one data row per
  /// source row, in batches through `run`; false when cancelled. A failing read passes to the caller before anything
  /// is queued.
  bool ReemviarDatosServidor(sync::DAO_Comunicaciones& cola, const sync::BatchRunner& run);

 private:
  data::DAO_General& dao_;
};

}  // namespace mantora::inventory
