// dao_konta.h — DAO_Konta: the accounting journal (KONTA), generated day by
// day from the ledger, the sales summary and the supplier payments.
//
// This class is the whole home of the table group: every operation on its
// table is added here.
#pragma once

#include <string>

#include "data/dao_general.h"
#include "ui/ui.h"

namespace mantora::accounting {

class DAO_Konta {
 public:
  DAO_Konta(data::DAO_General& dao, ui::Ui&) : dao_(dao) {}

  /// The first day the journal is generated for (1 December 2019, an Access day count).
  static double primerDia();

  /// Gives every cash transfer of the ledger the account 132505001. A failing statement is reported by
  /// DAO_General::comando.
  void codificarTraslados();

  /// Regenerates the journal of day `dia` (an Access day count, midnight): deletes the automatic lines dated that
  /// day (voucher type 'Diario', voucher number beginning with 'Aut'), then writes the day's entries — sales,
  /// discounts, tips, delivery, payments received, sales tax when `impuestoVentas`, purchases and expenses with
  /// what paid them and their tax, cost of sales, supplier payments — and last the day's result over the lines of
  /// classes 4 to 6. Every other line of the journal is left alone. Each statement that fails is reported by
  /// DAO_General::comando and the others still run (a day with an empty account code has no result line). The
  /// caller makes the day one step.
  void registrarDia(double dia, bool impuestoVentas);

  /// Gives every debit line on the bank account 1110050300 the third party 800123456-1 (one customer's fix).
  void corregirTerceroBanco();

 private:
  data::DAO_General& dao_;
};

}  // namespace mantora::accounting
