// dao_mesas.cpp — the tables of the dining room and their zones (MESAS, ZONAS).
#include "cleanup/dao_mesas.h"

namespace mantora::cleanup {

void DAO_Mesas::limpiarTabla() {
  dao_.comando("DELETE FROM MESAS ");
  dao_.comando("DELETE FROM ZONAS ");
}

}  // namespace mantora::cleanup
