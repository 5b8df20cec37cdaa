// dao_rvent_codigos.cpp — the accounting codes of the summaries (RVENT, rvMes)
// copied from the ledger through the working table AUX.

#include "engine/database.h"
#include "ledger/dao_rvent.h"

namespace mantora::ledger {

namespace {

// Whether `aux` has exactly the two columns this copy gives it.
bool is_code_work_table(const engine::TableDescription& aux) {
  return aux.columns.size() == 2 && aux.find("Nombre") >= 0 && aux.find("codigoC") >= 0;
}

}  // namespace

bool DAO_Rvent::reUbicarCodigosContables() {
  if (const auto aux = dao_.database().table("AUX")) {
    if (!is_code_work_table(*aux)) return false;
    dao_.comando("DROP TABLE AUX");
  }
  dao_.comando("CREATE TABLE AUX (Nombre TEXT, codigoC TEXT)");
  dao_.comando(
      "INSERT INTO AUX (Nombre, codigoC) select NombreProducto, max(codigoC) from Congen where CodigoC <> '' group by "
      "NombreProducto");
  dao_.comando("Update rvent as r inner join aux as a on a.Nombre = r.NombreProducto set r.CodigoC = a.CodigoC ");
  dao_.comando("Update rvMes as r inner join aux as a on a.Nombre = r.NombreProducto set r.CodigoC = a.CodigoC ");
  dao_.comando("DROP TABLE AUX");
  return true;
}

}  // namespace mantora::ledger
