// dao_cxpg.h — DAO_CxPg: the accounts payable and receivable (CXPG).
//
// This class is the whole home of the table group: every operation on its
// table(s) is added here.
#pragma once

#include "data/dao_general.h"
#include "sync/dao_comunicaciones.h"
#include "ui/ui.h"

namespace mantora::cleanup {

class DAO_CxPg {
 public:
  DAO_CxPg(data::DAO_General& dao, ui::Ui&) : dao_(dao) {}

  /// Deletes every account line but those with the lowest IDCOMANDA. A failing statement is reported by
  /// DAO_General::comando; a failing read passes to the caller.
  void limpiarTabla();

  /// Queues the accounts payable and receivable (table code 11) for the server through `cola`, one data row per
  /// source row, in batches through `run`; false when cancelled. A failing read passes to the caller before anything
  /// is queued.
  bool ReemviarDatosServidor(sync::DAO_Comunicaciones& cola, const sync::BatchRunner& run);

 private:
  data::DAO_General& dao_;
};

}  // namespace mantora::cleanup
