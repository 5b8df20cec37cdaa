// printers.cpp — the printer test of the "Pruebas" page: print one empty
// line on the device of the printer setting picked, falling back on its
// substitute and then on the invoice printer.
#include <algorithm>

#include "console/operations/operations.h"
#include "jet/text.h"

namespace mantora::console::operations {

namespace {

using ui::Icon;

// Position of the invoice printer: the device of the printer setting whose
// role is "Factura" (any case), else the first installed printer.
int16_t indice_impresora_factura(const Inicio& w, const std::vector<std::string>& instaladas) {
  for (const settings::DatosImpresora& p : w.impresoras) {
    if (jet::compare_text(p.nombre, "Factura") != 0) continue;
    auto it = std::find(instaladas.begin(), instaladas.end(), p.dispositivo);
    if (it != instaladas.end()) return static_cast<int16_t>(it - instaladas.begin());
  }
  return 0;
}

// Prints on the record's current printer at attempt `nivel` (0, 1, 2); true
// when a printer printed. The record keeps the index of the last printer
// tried. Messages come innermost first.
bool ProbarImpresora(Inicio& w, settings::DatosImpresora& impresora, int16_t nivel) {
  if (w.ui().print_empty_line(impresora.indice)) {
    w.ui().message("Impresora funciona", "", Icon::Information);
    return true;
  }
  bool result;
  if (nivel == 0) {
    impresora.indice = impresora.indice_suplente;
    result = ProbarImpresora(w, impresora, 1);
    w.ui().message("Probando Impresora suplente " + impresora.suplente, "", Icon::None);
  } else if (nivel == 1) {
    impresora.indice = indice_impresora_factura(w, w.ui().printers());
    result = ProbarImpresora(w, impresora, 2);
    w.ui().message("Probando Impresora de Facturación ", "", Icon::None);
  } else {
    w.ui().message("Error al imprimir, La impresora " + impresora.dispositivo +
                       " no esta disponible. Capa = " + std::to_string(nivel),
                   "", Icon::Error);
    result = false;
  }
  if (nivel == 0 && result) w.ui().message("Error en Impresora " + impresora.dispositivo, "", Icon::Error);
  return result;
}

// "Probar": tests the printer setting selected in cboImpresora.
void cmdProbandoImpresora(Inicio& w) {
  int selected = w.state("cboImpresora").selected;
  if (selected < 0 || selected >= static_cast<int>(w.impresoras.size()))
    return w.ui().message("Seleccione una impresora de la lista", "", Icon::Information);
  ProbarImpresora(w, w.impresoras[selected], 0);
}

constexpr Operation kOperations[] = {
    {"cmdProbandoImpresora", cmdProbandoImpresora},
};

}  // namespace

OperationFile printers_operations() { return {Subsystem::Printers, kOperations, __FILE__}; }

}  // namespace mantora::console::operations
