// dao_congen_subir.cpp — the upload of the ledger rows dated on or after a day (table code 24) to the chain's server.
#include "ledger/dao_congen.h"

#include <memory>

#include "jet/dates.h"

namespace mantora::ledger {

bool Dao_ConGen::transmitirDatosServidor(double desde, sync::DAO_Comunicaciones& cola, const sync::BatchRunner& run) {
  std::unique_ptr<data::Recordset> rs = dao_.Query(
      "SELECT IdComanda, IdMesa, NombreProducto, Cantidad, Valor, Fecha, Hora, Mesero, Especie, Estado, IdFactura, "
      "Concepto, ok, idproducto, detalle, detalle1, Detalle2, [Imp], TDC, TDM, CodigoAB, Impx, BImp, ImpVr, Tercero, "
      "Usuario, CodigoC, CantidadRegistro, MedidaRegistro, Documento, Referido "
      "FROM CONGEN WHERE FECHA >= #" +
      jet::date_text_ymd(desde) + "#");
  return cola.setRegistros(*rs, 24, "A", sync::kServidor, run);
}

}  // namespace mantora::ledger
