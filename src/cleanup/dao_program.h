// dao_program.h — DAO_Program: the attendance of employees (PROGRAM).
//
// This class is the whole home of the table group: every operation on its
// table(s) is added here.
#pragma once

#include "data/dao_general.h"
#include "sync/dao_comunicaciones.h"
#include "ui/ui.h"

namespace mantora::cleanup {

class DAO_Program {
 public:
  DAO_Program(data::DAO_General& dao, ui::Ui&) : dao_(dao) {}

  /// Deletes every attendance row but the first one the table returns. A failing statement is reported by
  /// DAO_General::comando; a failing read passes to the caller.
  void limpiarTabla();

  /// Queues the attendance rows dated on or after `desde` (table code 15) for the server through `cola`, one row per
  /// source row, in batches through `run`; false when cancelled. A failing read passes to the caller before anything
  /// is queued.
  bool ReemviarAsistenciaAlServidor(double desde, sync::DAO_Comunicaciones& cola, const sync::BatchRunner& run);

 private:
  data::DAO_General& dao_;
};

}  // namespace mantora::cleanup
