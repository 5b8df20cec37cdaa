// origin.h — the origin code of the installation: the key that identifies
// the customer followed by the code of its own branch, which every queue row
// carries.
#pragma once

#include <string>

#include "settings/dao_xx0100.h"

namespace mantora::sync {

/// The setting 'Clave' followed by the setting 'Codigo Sucursales y
/// Agencias' (the key is read first; a missing branch code is reported by
/// GetIdSyA and leaves the key alone).
inline std::string codigo_origen(settings::DAO_XX0100& xx) {
  const std::string clave = xx.GetClave();
  return clave + xx.GetIdSyA();
}

}  // namespace mantora::sync
