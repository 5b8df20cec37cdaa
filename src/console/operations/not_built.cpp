// not_built.cpp — the clickable controls whose operations are not built
// yet, by subsystem. Each has no handler, so the window shows it disabled
// and `mantora run` says it is not available. A control leaves this list
// when its operation is registered in the file of its subsystem.
#include "console/operations/operations.h"

namespace mantora::console::operations {

namespace {

constexpr const char* kNotBuilt[] = {
    // sync
    "BtnAdSucursal",
    "cmdCargarListaSucAgen",
    "Command8",
    "Command5",
    "Command7",
    "cmdComRvent",
    "cmdComunicacionCxPg",
    "cmdComunicacionMovInv",
    "cmdServidorCongen",
    "Command9",
    "Command10",
    "Command13",
    "cmdComAsistencia",
    "Command24",
    "Command25",
    "Command27",
    "Command28",
    "Command29",
    "Command31",
    "Command33",
    "Command34",
};

}  // namespace

std::span<const char* const> not_built() { return kNotBuilt; }

}  // namespace mantora::console::operations
