// dao_movinv.cpp — the inventory movements (MOVINV).
#include "inventory/dao_movinv.h"

#include "data/table_clear.h"

namespace mantora::inventory {

using data::keep_first_row;

void DAO_MovInv::limpiarTabla() {
  keep_first_row(dao_, "SELECT * FROM MOVINV", "MOVINV");
}

}  // namespace mantora::inventory
