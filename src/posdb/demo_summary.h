// demo_summary.h — the daily sales summary of a history day, computed from
// the ledger lines as the day rebuild computes it with its grouped INSERTs.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "posdb/demo_internal.h"

namespace mantora::posdb::demo {

// One ledger line, with what the summary and the journal read of it.
struct LedgerLine {
  std::string concept_name;  // Concepto
  std::string name;          // NombreProducto
  std::string table;         // IdMesa
  std::string waiter;        // Mesero
  std::string means;         // Especie
  std::string state;         // Estado
  std::string detail;        // detalle
  std::string product_code;  // CodigoAB
  std::string item_code;     // idproducto
  std::string tax;           // Impx
  std::string base;          // BImp, a number as text
  std::string third_party;   // Tercero
  std::string user;          // Usuario
  std::string account;       // CodigoC
  std::string unit = "Unidad";
  int64_t invoice = 0;  // IdFactura
  double quantity = 1;
  double value = 0;
  double tax_value = 0;    // ImpVr
  double time = 0;         // Hora
  bool list_price = true;  // sold at the first price list
};

class DaySummary {
 public:
  explicit DaySummary(const Catalog& catalog) : catalog_(catalog) {}
  void add(const LedgerLine& line);
  /// A purchase or expense line as the point-of-sale program summarises it.
  void add_purchase(const LedgerLine& line, const std::string& code);
  /// Writes the rows of `date` into rvent. `diners` is the count of the
  /// occupation row.
  void write(TableWriter& rvent, double date, int diners) const;
  /// Sales per product, for the monthly summary.
  const auto& sales() const { return sales_; }

 private:
  struct Sum {
    double quantity = 0, value = 0, base = 0, last = 0;
    int64_t lines = 0;
    void add(double q, double v, double t, double b = 0) {
      quantity += q;
      value += v;
      base += b;
      last = lines == 0 || t > last ? t : last;
      ++lines;
    }
  };
  using Pair = std::pair<std::string, std::string>;

  const Catalog& catalog_;
  std::map<Pair, Sum> sales_;  // (product, code)
  Sum total_;
  std::map<std::string, Sum> discount_kinds_;
  Sum discounts_;
  std::map<Pair, Sum> payments_;      // (means, detail)
  std::map<std::string, Sum> taxes_;  // tax name: value = tax, base = taxable base
  std::map<Pair, Sum> transfers_;     // (detail, name)
  std::map<std::string, Sum> area_sales_, category_sales_;
  std::map<Pair, Sum> area_taxes_, category_taxes_;  // (area or category, tax)
  std::map<Pair, Sum> purchases_;                    // (item name, code)
  std::map<Pair, std::string> purchase_accounts_;
  Sum any_;  // every line of the day
  double cash_ = 0;
};

}  // namespace mantora::posdb::demo
