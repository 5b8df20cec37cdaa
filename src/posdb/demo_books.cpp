// demo_books.cpp — the books of the history: payables, attendance, the
// journal of the latest days and the monthly summary.
#include <cmath>
#include <cstdlib>

#include "jet/dates.h"
#include "posdb/demo_history.h"

namespace mantora::posdb::demo {

void History::payables(Rng& rng, double date) {
  // Writes one payable: employee code, name, means of payment, concept, value, the day passed in
  // and the third party's id as text.
  auto row = [&](int64_t employee, const std::string& name, const std::string& means, const std::string& concept_name,
                 double value, const std::string& third) {
    cxpg_->insert(
        {whole(employee), text(name), text(means), text(concept_name), number(value), day(date), text(third)});
  };
  // Each credit sale gathered for the day becomes one payable with employee 0 and the customer's
  // id. Clearing the list keeps the next day from repeating them.
  for (const auto& [who, value] : credit_sales_)
    row(0, who->name, "CREDITO", "Credito Cliente", value, std::to_string(who->id));
  credit_sales_.clear();
  static const std::vector<std::string> kBanks = {"Bancolombia", "Davivienda"};
  // On a 25 percent draw, a supplier payment is written, rounded to thousands, from 100000 to
  // 1500000. Further draws pick employee 5 or 7 (70 percent for 5) and cash or one of the two
  // banks (60 percent for cash).
  if (rng.percent(25)) {
    const Person& s = ctx_.catalog.suppliers[rng.below(8)];
    row(rng.percent(70) ? 5 : 7, s.name, rng.percent(60) ? "Efectivo" : rng.pick(kBanks), "Pago Proveedores",
        round_to(static_cast<double>(rng.between(100000, 1500000)), 1000), std::to_string(s.id));
  }
  if (rng.percent(4)) {
    const Person& s = ctx_.catalog.suppliers[rng.below(8)];
    // This line is written with a negative value: 10000 to 80000, rounded to thousands, then
    // negated.
    row(5, s.name, "Efectivo", "Pago Proveedores", -round_to(static_cast<double>(rng.between(10000, 80000)), 1000),
        std::to_string(s.id));
  }
  if (rng.percent(4)) {
    const Person& s = ctx_.catalog.suppliers[rng.below(8)];
    // debit picks the means ND with a positive value, or NC with the same amount negated.
    bool debit = rng.percent(50);
    row(0, s.name, debit ? "ND" : "NC", "Pago Proveedores",
        (debit ? 1 : -1) * round_to(static_cast<double>(rng.between(5000, 60000)), 1000), std::to_string(s.id));
  }
}

void History::attendance(Rng& rng, double date) {
  for (const Person& p : ctx_.catalog.employees) {
    if (rng.percent(15)) continue;  // a day off
    // Times are fractions of a day, so seconds are divided by 86400. Arrival is 9:30 plus up to 90
    // minutes: a draw of 2700 seconds gives 10:15. Departure is 21:00 plus up to 150 minutes.
    double in = clock(9, 30) + static_cast<double>(rng.below(90 * 60)) / 86400;
    double out = clock(21, 0) + static_cast<double>(rng.below(150 * 60)) / 86400;
    program_->insert({whole(p.id), text(p.name), day(date), day(in), day(out)});
  }
}

// Journal lines of a day, grouped the way the accountant reads them.
void History::journal(double date) {
  std::string voucher = "Aut" + jet::date_text(date);
  // (account, name) -> (debit, credit)
  std::map<std::pair<std::string, std::string>, std::pair<double, double>> entries;
  // Only the four concept groups below add entries; ledger lines of any other concept are ignored.
  for (const LedgerLine& l : lines_) {
    const std::string& c = l.concept_name;
    if (c == "Ventas") {
      // The base is read with atof, so a non-numeric base adds 0. Tax is credited to an entry
      // named after the line's tax.
      entries[{"414015001", "Ventas"}].second += std::atof(l.base.c_str());
      if (l.tax_value != 0) entries[{"240801001", l.tax}].second += l.tax_value;
    } else if (c == "Descuentos en Ventas") {
      entries[{"417501001", "Descuentos en Ventas"}].first += std::fabs(l.value);
    } else if (c == "Caja Recibido") {
      if (l.name == "Valor recibido propinas") entries[{"237095001", l.name}].second += std::fabs(l.value);
      if (l.name == "Valor recibido domicilio") entries[{"423510001", l.name}].second += std::fabs(l.value);
      // Credito and Efectivo each have their own account; any other means falls to the third one.
      std::string account = l.means == "Credito" ? "220501001" : l.means == "Efectivo" ? "110505001" : "111005001";
      entries[{account, l.means}].first += std::fabs(l.value);
    } else if (c == "Compras y Gastos" || c == "Traslado Efectivo") {
      // The value net of tax is debited to the line's own account and the tax is debited
      // separately. The full value is credited to cash or the other account, so the line balances
      // whenever value ≥ tax ≥ 0.
      entries[{l.account, l.name}].first += std::fabs(l.value - l.tax_value);
      if (l.tax_value != 0) entries[{"240811001", l.tax}].first += l.tax_value;
      entries[{l.means == "Efectivo" ? "110505001" : "111005001", c}].second += std::fabs(l.value);
    }
  }
  double result = 0;
  // The map is ordered by account, then name, so the journal lines come out in account order, one
  // per (account, name) pair.
  for (const auto& [key, amounts] : entries) {
    konta_->insert({text(voucher), text("Diario"), day(date), text(key.first), text(key.second), text(""),
                    number(amounts.first), number(amounts.second), text("Contabilidad automatica"), text("1")});
    char klass = key.first[0];
    // Accounts whose code starts with 4, 5 or 6 add credit minus debit to the result. For example,
    // sales credits of 500000 and a discount debit of 20000 give 480000, which the closing line
    // below credits.
    if (klass >= '4' && klass <= '6') result += amounts.second - amounts.first;
  }
  konta_->insert({text(voucher), text("Diario"), day(date), text("360501001"), text("UTILIDAD DEL EJERCICIO"),
                  text("0"), number(0), number(result), text("UTILIDAD DEL EJERCICIO"), text("1")});
}

void History::write_months() {
  for (const auto& [start, m] : months_) {
    // Each month writes one Ventas row per key, with its quantity and value, the value repeated as
    // sub-total and the month's start as date. A Venta Mensual row with the month's totals
    // follows.
    for (const auto& [key, v] : m.sales)
      rvmes_->insert({text("Ventas"), text(key.first), number(v.first), number(v.second), day(start), whole(1),
                      number(0), number(v.second), text(key.second), text("414015001")});
    rvmes_->insert({text("Venta Mensual"), text("Total Ventas"), number(m.quantity), number(m.value), day(start),
                    whole(1), number(0), number(m.value), text(""), text("414015001")});
  }
}

}  // namespace mantora::posdb::demo
