// messages.cpp — messages that several operations show alike.
#include "console/operations/messages.h"

namespace mantora::console::operations {

void show_invalid_data(Inicio& w) {
  w.ui().message("El datos introducido no es valido", kInvalidDataTitle, ui::Icon::Error);
}

}  // namespace mantora::console::operations
