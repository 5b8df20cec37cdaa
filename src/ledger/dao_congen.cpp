// dao_congen.cpp — the ledger (CONGEN).
#include "ledger/dao_congen.h"

#include "data/table_clear.h"

namespace mantora::ledger {

using data::keep_lowest_key;

void Dao_ConGen::limpiarTabla() {
  keep_lowest_key(dao_, "SELECT MIN(IDCOMANDA) AS ID FROM CONGEN", "ID", "DELETE FROM CONGEN WHERE IDCOMANDA <> ?");
}

}  // namespace mantora::ledger
