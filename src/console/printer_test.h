// printer_test.h — testing a printer setting: print one empty line on its
// device, falling back on its substitute and then on the invoice printer.
#pragma once

#include <cstdint>

#include "console/inicio.h"

namespace mantora::console {

/// Prints on the record's current printer at attempt `nivel` (0, 1, 2);
/// true when a printer printed. The record keeps the index of the last
/// printer tried. Messages come innermost first.
bool ProbarImpresora(Inicio& w, settings::DatosImpresora& impresora, int16_t nivel);
/// Position of the invoice printer: the device of the printer setting
/// whose role is "Factura" (any case), else the first installed printer.
int16_t indice_impresora_factura(const Inicio& w, const std::vector<std::string>& instaladas);

}  // namespace mantora::console
