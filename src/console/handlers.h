// handlers.h — where the handlers of each group of operations are added to
// the handler table. Each group's file defines one add_..._handlers
// function; install_handlers() calls them all, once.
#pragma once

#include "console/inicio.h"

namespace mantora::console {

void add_window_handlers(Inicio::HandlerTable& table);    // BtnCerrar, the window itself
void add_settings_handlers(Inicio::HandlerTable& table);  // settings, modules, configuration reset
void add_workday_handlers(Inicio::HandlerTable& table);   // working day, support user
void add_printer_handlers(Inicio::HandlerTable& table);   // printer test

/// The complete table (built on first use).
Inicio::HandlerTable build_handler_table();

}  // namespace mantora::console
