// dao_productos.h — DAO_Productos: the products on sale (PRODUCTOS).
//
// This class is the whole home of the table group: every operation on its
// table(s) is added here.
#pragma once

#include "data/dao_general.h"
#include "ui/ui.h"

namespace mantora::inventory {

class DAO_Productos {
 public:
  DAO_Productos(data::DAO_General& dao, ui::Ui&) : dao_(dao) {}

  /// Deletes every product. A failing statement is reported by
  /// DAO_General::comando.
  void limpiarTabla();

 private:
  data::DAO_General& dao_;
};

}  // namespace mantora::inventory
