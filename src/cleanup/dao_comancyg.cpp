// dao_comancyg.cpp — the purchases and expenses of the working day (COMANCYG).
#include "cleanup/dao_comancyg.h"

#include "data/table_clear.h"

namespace mantora::cleanup {

using data::keep_lowest_key;

void DAO_ComanCyG::limpiarTabla() {
  keep_lowest_key(dao_, "SELECT MIN(IDCOMANDA) AS ID FROM COMANCYG", "ID", "DELETE FROM COMANCYG WHERE IDCOMANDA <> ?");
}

}  // namespace mantora::cleanup
