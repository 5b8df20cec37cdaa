// demo_summary.cpp — the rows a day rebuild writes into rvent for one day,
// computed from the same ledger lines the history writes into congen.
#include "posdb/demo_summary.h"

#include <cmath>
#include <cstdlib>

namespace mantora::posdb::demo {

// Each line is routed by its Concepto. any_ takes every line with zero amounts, only to know
// whether the day had lines and the latest hour, so the occupation row in write appears only on
// days with at least one line.
void DaySummary::add(const LedgerLine& l) {
  any_.add(0, 0, l.time);
  const std::string& c = l.concept_name;
  if (c == "Ventas") {
    // Keyed by (NombreProducto, CodigoAB), so the same name under two codes gives two Ventas rows;
    // total_ sums the same lines for the single Venta Diaria row.
    sales_[{l.name, l.product_code}].add(l.quantity, l.value, l.time);
    total_.add(l.quantity, l.value, l.time);
    // Each tax line counts as quantity 1, so the Impuestos rows report line counts; value is ImpVr
    // and the base is BImp parsed with atof, where text that is not a number adds 0.
    if (!l.tax.empty()) taxes_[l.tax].add(1, l.tax_value, l.time, std::atof(l.base.c_str()));
    // A product code missing from the catalog still counts in sales_ and total_ but in no area or
    // category breakdown.
    if (const Product* p = catalog_.product(l.product_code)) {
      area_sales_[p->area].add(l.quantity, l.value, l.time);
      category_sales_[p->category].add(l.quantity, l.value, l.time);
      area_taxes_[{p->area, l.tax}].add(1, l.tax_value, l.time, std::atof(l.base.c_str()));
    }
  } else if (c == "Descuentos en Ventas") {
    // Discounts are grouped by Especie, for example "Promocion", and also summed into discounts_
    // for the two daily discount rows.
    discount_kinds_[l.means].add(l.quantity, l.value, l.time);
    discounts_.add(l.quantity, l.value, l.time);
  } else if (c == "Caja Recibido") {
    // Payments are keyed by (NombreProducto, detalle); a cash payment adds its absolute value to
    // cash_, so a negative cash line still raises the cash total.
    payments_[{l.name, l.detail}].add(l.quantity, l.value, l.time);
    if (l.means == "Efectivo") cash_ += std::fabs(l.value);
  } else if (c == "Traslado Efectivo") {
    // The key is (detalle, name) here; write swaps it back, so the transfer row's Concepto is the
    // line's name.
    transfers_[{l.detail, l.name}].add(1, l.value, l.time);
    if (l.means == "Efectivo" && l.value > 0) cash_ += std::fabs(l.value);
  } else if (c == "Pago Proveedores") {
    if (l.means == "Efectivo" && l.value > 0) cash_ += std::fabs(l.value);
  }
  // The category tax breakdown has no concept condition: every line of a
  // known product with a numeric base counts.
  if (const Product* p = catalog_.product(l.product_code)) {
    // Unlike the atof above, the base must parse completely: "1250" counts, while "" or "12a"
    // leaves the line out of the category tax breakdown.
    char* end = nullptr;
    double base = std::strtod(l.base.c_str(), &end);
    if (!l.base.empty() && end && *end == '\0') category_taxes_[{p->category, l.tax}].add(1, l.tax_value, l.time, base);
  }
}

void DaySummary::add_purchase(const LedgerLine& l, const std::string& code) {
  // The purchase base excludes the tax: a 44000 line with ImpVr 7025 adds 36975. The account kept
  // for a key is that of its last line.
  purchases_[{l.name, code}].add(l.quantity, l.value, l.time, l.value - l.tax_value);
  purchase_accounts_[{l.name, code}] = l.account;
}

// Rows go out in a fixed order: products, daily total, discounts, payments, taxes, transfers,
// occupation, the area and category breakdowns, cash and finally purchases.
void DaySummary::write(TableWriter& rvent, double date, int diners) const {
  // Columns: Concepto, NombreProducto, Cantidad, Valor, Hora, Fecha, Item,
  // Costo, SubTotal, Codigo, Tercero, CodigoC, Categoria, Area, caja.
  const jet::Value none;
  // Every row carries this same Fecha; Hora comes from each group's latest line time.
  const jet::Value fecha = day(date);
  // Fills the fifteen rvent columns in the listed order; CodigoC and caja are always empty, and
  // category and area stay empty unless given.
  auto row = [&](std::string concept_name, std::string name, double quantity, double value, jet::Value hour, int item,
                 jet::Value cost, jet::Value subtotal, jet::Value code, jet::Value third, jet::Value category = {},
                 jet::Value area = {}) {
    rvent.insert({text(std::move(concept_name)), text(std::move(name)), number(quantity), number(value), hour, fecha,
                  whole(item), cost, subtotal, code, third, none, category, area, none});
  };
  const jet::Value zero = number(0), blank = text("");

  for (const auto& [key, s] : sales_) {
    const Product* p = catalog_.product(key.second);
    // Item 1, cost 0 and SubTotal equal to the value; Categoria and Area stay empty when the code
    // is not in the catalog.
    row("Ventas", key.first, s.quantity, s.value, day(s.last), 1, zero, number(s.value), text(key.second), blank,
        p ? text(p->category) : none, p ? text(p->area) : none);
  }
  // Days without sales get no Venta Diaria row.
  if (total_.lines)
    row("Venta Diaria", "Total Ventas", total_.quantity, total_.value, day(total_.last), 1, zero, number(total_.value),
        none, none);
  for (const auto& [kind, s] : discount_kinds_)
    row("Descuentos en Ventas", kind, s.quantity, s.value, day(s.last), 2, zero, number(s.value), blank, blank);
  // The same discount totals are written twice, under the concepts Descuentos en Ventas and
  // Descuentos en Ventas Diario.
  if (discounts_.lines) {
    row("Descuentos en Ventas", "Descuentos en Ventas", discounts_.quantity, discounts_.value, day(discounts_.last), 2,
        zero, number(discounts_.value), blank, blank);
    row("Descuentos en Ventas Diario", "Descuentos en Ventas", discounts_.quantity, discounts_.value,
        day(discounts_.last), 2, zero, number(discounts_.value), blank, blank);
  }
  for (const auto& [key, s] : payments_)
    row(key.first, key.second, s.quantity, s.value, day(s.last), 2, zero, zero, blank, blank);
  for (const auto& [tax, s] : taxes_)
    row("Impuestos Recibidos", tax, static_cast<double>(s.lines), s.value, day(s.last), 47, zero, number(s.base), blank,
        blank);
  for (const auto& [key, s] : transfers_)
    row(key.second, key.first, static_cast<double>(s.lines), s.value, day(s.last), 49, zero, zero, blank, blank);
  // The diner count goes into Cantidad with a zero value.
  if (any_.lines) row("Ocupacion", "Comensales Hoy", diners, 0, day(any_.last), 2, zero, zero, blank, blank);

  // The breakdowns by preparation area and category.
  for (const auto& [area, s] : area_sales_)
    row("Ventas por Area de Preparacion", area, s.quantity, s.value, none, 202, none, none, none, none);
  for (const auto& [category, s] : category_sales_)
    row("Ventas por Categoria", category, s.quantity, s.value, none, 203, none, none, none, none);
  for (const auto& [key, s] : area_taxes_)
    row("Impuestos por Area " + key.second, key.first, static_cast<double>(s.lines), s.value, none, 67, none,
        number(s.base), none, none);
  for (const auto& [key, s] : category_taxes_)
    row("Impuesto por Categoria " + key.second, key.first, static_cast<double>(s.lines), s.value, none, 68, none,
        number(s.base), none, none);

  // Written on every day, with 0 when no cash line was added.
  row("Efectivo", "Ingresos Efectivo", 1, cash_, none, 200, none, none, none, none);

  // Purchases and expenses, as the point-of-sale program records them.
  for (const auto& [key, s] : purchases_)
    rvent.insert({text("Compras y Gastos"), text(key.first), number(s.quantity), number(s.value), day(s.last), fecha,
                  whole(3), zero, number(s.base), text(key.second), blank, text(purchase_accounts_.at(key)), none, none,
                  none});
}

}  // namespace mantora::posdb::demo
