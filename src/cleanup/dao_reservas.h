// dao_reservas.h — DAO_Reservas: the reservations (RESERVAS).
//
// This class is the whole home of the table group: every operation on its
// table(s) is added here.
#pragma once

#include "data/dao_general.h"
#include "sync/dao_comunicaciones.h"
#include "ui/ui.h"

namespace mantora::cleanup {

class DAO_Reservas {
 public:
  DAO_Reservas(data::DAO_General& dao, ui::Ui&) : dao_(dao) {}

  /// Deletes every reservation but the one with the lowest IDCODIGO. A failing statement is reported by
  /// DAO_General::comando; a failing read passes to the caller.
  void limpiarTabla();

  /// Queues the reservations booked for `desde` or later (table code 35) for the server through `cola`, one row per
  /// source row, in batches through `run`; false when cancelled. A failing read passes to the caller before anything
  /// is queued.
  bool ReemviarDatosServidor(double desde, sync::DAO_Comunicaciones& cola, const sync::BatchRunner& run);

 private:
  data::DAO_General& dao_;
};

}  // namespace mantora::cleanup
