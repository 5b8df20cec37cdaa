// dao_inventar.h — DAO_Inventar: the inventory items (INVENTAR), the
// ingredients of the recipes (INGREDIENTES) and the insumos (INSUMOS).
//
// This class is the whole home of the table group: every operation on its
// tables is added here.
#pragma once

#include "data/dao_general.h"
#include "ui/ui.h"

namespace mantora::inventory {

class DAO_Inventar {
 public:
  DAO_Inventar(data::DAO_General& dao, ui::Ui&) : dao_(dao) {}

  /// Deletes every inventory item but the two cash items ("ENTREGAR
  /// EFECTIVO", "RECIBIR EFECTIVO") and those with the lowest IDRG (an item
  /// without a name goes too), every ingredient but those with the lowest
  /// IDRG, and every insumo whose code is longer than 5 characters. A
  /// failure of the data, reading queries included, does not stop it: it
  /// goes on with the next table (comando reports its own failures).
  void limpiarTabla();

 private:
  data::DAO_General& dao_;
};

}  // namespace mantora::inventory
