// dao_rzs.h — DAO_Rzs: the recipes (RZS).
//
// This class is the whole home of the table group: every operation on its
// table(s) is added here.
#pragma once

#include "data/dao_general.h"
#include "ui/ui.h"

namespace mantora::inventory {

class DAO_Rzs {
 public:
  DAO_Rzs(data::DAO_General& dao, ui::Ui&) : dao_(dao) {}

  /// Deletes every recipe line. A failing statement is reported by
  /// DAO_General::comando.
  void limpiarTabla();

 private:
  data::DAO_General& dao_;
};

}  // namespace mantora::inventory
