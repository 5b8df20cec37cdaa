// groups.h — the measurement groups of operations_bench, one per subsystem
// file of this folder.
#pragma once

#include "bench_support.h"

namespace mantora::bench {

/// BtnClearMovInv, BtnClearBd and cmdCompactarBd.
void bench_cleanup_files(const Setup& setup);
/// cmdContabilidad.
void bench_accounting(const Setup& setup);
/// cmdServidorCongen: one year of the ledger queued for the server.
void bench_sync(const Setup& setup);

/// Command32 (the sale movements rebuilt day by day) and cmdPonerCostosMovInv.
void bench_inventory(const Setup& setup);
/// cmdRventYY, cmdCorregirImpuestosRvent, cmdCorrImpuestosConGen and Command11.
void bench_ledger(const Setup& setup);

}  // namespace mantora::bench
