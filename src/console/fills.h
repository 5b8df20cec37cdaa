// fills.h — the controls filled from the database: once at the end of the
// window's load, and each time the window becomes active.
#pragma once

#include "console/inicio.h"

namespace mantora::console {

/// TextClave, the module check boxes and chkWeb. Setting a box that changes
/// runs its handler, which writes the value back (not on a read-only
/// database: there the boxes only show the values).
void fill_at_load(Inicio& w);
/// The origin code (the key followed by the branch code), then the working
/// date, the flag check boxes, the text fields, the printer list and the
/// electronic-invoice fields, in that order.
void fill_at_activation(Inicio& w);

}  // namespace mantora::console
