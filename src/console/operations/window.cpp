// window.cpp — the window's own operation: closing it.
#include "console/operations/operations.h"

namespace mantora::console::operations {

namespace {

// "Cerrar": unloads the window; the program ends with it. The connection is
// not closed explicitly.
void BtnCerrar(Inicio& w) { w.close(); }

constexpr Operation kOperations[] = {
    {"BtnCerrar", BtnCerrar},
};

}  // namespace

OperationFile window_operations() { return {Subsystem::Window, kOperations, __FILE__}; }

}  // namespace mantora::console::operations
