// seed_lists.h — SeedLists: the two one-shot loaders of fixed data: the
// standard list of expense and cash items (table inventar) and the ledger's
// return lines ("Codigos Kaveron": one line of concept "Devolucion" per goods
// return, copied from a line of the same product and invoice and scaled to
// the returned quantity).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/dao_general.h"
#include "ui/ui.h"

namespace mantora::schema {

/// One item of the expense list.
struct ExpenseItem {
  int codigo;
  int control;
  const char* nombre;
  const char* tipo;   // "GASTOS", or "FIJO" for the two cash items
  const char* fecha;  // yyyy/mm/dd
};

class SeedLists {
 public:
  SeedLists(data::DAO_General& dao, ui::Ui& ui) : dao_(dao), ui_(ui) {}

  /// The 37 items, in the order they are inserted.
  static const std::vector<ExpenseItem>& expense_items();
  /// The insert of one item; its date is a quoted yyyy/mm/dd text, so the
  /// date column gets that day (not the quotient of 25/07/16 or 01/01/01).
  static std::string insert_statement(const ExpenseItem& item);
  /// The invoice number of a return's text (the detail from its 22nd
  /// character: a blank and the number): a whole number, or nothing for an
  /// empty, null or non-whole text or one outside 32 bits.
  static std::optional<int32_t> invoice_number(const data::Variant& text);
  /// The insert of one return line for the returned quantity `cantidad`
  /// (written as SQL number text: '.' as the decimal mark, a Single with its
  /// own digits) and the return's waiter `mesero` (quote-doubled); its
  /// parameters are the product's name and the invoice number.
  static std::string return_line_statement(const data::Variant& cantidad, const std::string& mesero);

  /// Replaces every row of inventar by the expense list.
  void CargarListaEgresos();
  /// Writes one "Devolucion" line per goods return whose invoice number is a
  /// whole number other than 0; returns the lines written.
  int CodigosKaveron();

 private:
  data::DAO_General& dao_;
  ui::Ui& ui_;
};

}  // namespace mantora::schema
