// accounting.cpp — the accounting buttons: the journal generated day by day
// from the ledger ("Generar contabilidad"), one customer's fix of its bank
// lines ("Contabilidad Kaveron") and the copy of the ledger's accounting codes
// into the summaries ("Codigo Contable en Rvent").
//
// The journal is a long operation through Inicio::run_steps: one step codes
// the cash transfers, then one step per day from 1 December 2019 up to today
// replaces that day's automatic lines, so a cancelled or interrupted run
// leaves every day either regenerated whole or as it was. Lines the
// generation does not write (manual vouchers, other voucher types, days
// outside the range) are never deleted.
#include <algorithm>
#include <string>
#include <vector>

#include "accounting/dao_konta.h"
#include "console/operations/operations.h"
#include "jet/dates.h"
#include "ledger/dao_rvent.h"
#include "settings/dao_xx0100.h"

namespace mantora::console::operations {

namespace {

using ui::Icon;

// "Generar contabilidad": no question first. The regime is read before anything is written, so a failed read
// changes nothing. The statement failures of the whole run are shown together at the end, each day whose lines
// are incomplete named in the closing message instead of the success message. A database without the journal
// table gets one message and nothing runs.
void cmdContabilidad(Inicio& w) {
  // Without the journal table every statement of every day would fail: say it once instead.
  if (!w.dao().database().table("konta"))
    return w.ui().message("La base de datos no tiene la tabla konta: no se generó la contabilidad", "", Icon::Warning);
  const bool impuesto_ventas = w.group<settings::DAO_XX0100>().getRegimen() == "Comun";
  auto& konta = w.group<accounting::DAO_Konta>();
  const double first = accounting::DAO_Konta::primerDia();
  const double today = w.today();
  const int days = today < first ? 0 : static_cast<int>(today - first) + 1;
  const int failures_before = w.dao().failures_reported();
  data::DAO_General::FailureReport report(w.dao());
  std::vector<std::string> incomplete;
  const bool completed = w.run_steps(
      "cmdContabilidad", "", days + 1,
      [&](int i) {
        return i == 0 ? std::string("Procesando...") : "Registrando Contabilidad " + jet::date_text(first + i - 1);
      },
      [&](int i) {
        if (i == 0) {
          konta.codificarTraslados();
          return;
        }
        const int failures = w.dao().failures_reported();
        konta.registrarDia(first + i - 1, impuesto_ventas);
        if (w.dao().failures_reported() != failures) incomplete.push_back(jet::date_text(first + i - 1));
      });
  report.finish();
  if (!completed) return;
  if (w.dao().failures_reported() == failures_before) {
    w.ui().message("Proceso terminado", "", Icon::None);
    return;
  }
  // The first incomplete days by name, the rest counted.
  constexpr size_t kNamed = 10;
  std::string list;
  for (size_t i = 0; i < std::min(incomplete.size(), kNamed); ++i) list += (i ? ", " : "") + incomplete[i];
  if (incomplete.size() > kNamed) list += " y " + std::to_string(incomplete.size() - kNamed) + " más";
  w.ui().message("Contabilidad incompleta (ver los errores)" + (list.empty() ? "" : ": días " + list), "",
                 Icon::Warning);
}

// "Contabilidad Kaveron": one fix statement, no question and no message.
void Command14(Inicio& w) { w.group<accounting::DAO_Konta>().corregirTerceroBanco(); }

// "Codigo Contable en Rvent": no question first; one step, so an interrupted copy leaves no working table behind.
void cmdCodContableRvent(Inicio& w) {
  const int failures = w.dao().failures_reported();
  auto& rvent = w.group<ledger::DAO_Rvent>();
  bool copied = false;
  if (!w.run_steps(
          "cmdCodContableRvent", "", 1, [](int) { return std::string("Procesando..."); },
          [&](int) { copied = rvent.reUbicarCodigosContables(); }))
    return;
  if (!copied) {
    w.ui().message(
        "Existe una tabla AUX que no es la tabla de trabajo de esta operación: revísela y elimínela antes de volver a "
        "intentarlo. No se cambió nada",
        "", Icon::Warning);
    return;
  }
  if (w.dao().failures_reported() == failures) w.ui().message("Proceso finalizado", "", Icon::Information);
}

constexpr Operation kOperations[] = {
    {"cmdContabilidad", cmdContabilidad},
    {"Command14", Command14},
    {"cmdCodContableRvent", cmdCodContableRvent},
};

}  // namespace

OperationFile accounting_operations() { return {Subsystem::Accounting, kOperations, __FILE__}; }

}  // namespace mantora::console::operations
