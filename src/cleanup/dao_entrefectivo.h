// dao_entrefectivo.h — DAO_EntrEfectivo: the cash handed in and out (ENTREFECTIVO).
//
// This class is the whole home of the table group: every operation on its
// table(s) is added here.
#pragma once

#include "data/dao_general.h"
#include "ui/ui.h"

namespace mantora::cleanup {

class DAO_EntrEfectivo {
 public:
  DAO_EntrEfectivo(data::DAO_General& dao, ui::Ui&) : dao_(dao) {}

  /// Deletes every cash movement. A failing statement is reported by
  /// DAO_General::comando.
  void limpiarTabla();

 private:
  data::DAO_General& dao_;
};

}  // namespace mantora::cleanup
