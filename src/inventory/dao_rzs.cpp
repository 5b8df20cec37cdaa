// dao_rzs.cpp — the recipes (RZS).
#include "inventory/dao_rzs.h"

namespace mantora::inventory {

void DAO_Rzs::limpiarTabla() {
  dao_.comando("DELETE FROM RZS");
}

}  // namespace mantora::inventory
