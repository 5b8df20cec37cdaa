// dao_rvent.cpp — the daily sales summary (RVENT).
#include "ledger/dao_rvent.h"

#include "data/table_clear.h"

namespace mantora::ledger {

using data::keep_lowest_key;

void DAO_Rvent::limpiarTabla() {
  keep_lowest_key(dao_, "SELECT MIN(id) AS IDm FROM RVENT", "idM", "DELETE FROM RVENT WHERE ID <> ?");
}

}  // namespace mantora::ledger
