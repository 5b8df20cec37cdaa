// dao_rzs.cpp — the recipes (RZS) and the value of a recipe.
#include "inventory/dao_rzs.h"

namespace mantora::inventory {

void DAO_Rzs::limpiarTabla() { dao_.comando("DELETE FROM RZS"); }

double DAO_Rzs::ValorReceta(const std::string& codigo) {
  const std::vector<DatosInsumo> lines = productos_.DesglosarReceta(codigo, false, 0, "");
  if (!lines.empty() && !lines.front().Nombre.empty()) {
    double total = 0;
    for (const DatosInsumo& line : lines) total += line.Costo;
    return total;
  }
  return read_insumo(dao_, codigo).Costo;
}

}  // namespace mantora::inventory
