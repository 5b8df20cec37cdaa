// dao_comancyg.h — DAO_ComanCyG: the purchases and expenses of the working day (COMANCYG).
//
// This class is the whole home of the table group: every operation on its
// table(s) is added here.
#pragma once

#include "data/dao_general.h"
#include "ui/ui.h"

namespace mantora::cleanup {

class DAO_ComanCyG {
 public:
  DAO_ComanCyG(data::DAO_General& dao, ui::Ui&) : dao_(dao) {}

  /// Deletes every purchase and expense line but those with the lowest IDCOMANDA. A failing statement is reported by
  /// DAO_General::comando; a failing read passes to the caller.
  void limpiarTabla();

 private:
  data::DAO_General& dao_;
};

}  // namespace mantora::cleanup
