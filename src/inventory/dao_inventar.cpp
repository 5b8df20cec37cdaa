// dao_inventar.cpp — the inventory items, ingredients and insumos.
#include "inventory/dao_inventar.h"

#include <functional>

#include "data/table_clear.h"
#include "engine/error.h"

namespace mantora::inventory {

namespace {

// Runs one part of the clear; a failure of the data ends that part only. A
// failure of the environment (comando's EnvironmentFailure, or a read that
// found the file locked or the disk failing) still ends the operation.
void going_on(const std::function<void()>& part) {
  try {
    part();
  } catch (const engine::EngineError& e) {
    if (e.environmental()) throw;
  }
}

}  // namespace

void DAO_Inventar::limpiarTabla() {
  // Null <> 'x' is not true: an item without a name is named in the delete,
  // else it would outlive the clear.
  going_on([&] {
    data::keep_lowest_key(dao_, "SELECT MIN(IDRG) AS ID FROM INVENTAR", "ID",
                          "DELETE FROM INVENTAR WHERE (NOMBRE <> 'ENTREGAR EFECTIVO' AND NOMBRE <> 'RECIBIR EFECTIVO' "
                          "OR NOMBRE IS NULL) AND IDRG <> ?");
  });
  going_on([&] {
    data::keep_lowest_key(dao_, "SELECT MIN(IDRG) AS ID FROM INGREDIENTES", "ID",
                          "DELETE FROM INGREDIENTES WHERE IDRG <> ?");
  });
  dao_.comando("DELETE FROM INSUMOS WHERE LEN(CODIGO) > 5");
}

}  // namespace mantora::inventory
