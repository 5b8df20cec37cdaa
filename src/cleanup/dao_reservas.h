// dao_reservas.h — DAO_Reservas: the reservations (RESERVAS).
//
// This class is the whole home of the table group: every operation on its
// table(s) is added here.
#pragma once

#include "data/dao_general.h"
#include "ui/ui.h"

namespace mantora::cleanup {

class DAO_Reservas {
 public:
  DAO_Reservas(data::DAO_General& dao, ui::Ui&) : dao_(dao) {}

  /// Deletes every reservation but the one with the lowest IDCODIGO. A failing statement is reported by
  /// DAO_General::comando; a failing read passes to the caller.
  void limpiarTabla();

 private:
  data::DAO_General& dao_;
};

}  // namespace mantora::cleanup
