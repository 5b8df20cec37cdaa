// dao_rvent.h — DAO_Rvent: the daily sales summary (RVENT).
//
// This class is the whole home of the table group: every operation on its
// table(s) is added here.
#pragma once

#include "data/dao_general.h"
#include "ui/ui.h"

namespace mantora::ledger {

class DAO_Rvent {
 public:
  DAO_Rvent(data::DAO_General& dao, ui::Ui&) : dao_(dao) {}

  /// Deletes every summary line but the one with the lowest ID. A failing statement is reported by
  /// DAO_General::comando; a failing read passes to the caller.
  void limpiarTabla();

 private:
  data::DAO_General& dao_;
};

}  // namespace mantora::ledger
