// handlers.cpp — the handler table: every group of operations adds the
// handlers of its controls here, and the window's own handlers.
#include "console/handlers.h"

namespace mantora::console {

void add_window_handlers(Inicio::HandlerTable& table) {
  // "Cerrar" unloads the window; the program ends with it. The connection
  // is not closed explicitly.
  table["BtnCerrar"] = [](Inicio& w) { w.close(); };
}

Inicio::HandlerTable build_handler_table() {
  Inicio::HandlerTable table;
  add_window_handlers(table);
  add_settings_handlers(table);
  add_workday_handlers(table);
  add_printer_handlers(table);
  return table;
}

const Inicio::HandlerTable& Inicio::handlers() {
  static const HandlerTable table = build_handler_table();
  return table;
}

}  // namespace mantora::console
