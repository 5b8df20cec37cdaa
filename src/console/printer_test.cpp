// printer_test.cpp — the printer test of the "Pruebas" page.
#include "console/printer_test.h"

#include <algorithm>

#include "console/handlers.h"
#include "jet/text.h"

namespace mantora::console {

using ui::Icon;

// The first setting whose name compares equal to "Factura" and whose device is installed gives its
// device's position in `instaladas`. Settings whose device is not installed are passed over.
int16_t indice_impresora_factura(const Inicio& w, const std::vector<std::string>& instaladas) {
  for (const settings::DatosImpresora& p : w.impresoras) {
    if (jet::compare_text(p.nombre, "Factura") != 0) continue;
    auto it = std::find(instaladas.begin(), instaladas.end(), p.dispositivo);
    if (it != instaladas.end()) return static_cast<int16_t>(it - instaladas.begin());
  }
  return 0;
}

bool ProbarImpresora(Inicio& w, settings::DatosImpresora& impresora, int16_t nivel) {
  if (w.ui().print_empty_line(impresora.indice)) {
    w.ui().message("Impresora funciona", "", Icon::Information);
    return true;
  }
  bool result;
  // Each failed attempt moves the record's index on and recurses. Level 0 goes to the substitute,
  // level 1 to the invoice printer, and level 2 gives up with an error.
  if (nivel == 0) {
    impresora.indice = impresora.indice_suplente;
    result = ProbarImpresora(w, impresora, 1);
    w.ui().message("Probando Impresora suplente " + impresora.suplente, "", Icon::None);
  } else if (nivel == 1) {
    impresora.indice = indice_impresora_factura(w, w.ui().printers());
    result = ProbarImpresora(w, impresora, 2);
    w.ui().message("Probando Impresora de Facturación ", "", Icon::None);
  } else {
    w.ui().message("Error al imprimir, La impresora " + impresora.dispositivo + " no esta disponible. Capa = " +
                       std::to_string(nivel),
                   "", Icon::Error);
    result = false;
  }
  // Messages follow the recursion. When the first printer fails and the substitute prints, the
  // technician sees "Impresora funciona", then the substitute line, then this error naming the
  // device.
  if (nivel == 0 && result) w.ui().message("Error en Impresora " + impresora.dispositivo, "", Icon::Error);
  return result;
}

void add_printer_handlers(Inicio::HandlerTable& t) {
  t["cmdProbandoImpresora"] = [](Inicio& w) {
    int selected = w.state("cboImpresora").selected;
    // A negative selection means nothing is chosen.
    if (selected < 0 || selected >= static_cast<int>(w.impresoras.size()))
      return w.ui().message("Seleccione una impresora de la lista", "", Icon::Information);
    ProbarImpresora(w, w.impresoras[selected], 0);
  };
}

}  // namespace mantora::console
