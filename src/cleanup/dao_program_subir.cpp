// dao_program_subir.cpp — the upload of the attendance rows from a day (table code 15) to the chain's server.
#include "cleanup/dao_program.h"

#include <memory>

#include "jet/dates.h"

namespace mantora::cleanup {

bool DAO_Program::ReemviarAsistenciaAlServidor(double desde, sync::DAO_Comunicaciones& cola,
                                               const sync::BatchRunner& run) {
  std::unique_ptr<data::Recordset> rs =
      dao_.Query("select * from program where fecha >= #" + jet::date_text_ymd(desde) + "#");
  return cola.setRegistros(*rs, 15, "A", sync::kServidor, run);
}

}  // namespace mantora::cleanup
