// printers.cpp — the printer settings (rows named "IMPRIME..."): each names
// a device and a substitute, placed among the installed printers.
#include <algorithm>

#include "settings/dao_xx0100.h"

namespace mantora::settings {

std::vector<DatosImpresora> DAO_XX0100::ListarImpresoras(const std::vector<std::string>& installed) {
  // MID(NOMBRE,9) drops the first 8 characters, so "IMPRIME_COCINA" yields "COCINA" in NOM.
  auto rs = dao_.Query(
      "SELECT MID(NOMBRE,9) AS NOM, DESCRIPCION, VR FROM XX0100 WHERE NOMBRE LIKE 'IMPRIME%' ORDER BY DESCRIPCION");
  std::vector<DatosImpresora> list;
  auto position = [&](const std::string& device) {
    auto it = std::find(installed.begin(), installed.end(), device);
    // The printer's position in `installed`, or -1 when it is not installed.
    return it == installed.end() ? -1 : static_cast<int16_t>(it - installed.begin());
  };
  // With no printer rows at all, one entry whose dispositivo is "0" is returned instead of an
  // empty list.
  if (rs->eof()) {
    DatosImpresora none;
    none.dispositivo = "0";
    list.push_back(none);
  }
  for (; !rs->eof(); rs->move_next()) {
    DatosImpresora p;
    p.nombre = rs->field("nom").text();
    p.dispositivo = rs->field("descripcion").text();
    p.suplente = rs->field("Vr").text();
    // Rows where both device and substitute are "Ninguna" are left out.
    if (p.dispositivo == "Ninguna" && p.suplente == "Ninguna") continue;
    int16_t substitute = position(p.suplente);
    p.indice_suplente = substitute < 0 ? 0 : substitute;
    int16_t current = position(p.dispositivo);
    // Example: with installed {A, B}, device X and substitute B, indice_suplente is 1 and indice
    // falls back to 1. A missing substitute gives 0.
    p.indice = current < 0 ? p.indice_suplente : current;
    list.push_back(p);
  }
  rs->close();
  return list;
}

}  // namespace mantora::settings
