// dao_reservas_subir.cpp — the upload of the reservations booked from a day (table code 35) to the server.
#include "cleanup/dao_reservas.h"

#include <memory>

#include "jet/dates.h"

namespace mantora::cleanup {

bool DAO_Reservas::ReemviarDatosServidor(double desde, sync::DAO_Comunicaciones& cola, const sync::BatchRunner& run) {
  std::unique_ptr<data::Recordset> rs =
      dao_.Query("select * from reservas where [fecha Reserva] >= #" + jet::date_text_ymd(desde) + "# ");
  return cola.setRegistros(*rs, 35, "A", sync::kServidor, run);
}

}  // namespace mantora::cleanup
