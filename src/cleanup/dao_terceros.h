// dao_terceros.h — DAO_Terceros: the third parties (TERCEROS): customers,
// suppliers and the users' own records.
//
// This class is the whole home of the table group: every operation on its
// table(s) is added here.
#pragma once

#include "data/dao_general.h"
#include "sync/dao_comunicaciones.h"
#include "ui/ui.h"

namespace mantora::cleanup {

class DAO_Terceros {
 public:
  DAO_Terceros(data::DAO_General& dao, ui::Ui&) : dao_(dao) {}

  /// Queues the third parties (table code 12) for the server through `cola`, one data row per source row, in
  /// batches through `run`; false when cancelled. A failing read passes to the caller before anything is queued.
  bool ReemviarDatosServidor(sync::DAO_Comunicaciones& cola, const sync::BatchRunner& run);

 private:
  data::DAO_General& dao_;
};

}  // namespace mantora::cleanup
