// dao_movinv_subir.cpp — the upload of the inventory movements (table code 8) to the chain's server.
#include "inventory/dao_movinv.h"

#include <memory>

namespace mantora::inventory {

bool DAO_MovInv::ReemviarDatosServidor(sync::DAO_Comunicaciones& cola, const sync::BatchRunner& run) {
  std::unique_ptr<data::Recordset> rs = dao_.Query("select * from movinv");
  return cola.setRegistros(*rs, 8, "A", sync::kServidor, run);
}

}  // namespace mantora::inventory
