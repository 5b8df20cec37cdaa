// dao_cxpg_subir.cpp — the upload of the accounts payable and receivable (table code 11) to the chain's server.
#include "cleanup/dao_cxpg.h"

#include <memory>

namespace mantora::cleanup {

bool DAO_CxPg::ReemviarDatosServidor(sync::DAO_Comunicaciones& cola, const sync::BatchRunner& run) {
  std::unique_ptr<data::Recordset> rs = dao_.Query("select * from cxpg");
  return cola.setRegistros(*rs, 11, "A", sync::kServidor, run);
}

}  // namespace mantora::cleanup
