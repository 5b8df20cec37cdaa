// not_built.cpp — the clickable controls whose operations are not built
// yet, by subsystem. Each has no handler, so the window shows it disabled
// and `mantora run` says it is not available. A control leaves this list
// when its operation is registered in the file of its subsystem.
#include "console/operations/operations.h"

namespace mantora::console::operations {

namespace {

constexpr const char* kNotBuilt[] = {
    // accounting
    "cmdCodContableRvent",
    "cmdContabilidad",
    "Command14",
};

}  // namespace

std::span<const char* const> not_built() { return kNotBuilt; }

}  // namespace mantora::console::operations
