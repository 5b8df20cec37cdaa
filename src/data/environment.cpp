// environment.cpp — classifying and describing failures of the environment.
#include "data/environment.h"

namespace mantora::data {

// Builds the one message from the engine number: three numbers have their own wording, every other
// number gets the disk-or-network wording, and the number and the notice that the last step wrote
// nothing always follow.
std::string environment_failure_text(int n) {
  std::string what;
  switch (n) {
    case engine::errc::kLocked:
      what = "La base de datos está ocupada por otro programa (punto de venta o sincronizador)";
      break;
    case engine::errc::kDiskFull: what = "El disco de la base de datos está lleno"; break;
    case engine::errc::kReadOnly: what = "La base de datos es de solo lectura"; break;
    default: what = "Falló el disco o la red donde está la base de datos"; break;
  }
  return what + " (error " + std::to_string(n) + "). La operación se detuvo y no se guardó nada de su último paso.";
}

}  // namespace mantora::data
