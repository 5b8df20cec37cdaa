// dao_congen_subir.cpp — the upload of the ledger rows dated on or after a day (table code 24) to the chain's server.
#include "ledger/dao_congen.h"

#include "jet/dates.h"

namespace mantora::ledger {

bool Dao_ConGen::transmitirDatosServidor(double desde, sync::DAO_Comunicaciones& cola, const sync::BatchRunner& run) {
  // Years of ledger lines: read a batch at a time by the key.
  const sync::DAO_Comunicaciones::FuentePorClave lineas{
      "IdComanda, IdMesa, NombreProducto, Cantidad, Valor, Fecha, Hora, Mesero, Especie, Estado, IdFactura, "
      "Concepto, ok, idproducto, detalle, detalle1, Detalle2, [Imp], TDC, TDM, CodigoAB, Impx, BImp, ImpVr, Tercero, "
      "Usuario, CodigoC, CantidadRegistro, MedidaRegistro, Documento, Referido",
      "CONGEN", "FECHA >= #" + jet::date_text_ymd(desde) + "#", "IdComanda"};
  return cola.setRegistros(lineas, 24, "A", sync::kServidor, run);
}

}  // namespace mantora::ledger
