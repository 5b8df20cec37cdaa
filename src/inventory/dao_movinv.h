// dao_movinv.h — DAO_MovInv: the inventory movements (MOVINV).
//
// This class is the whole home of the table group: every operation on its
// table(s) is added here.
#pragma once

#include "data/dao_general.h"
#include "ui/ui.h"

namespace mantora::inventory {

class DAO_MovInv {
 public:
  DAO_MovInv(data::DAO_General& dao, ui::Ui&) : dao_(dao) {}

  /// Deletes every movement but the first one the table returns. A failing statement is reported by
  /// DAO_General::comando; a failing read passes to the caller.
  void limpiarTabla();

 private:
  data::DAO_General& dao_;
};

}  // namespace mantora::inventory
