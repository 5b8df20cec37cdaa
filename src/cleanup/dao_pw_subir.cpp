// dao_pw_subir.cpp — the upload of the users (table code 25) to the chain's server.
#include "cleanup/dao_pw.h"

#include <memory>

namespace mantora::cleanup {

bool Dao_Pw::ReemviarDatosServidor(sync::DAO_Comunicaciones& cola, const sync::BatchRunner& run) {
  std::unique_ptr<data::Recordset> rs = dao_.Query("select * from PW");
  return cola.setRegistros(*rs, 25, "A", sync::kServidor, run);
}

}  // namespace mantora::cleanup
