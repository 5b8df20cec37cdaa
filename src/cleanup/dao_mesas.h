// dao_mesas.h — DAO_Mesas: the tables of the dining room and their zones (MESAS, ZONAS).
//
// This class is the whole home of the table group: every operation on its
// table(s) is added here.
#pragma once

#include "data/dao_general.h"
#include "ui/ui.h"

namespace mantora::cleanup {

class DAO_Mesas {
 public:
  DAO_Mesas(data::DAO_General& dao, ui::Ui&) : dao_(dao) {}

  /// Deletes every table and every zone. A failing statement is reported by
  /// DAO_General::comando.
  void limpiarTabla();

 private:
  data::DAO_General& dao_;
};

}  // namespace mantora::cleanup
