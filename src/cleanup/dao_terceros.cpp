// dao_terceros.cpp — the third parties (TERCEROS).
#include "cleanup/dao_terceros.h"

#include <memory>

namespace mantora::cleanup {

// Unlike the attendance and reservation uploads, this one has no date filter: the whole table is
// queued under code 12.
bool DAO_Terceros::ReemviarDatosServidor(sync::DAO_Comunicaciones& cola, const sync::BatchRunner& run) {
  std::unique_ptr<data::Recordset> rs = dao_.Query("select * from terceros");
  return cola.setRegistros(*rs, 12, "A", sync::kServidor, run);
}

}  // namespace mantora::cleanup
