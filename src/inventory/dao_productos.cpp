// dao_productos.cpp — the products on sale (PRODUCTOS).
#include "inventory/dao_productos.h"

namespace mantora::inventory {

void DAO_Productos::limpiarTabla() {
  dao_.comando("DELETE FROM PRODUCTOS ");
}

}  // namespace mantora::inventory
