// dao_rvent_subir.cpp — the upload of the summary rows dated on or after a day (table code 7) to the chain's server.
#include "ledger/dao_rvent.h"

#include <memory>

#include "jet/dates.h"

namespace mantora::ledger {

bool DAO_Rvent::ReemviarDatosServidor(double desde, sync::DAO_Comunicaciones& cola, const sync::BatchRunner& run) {
  std::unique_ptr<data::Recordset> rs = dao_.Query(
      "select Id, Concepto, NombreProducto, Cantidad, Valor, Hora, Fecha, Item, Costo, SubTotal, Codigo, Tercero, "
      "CostoP, CostoPePs, Categoria, Area "
      "from rvent where fecha >= #" +
      jet::date_text_ymd(desde) + "#");
  return cola.setRegistros(*rs, 7, "A", sync::kServidor, run);
}

}  // namespace mantora::ledger
