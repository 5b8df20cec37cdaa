// dao_cxpg.cpp — the accounts payable and receivable (CXPG).
#include "cleanup/dao_cxpg.h"

#include "data/table_clear.h"

namespace mantora::cleanup {

using data::keep_lowest_key;

void DAO_CxPg::limpiarTabla() {
  keep_lowest_key(dao_, "SELECT MIN(IDCOMANDA) AS ID FROM CXPG", "ID", "DELETE FROM CXPG WHERE IDCOMANDA <> ?");
}

}  // namespace mantora::cleanup
