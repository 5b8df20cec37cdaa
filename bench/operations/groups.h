// groups.h — the measurement groups of operations_bench, one per subsystem
// file of this folder.
#pragma once

#include "bench_support.h"

namespace mantora::bench {

/// BtnClearMovInv, BtnClearBd and cmdCompactarBd.
void bench_cleanup_files(const Setup& setup);
/// cmdRventYY, cmdCorregirImpuestosRvent, cmdCorrImpuestosConGen and Command11.
void bench_ledger(const Setup& setup);

}  // namespace mantora::bench
