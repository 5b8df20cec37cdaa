// dao_congen.h — Dao_ConGen: the ledger (CONGEN).
//
// This class is the whole home of the table group: every operation on its
// table(s) is added here.
#pragma once

#include "data/dao_general.h"
#include "ui/ui.h"

namespace mantora::ledger {

class Dao_ConGen {
 public:
  Dao_ConGen(data::DAO_General& dao, ui::Ui&) : dao_(dao) {}

  /// Deletes every ledger line but those with the lowest IDCOMANDA. A failing statement is reported by
  /// DAO_General::comando; a failing read passes to the caller.
  void limpiarTabla();

 private:
  data::DAO_General& dao_;
};

}  // namespace mantora::ledger
