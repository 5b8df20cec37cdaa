// dao_rzs.h — DAO_Rzs: the recipes (RZS) and the value of a recipe.
//
// This class is the whole home of the table group: every operation on its
// table(s) is added here.
#pragma once

#include <string>

#include "data/dao_general.h"
#include "inventory/dao_productos.h"
#include "ui/ui.h"

namespace mantora::inventory {

class DAO_Rzs {
 public:
  DAO_Rzs(data::DAO_General& dao, ui::Ui& ui) : dao_(dao), productos_(dao, ui) {}

  /// Deletes every recipe line. A failing statement is reported by
  /// DAO_General::comando.
  void limpiarTabla();

  /// The cost of one unit of a product or insumo: the sum of the costs of
  /// its exploded recipe when the first line has a name, else the insumo's
  /// own Costo (0 when no insumo has the code). A failed read passes to the
  /// caller.
  double ValorReceta(const std::string& codigo);

  /// What the explosions noted since the last clear.
  Findings& findings() { return productos_.findings(); }

 private:
  data::DAO_General& dao_;
  DAO_Productos productos_;
};

}  // namespace mantora::inventory
