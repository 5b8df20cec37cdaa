// dao_movinv_subir.cpp — the upload of the inventory movements (table code 8) to the chain's server.
#include "inventory/dao_movinv.h"

namespace mantora::inventory {

bool DAO_MovInv::ReemviarDatosServidor(sync::DAO_Comunicaciones& cola, const sync::BatchRunner& run) {
  // Years of movements: read a batch at a time by the key.
  return cola.setRegistros(sync::DAO_Comunicaciones::FuentePorClave{"*", "movinv", "", "ID"}, 8, "A", sync::kServidor,
                           run);
}

}  // namespace mantora::inventory
