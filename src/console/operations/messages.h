// messages.h — messages that several operations show alike.
#pragma once

#include "console/inicio.h"

namespace mantora::console::operations {

/// The title of the boxes that refuse a typed value.
inline constexpr const char* kInvalidDataTitle = "Error en los datos";

/// "El datos introducido no es valido" under kInvalidDataTitle: the value
/// typed for the operation is refused and nothing was written.
void show_invalid_data(Inicio& w);

}  // namespace mantora::console::operations
