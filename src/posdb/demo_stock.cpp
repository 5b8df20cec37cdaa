// demo_stock.cpp — what the days do to the stock: the items the sales use
// (recipes exploded as the console explodes them), purchases when an item runs
// low, the movements of each day and the weekly counts.
#include <algorithm>
#include <cmath>

#include "jet/dates.h"
#include "posdb/demo_history.h"

namespace mantora::posdb::demo {

// What the day's sales and side dishes took from the stocked items.
void History::consume(Rng& rng) {
  used_.clear();
  for (const LedgerLine& l : lines_) {
    if (l.concept_name != "Ventas") continue;
    const Item* item = ctx_.catalog.item(l.product_code);
    if (!item) continue;
    if (item->group != 0) used_[item->code] += l.quantity;  // sold as bought
    else explode(item->code, l.quantity, used_);
  }
  sides_.clear();
  for (int i = static_cast<int>(rng.between(1, 2)); i > 0; --i) {
    const Item* side = ctx_.catalog.item(rng.percent(50) ? "10006" : "10007");
    double quantity = 0.25 * static_cast<double>(rng.between(1, 8));
    used_[side->code] += quantity;
    // The program stored side dishes with either sign.
    sides_.push_back({side, rng.percent(70) ? quantity : -quantity});
  }
  for (const std::string& code : stocked_) {
    double today = used_.count(code) ? used_[code] : 0;
    double& average = average_use_[code];
    average = first_day_ ? today : 0.8 * average + 0.2 * today;
    balance_[code] -= today;
  }
  first_day_ = false;
}

// Stock bought back when it runs low: enough for about five days.
void History::purchases(Rng& rng) {
  for (const std::string& code : stocked_) {
    Item* item = ctx_.catalog.item(code);
    double average = average_use_[code];
    double& balance = balance_[code];
    if (average <= 0 || balance >= 2 * average) continue;
    double want = 5 * average - balance;
    double step = item->measure == "Mililitro" ? item->size : 1;  // bottles are bought whole
    double quantity = std::ceil(want / step) * step;
    double value = round_to(quantity * item->cost * (0.95 + 0.13 * static_cast<double>(rng.below(100)) / 100), 100);
    bool taxed = item->category == "Bebidas" || item->category == "Licores" || item->category == "Granos";
    const Person& supplier = supplier_of(item->supplier);
    LedgerLine l;
    l.concept_name = "Compras y Gastos";
    l.name = item->name;
    l.item_code = item->code;
    l.quantity = quantity;
    l.value = value;
    l.time = clock(8, 0) + static_cast<double>(rng.below(4 * 3600)) / 86400;
    l.tax = taxed ? "IVA 19%" : "";
    l.tax_value = taxed ? std::round(value * 19 / 119) : 0;
    l.base = amount_text(value - l.tax_value);
    l.third_party = std::to_string(supplier.id);
    l.user = "ANDREA";
    l.account = purchase_account_;
    l.unit = item->measure;
    bool credit = rng.percent(30);
    l.means = credit ? "Credito" : "Efectivo";
    l.detail = credit ? "CREDITO " + supplier.name : "Factura " + std::to_string(rng.between(1000, 99999));
    l.state = "Cancelado";
    add(l);
    bought_.push_back({item, quantity, value / quantity, supplier.id, l.time});
    balance += quantity;
  }
}

void History::movement(const std::string& code, const std::string& name, const std::string& concept_name, int item,
                       double time, double date, double quantity, const std::string& detail, const std::string& user,
                       double cost, const std::string& unit, const std::string& third, const std::string& document) {
  movinv_->insert({text(code), text(name), text(concept_name), whole(item), day(time), day(date), number(quantity),
                   text(detail), text(user), text(""), number(cost), text(unit), text(""), flag(true), text(third),
                   text("0"), text(document)});
}

// The consumption of one unit of `code`: its fixed ingredients, prepared
// items replaced by their own recipe, as the recipe explosion does.
void History::explode(const std::string& code, double factor, std::map<std::string, double>& out, int depth) const {
  for (const RecipeLine& r : ctx_.catalog.recipes) {
    if (r.product_code != code || r.type != "FIJO" || r.item_code == code) continue;
    const Item* i = ctx_.catalog.item(r.item_code);
    if (!i) continue;
    bool has_recipe = false;
    for (const RecipeLine& s : ctx_.catalog.recipes) has_recipe = has_recipe || s.product_code == i->code;
    if (i->group == 0 && has_recipe && depth < 3) explode(i->code, factor * r.quantity / i->size, out, depth + 1);
    else out[i->code] += factor * r.quantity;
  }
}

void History::movements(Rng& rng, double date, const DaySummary& summary, int index) {
  std::string when = jet::date_text_ymd(date);
  for (const Bought& b : bought_)
    movement(b.item->code, b.item->name, "Compra", 1, b.time, date, b.quantity,
             "Compra " + supplier_of(std::to_string(b.supplier)).name, "ANDREA", b.unit_cost, b.item->measure,
             std::to_string(b.supplier), std::to_string(rng.between(1000, 99999)));
  bought_.clear();

  for (const auto& [key, s] : summary.sales()) {
    const Item* sold = ctx_.catalog.item(key.second);
    if (!sold) continue;
    movement(sold->code, key.first, "Producto Vendido", 3, clock(23, 30), date, s.quantity, "Producto Vendido " + when,
             "Sistema Brivel", 0, sold->measure, "", "0");
    if (sold->group != 0 && sold->category != "Producto Terminado") continue;
    std::map<std::string, double> used;
    explode(sold->code, s.quantity, used);
    for (const auto& [code, quantity] : used) {
      const Item* i = ctx_.catalog.item(code);
      movement(code, i->name, "Producto Preparado para la Venta", 4, clock(23, 30), date, quantity,
               "Insumo de " + key.first + " " + when, "Sistema Brivel", 0, i->measure, "", "0");
    }
  }

  for (const auto& [side, quantity] : sides_)
    movement(side->code, side->name, "Consumo Acompañamiento", 6, clock(20, 0), date, quantity, "Acompañamiento",
             "CARLOS", 0, side->measure, "", "0");

  // A stock count every week, on the last day of it: what is left, less
  // a little waste.
  if (index % 7 == 6) {
    for (const std::string& code : stocked_) {
      Item* i = ctx_.catalog.item(code);
      double& balance = balance_[code];
      double waste = static_cast<double>(rng.below(30)) / 1000;
      double scale = i->measure == "Unidad" ? 1 : 100;  // units are counted whole
      double counted = std::max(0.0, std::floor(balance * (1 - waste) * scale) / scale);
      movement(code, i->name, "Inventario Fisico", 5, clock(23, 45), date, counted, "Conteo semanal", "ANDREA", i->cost,
               i->measure, "", "0");
      i->counted_on = date;
      i->counted = counted;
      balance = counted;
    }
  }
}

// The stock levels of each item follow what it is used a day.
void History::set_stock_levels() {
  for (const std::string& code : stocked_) {
    Item* i = ctx_.catalog.item(code);
    double average = average_use_[code];
    if (average <= 0) continue;
    double step = i->measure == "Mililitro" ? i->size : 1;
    i->stock_min = std::ceil(2 * average / step) * step;
    i->stock_max = std::ceil(6 * average / step) * step;
  }
}

}  // namespace mantora::posdb::demo
