// dao_entrefectivo.cpp — the cash handed in and out (ENTREFECTIVO).
#include "cleanup/dao_entrefectivo.h"

namespace mantora::cleanup {

void DAO_EntrEfectivo::limpiarTabla() { dao_.comando("DELETE FROM ENTREFECTIVO "); }

}  // namespace mantora::cleanup
