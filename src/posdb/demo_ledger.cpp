// demo_ledger.cpp — the history: every past working day's ledger (congen),
// its summary (rvent), inventory movements, payables, attendance, and the
// monthly summary and journal lines of the latest days.
#include <algorithm>
#include <cmath>

#include "engine/jet/dates.h"
#include "posdb/demo_internal.h"
#include "posdb/demo_summary.h"

namespace mantora::posdb::demo {

namespace {

double round_to(double value, double step) { return std::round(value / step) * step; }

// The taxable base of a sale and its tax: the 8% tax is included in the price.
void set_tax(LedgerLine& l) {
  if (l.tax == "IVA 8%") {
    double base = std::round(l.value * 100 / 108);
    l.base = amount_text(base);
    l.tax_value = l.value - base;
  } else {
    l.base = amount_text(l.value);
    l.tax_value = 0;
  }
}

std::string date_text(double date) { return jet::date_text_ymd(date); }

class History {
 public:
  explicit History(Context& ctx)
      : ctx_(ctx),
        menu_(ctx.catalog.weighted_menu()),
        congen_(ctx.writer("congen", {"IdMesa", "NombreProducto", "Cantidad", "Valor", "Fecha", "Hora", "Mesero",
                                      "Especie", "Estado", "IdFactura", "Concepto", "ok", "idproducto", "detalle",
                                      "CodigoAB", "Impx", "BImp", "ImpVr", "Tercero", "Usuario", "CodigoC",
                                      "CantidadRegistro", "MedidaRegistro", "rangoNumeracionFE",
                                      "consecutivoDocumentoFE", "consecutivoNotaCreditoFE", "numeracion", "Documento",
                                      "Referido", "listaPrecio", "caja"})),
        rvent_(ctx.writer("rvent", {"Concepto", "NombreProducto", "Cantidad", "Valor", "Hora", "Fecha", "Item", "Costo",
                                    "SubTotal", "Codigo", "Tercero", "CodigoC", "Categoria", "Area", "caja"})),
        movinv_(ctx.writer("movinv", {"Codigo", "Nombre", "Concepto", "Item", "Hora", "Fecha", "Cantidad", "Detalle",
                                      "Usuario", "Control", "Costo", "Unidad", "Antecedente", "Confirmado",
                                      "idtercero", "SyA", "NumeroRR"})),
        cxpg_(ctx.writer("cxpg", {"IdEmpleado", "NombreProducto", "idproducto", "Concepto", "Valor", "Fecha",
                                  "Tercero"})),
        konta_(ctx.writer("konta", {"NumeroComp", "TipoComp", "Fecha", "Codigo", "Nombre", "Tercero", "Debito",
                                    "Credito", "Concepto", "Or"})),
        program_(ctx.writer("program", {"IdTercero", "Nombre", "Fecha", "HoraEntrada", "HoraSalida"})),
        rvmes_(ctx.writer("rvMes", {"Concepto", "NombreProducto", "Cantidad", "Valor", "Fecha", "Item", "Costo",
                                    "SubTotal", "Codigo", "CodigoC"})) {
    for (const Item& i : ctx.catalog.items)
      if (i.group != 0) stocked_.push_back(i.code);
    purchase_account_ = ctx.shape == Shape::Old ? "620501001" : "143010001";
  }

  void run() {
    for (int d = 0; d < ctx_.options.days; ++d) {
      double date = ctx_.first_day + d;
      Rng rng = ctx_.rng.fork(static_cast<uint64_t>(date));
      one_day(date, rng, d);
    }
    write_months();
    set_stock_levels();
  }

 private:
  struct Month {
    std::map<std::pair<std::string, std::string>, std::pair<double, double>> sales;  // (name, code) -> (qty, value)
    double quantity = 0, value = 0;
  };

  void one_day(double date, Rng& rng, int index) {
    DaySummary summary(ctx_.catalog);
    lines_.clear();
    last_day_ = index == ctx_.options.days - 1;
    if (last_day_) ctx_.recent_sales.clear();

    // More customers at the weekend (Access day 0 is a Saturday).
    static const double kWeekday[7] = {1.3, 1.2, 0.7, 0.8, 0.9, 1.0, 1.2};
    double factor = kWeekday[static_cast<int64_t>(date) % 7] * (0.9 + 0.2 * static_cast<double>(rng.below(1000)) / 1000);
    int invoices = std::max(1, static_cast<int>(std::lround(ctx_.options.invoices_per_day * factor)));
    std::vector<double> times;
    for (int i = 0; i < invoices; ++i) times.push_back(clock(11, 30) + static_cast<double>(rng.below(11 * 3600)) / 86400);
    std::sort(times.begin(), times.end());
    for (double t : times) invoice(rng, t);

    consume(rng);
    purchases(rng);
    expenses(rng, date);
    transfers(rng);
    if (rng.percent(10) || index % 9 == 4) goods_return(rng);

    for (LedgerLine& l : lines_) {
      write_congen(l, date);
      if (l.concept_name == "Compras y Gastos") summary.add_purchase(l, l.item_code);
      summary.add(l);
    }
    summary.write(*rvent_, date, static_cast<int>(rng.between(1, 7)));
    movements(rng, date, summary, index);
    payables(rng, date);
    attendance(rng, date);
    if (index >= ctx_.options.days - 5) journal(date);

    Month& m = months_[month_start(date)];
    for (const auto& [key, s] : summary.sales()) {
      auto& v = m.sales[key];
      v.first += s.quantity;
      v.second += s.value;
      m.quantity += s.quantity;
      m.value += s.value;
    }
  }

  static double month_start(double date) {
    jet::DateParts p = jet::date_parts(date);
    return jet::date_serial(p.year, p.month, 1);
  }

  // ---- sales ------------------------------------------------------------------

  void invoice(Rng& rng, double time) {
    const Catalog& cat = ctx_.catalog;
    int64_t number = ctx_.next_invoice++;
    bool delivery = rng.percent(5);
    std::string table = delivery ? "Domicilio" : cat.tables[rng.below(cat.tables.size())].first;
    static const std::vector<std::string> kWaiters = {"LUISA", "JORGE", "DIANA"};
    std::string waiter = rng.pick(kWaiters);
    std::string cashier = rng.percent(80) ? "CARLOS" : "ANDREA";
    std::string customer = "1";
    if (rng.percent(20)) customer = std::to_string(cat.customers[1 + rng.below(cat.customers.size() - 1)].id);

    // The sale lines: a few different products, mostly one of each.
    int count = static_cast<int>(rng.between(1, 6));
    std::vector<const Product*> chosen;
    double gross = 0;
    for (int i = 0; i < count; ++i) {
      const Product* p = rng.pick(menu_);
      if (std::find(chosen.begin(), chosen.end(), p) != chosen.end()) continue;
      chosen.push_back(p);
      LedgerLine l = base_line(table, waiter, cashier, customer, number, time);
      l.concept_name = "Ventas";
      l.name = p->name;
      l.product_code = p->code;
      l.item_code = p->code;
      l.tax = p->tax;
      l.state = "Cancelado";
      l.quantity = rng.percent(75) ? 1 : static_cast<double>(rng.between(2, 3));
      l.list_price = !rng.percent(10);
      double unit = l.list_price ? p->price : round_to(p->price * 0.9, 100);
      l.value = unit * l.quantity;
      set_tax(l);
      gross += l.value;
      add(l);
      if (last_day_) {
        ctx_.recent_sales.push_back({table, p->code, p->name, waiter, p->area, p->tax, l.state, l.quantity, l.value,
                                     std::atof(l.base.c_str()), l.tax_value, time, number, customer});
      }
    }

    double discount = 0;
    if (rng.percent(8)) {
      static const std::vector<std::string> kKinds = {"Promocion", "Cliente Frecuente", "Empleado"};
      discount = std::max(100.0, round_to(gross * 0.1, 100));
      LedgerLine l = base_line(table, waiter, cashier, customer, number, time);
      l.concept_name = "Descuentos en Ventas";
      l.name = "Descuentos en Ventas";
      l.means = rng.pick(kKinds);
      l.value = -discount;
      l.detail = "Descuento " + l.means;
      add(l);
    }
    double net = gross - discount;

    // Payments: cash, a card, both, or on credit to a known customer.
    double paid_at = time + 1.0 / 1440 * static_cast<double>(rng.between(20, 75));
    if (paid_at >= 1) paid_at = time;
    auto pay = [&](const std::string& name, const std::string& means, const std::string& detail, double value) {
      LedgerLine l = base_line(table, waiter, cashier, customer, number, paid_at);
      l.concept_name = "Caja Recibido";
      l.name = name;
      l.means = means;
      l.detail = detail;
      l.value = value;
      l.state = "Cancelado";
      add(l);
    };
    int how = static_cast<int>(rng.below(100));
    std::string main_means = "Efectivo";
    if (how < 55) {
      pay("Efectivo", "Efectivo", "Pago contado", net);
    } else if (how < 85) {
      main_means = rng.percent(60) ? "Tarjeta Credito" : "Tarjeta Debito";
      pay(main_means, main_means, "Datafono 1", net);
    } else if (how < 93 && net >= 2000) {
      double cash = std::clamp(round_to(net * 0.4, 1000), 1000.0, net - 1000);
      pay("Efectivo", "Efectivo", "Pago contado", cash);
      pay("Tarjeta Debito", "Tarjeta Debito", "Datafono 1", net - cash);
    } else {
      if (customer == "1") customer = std::to_string(cat.customers[1 + rng.below(cat.customers.size() - 1)].id);
      const Person* who = nullptr;
      for (const Person& p : cat.customers)
        if (std::to_string(p.id) == customer) who = &p;
      main_means = "Credito";
      pay("Credito", "Credito", "CREDITO " + who->name, net);
      credit_sales_.push_back({who, net});
    }
    if (!delivery && rng.percent(30)) {
      double tip = std::max(100.0, round_to(net * 0.1, 100));
      pay("Valor recibido propinas", main_means == "Credito" ? "Efectivo" : main_means, "Propina", tip);
    }
    if (delivery) pay("Valor recibido domicilio", main_means == "Credito" ? "Efectivo" : main_means, "Domicilio",
                      static_cast<double>(rng.between(3, 5) * 1000));
  }

  LedgerLine base_line(const std::string& table, const std::string& waiter, const std::string& cashier,
                       const std::string& customer, int64_t number, double time) {
    LedgerLine l;
    l.table = table;
    l.waiter = waiter;
    l.user = cashier;
    l.third_party = customer;
    l.invoice = number;
    l.time = time;
    l.base = "0";
    return l;
  }

  void add(LedgerLine l) { lines_.push_back(std::move(l)); }

  // ---- purchases, expenses, transfers, returns ---------------------------------

  // What the day's sales and side dishes took from the stocked items.
  void consume(Rng& rng) {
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
  void purchases(Rng& rng) {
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

  void expenses(Rng& rng, double date) {
    jet::DateParts p = jet::date_parts(date);
    auto spend = [&](const std::string& name, double value, const std::string& means) {
      const Expense* e = nullptr;
      for (const Expense& x : ctx_.catalog.expenses)
        if (x.name == name) e = &x;
      LedgerLine l;
      l.concept_name = "Compras y Gastos";
      l.name = e->name;
      l.quantity = 1;
      l.value = value;
      l.time = clock(9, 0) + static_cast<double>(rng.below(8 * 3600)) / 86400;
      l.account = e->code;
      l.means = means;
      l.detail = means == "Efectivo" ? "Pago de contado" : "Transferencia bancaria";
      l.third_party = name == "GAS NATURAL" ? "109" : (name.rfind("SERVICIO", 0) == 0 || name.rfind("ACUEDUCTO", 0) == 0 ? "108" : "1");
      l.user = "ANDREA";
      l.state = "Cancelado";
      add(l);
    };
    spend("COMIDA EMPLEADOS", round_to(static_cast<double>(rng.between(40000, 90000)), 100), "Efectivo");
    if (static_cast<int64_t>(date) % 3 == 0) spend("GAS NATURAL", round_to(static_cast<double>(rng.between(60000, 140000)), 100), "Efectivo");
    if (rng.percent(40)) spend("Taxis y buses", round_to(static_cast<double>(rng.between(8000, 30000)), 100), "Efectivo");
    if (rng.percent(30)) spend("Elementos de aseo y cafetería", round_to(static_cast<double>(rng.between(15000, 80000)), 100), "Efectivo");
    if (rng.percent(30)) spend("Envases y empaques", round_to(static_cast<double>(rng.between(20000, 70000)), 100), "Efectivo");
    if (p.day == 1) spend("ARRENDAMIENTO LOCAL", 4500000, "Transferencia");
    if (p.day == 10) spend("SERVICIO DE ENERGIA", round_to(static_cast<double>(rng.between(600000, 900000)), 100), "Transferencia");
    if (p.day == 12) spend("ACUEDUCTO Y ALCANATARILLADO", round_to(static_cast<double>(rng.between(200000, 350000)), 100), "Transferencia");
    if (p.day == 15) spend("TELEFONO E INTERNET", 189900, "Transferencia");
    if (p.day == 15 || p.day == 28) spend("NOMINA", 6800000, "Transferencia");
    if (static_cast<int64_t>(date) % 7 == 1) spend("PROPINA EMPLEADOS", round_to(static_cast<double>(rng.between(300000, 700000)), 100), "Efectivo");
  }

  void transfers(Rng& rng) {
    auto move = [&](const std::string& name, const std::string& detail, double value, double time) {
      LedgerLine l;
      l.concept_name = "Traslado Efectivo";
      l.name = name;
      l.detail = detail;
      l.value = value;
      l.time = time;
      l.means = "Efectivo";
      l.account = "132505001";
      l.user = "ANDREA";
      l.third_party = "1";
      add(l);
    };
    move("ENTREGAR EFECTIVO", "Consignacion bancaria", -round_to(static_cast<double>(rng.between(200000, 600000)), 1000),
         clock(22, 45));
    if (rng.percent(30)) move("RECIBIR EFECTIVO", "Base de caja", 100000, clock(11, 0));
    if (rng.percent(20)) {
      const Person& s = ctx_.catalog.suppliers[rng.below(8)];
      LedgerLine l;
      l.concept_name = "Pago Proveedores";
      l.name = s.name;
      l.value = round_to(static_cast<double>(rng.between(50000, 500000)), 1000);
      l.time = clock(16, 0);
      l.means = "Efectivo";
      l.detail = "Abono a factura";
      l.third_party = std::to_string(s.id);
      l.account = "220505001";
      l.user = "ANDREA";
      add(l);
    }
  }

  void goods_return(Rng& rng) {
    std::vector<const LedgerLine*> sales;
    for (const LedgerLine& l : lines_)
      if (l.concept_name == "Ventas") sales.push_back(&l);
    if (sales.empty()) return;
    const LedgerLine& sold = *sales[rng.below(sales.size())];
    LedgerLine l;
    l.concept_name = "Devolucion Mercancia";
    l.name = sold.name;
    l.quantity = 1;
    l.value = -sold.value / sold.quantity;
    l.time = sold.time + 1.0 / 48;
    if (l.time >= 1) l.time = sold.time;
    l.waiter = sold.waiter;
    l.means = "Efectivo";
    l.detail = "Devolucion Factura No " + std::to_string(sold.invoice);
    l.invoice = sold.invoice;
    l.third_party = sold.third_party;
    l.user = sold.user;
    add(l);
  }

  const Person& supplier_of(const std::string& id) const {
    for (const Person& p : ctx_.catalog.suppliers)
      if (std::to_string(p.id) == id) return p;
    return ctx_.catalog.suppliers.front();
  }

  void write_congen(const LedgerLine& l, double date) {
    congen_->insert({text(l.table), text(l.name), number(l.quantity), number(l.value), day(date), day(l.time),
                     text(l.waiter), text(l.means), text(l.state), text(std::to_string(l.invoice)),
                     text(l.concept_name), flag(true), text(l.item_code), text(l.detail), text(l.product_code),
                     text(l.tax), text(l.base), number(l.tax_value), text(l.third_party), text(l.user),
                     text(l.account), number(l.quantity), text(l.unit), text("FE"),
                     number(l.concept_name == "Ventas" ? static_cast<double>(l.invoice) : 0), number(0), number(0),
                     text(""), text(""), number(l.list_price ? 1 : 0), number(1)});
  }

  // ---- inventory movements -----------------------------------------------------

  void movement(const std::string& code, const std::string& name, const std::string& concept_name, int item,
                double time, double date, double quantity, const std::string& detail, const std::string& user,
                double cost, const std::string& unit, const std::string& third, const std::string& document) {
    movinv_->insert({text(code), text(name), text(concept_name), whole(item), day(time), day(date), number(quantity),
                     text(detail), text(user), text(""), number(cost), text(unit), text(""), flag(true), text(third),
                     text("0"), text(document)});
  }

  // The consumption of one unit of `code`: its fixed ingredients, prepared
  // items replaced by their own recipe, as the recipe explosion does.
  void explode(const std::string& code, double factor, std::map<std::string, double>& out, int depth = 0) const {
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

  void movements(Rng& rng, double date, const DaySummary& summary, int index) {
    std::string when = date_text(date);
    for (const Bought& b : bought_)
      movement(b.item->code, b.item->name, "Compra", 1, b.time, date, b.quantity,
               "Compra " + supplier_of(std::to_string(b.supplier)).name, "ANDREA", b.unit_cost, b.item->measure,
               std::to_string(b.supplier), std::to_string(rng.between(1000, 99999)));
    bought_.clear();

    for (const auto& [key, s] : summary.sales()) {
      const Item* sold = ctx_.catalog.item(key.second);
      if (!sold) continue;
      movement(sold->code, key.first, "Producto Vendido", 3, clock(23, 30), date, s.quantity,
               "Producto Vendido " + when, "Sistema Brivel", 0, sold->measure, "", "0");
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
        movement(code, i->name, "Inventario Fisico", 5, clock(23, 45), date, counted, "Conteo semanal", "ANDREA",
                 i->cost, i->measure, "", "0");
        i->counted_on = date;
        i->counted = counted;
        balance = counted;
      }
    }
  }

  // The stock levels of each item follow what it is used a day.
  void set_stock_levels() {
    for (const std::string& code : stocked_) {
      Item* i = ctx_.catalog.item(code);
      double average = average_use_[code];
      if (average <= 0) continue;
      double step = i->measure == "Mililitro" ? i->size : 1;
      i->stock_min = std::ceil(2 * average / step) * step;
      i->stock_max = std::ceil(6 * average / step) * step;
    }
  }

  // ---- payables, attendance, journal -------------------------------------------

  void payables(Rng& rng, double date) {
    auto row = [&](int64_t employee, const std::string& name, const std::string& means, const std::string& concept_name,
                   double value, const std::string& third) {
      cxpg_->insert({whole(employee), text(name), text(means), text(concept_name), number(value), day(date), text(third)});
    };
    for (const auto& [who, value] : credit_sales_)
      row(0, who->name, "CREDITO", "Credito Cliente", value, std::to_string(who->id));
    credit_sales_.clear();
    static const std::vector<std::string> kBanks = {"Bancolombia", "Davivienda"};
    if (rng.percent(25)) {
      const Person& s = ctx_.catalog.suppliers[rng.below(8)];
      row(rng.percent(70) ? 5 : 7, s.name, rng.percent(60) ? "Efectivo" : rng.pick(kBanks), "Pago Proveedores",
          round_to(static_cast<double>(rng.between(100000, 1500000)), 1000), std::to_string(s.id));
    }
    if (rng.percent(4)) {
      const Person& s = ctx_.catalog.suppliers[rng.below(8)];
      row(5, s.name, "Efectivo", "Pago Proveedores", -round_to(static_cast<double>(rng.between(10000, 80000)), 1000),
          std::to_string(s.id));
    }
    if (rng.percent(4)) {
      const Person& s = ctx_.catalog.suppliers[rng.below(8)];
      bool debit = rng.percent(50);
      row(0, s.name, debit ? "ND" : "NC", "Pago Proveedores",
          (debit ? 1 : -1) * round_to(static_cast<double>(rng.between(5000, 60000)), 1000), std::to_string(s.id));
    }
  }

  void attendance(Rng& rng, double date) {
    for (const Person& p : ctx_.catalog.employees) {
      if (rng.percent(15)) continue;  // a day off
      double in = clock(9, 30) + static_cast<double>(rng.below(90 * 60)) / 86400;
      double out = clock(21, 0) + static_cast<double>(rng.below(150 * 60)) / 86400;
      program_->insert({whole(p.id), text(p.name), day(date), day(in), day(out)});
    }
  }

  // Journal lines of a day, grouped the way the accountant reads them.
  void journal(double date) {
    std::string voucher = "Aut" + jet::date_text(date);
    std::map<std::pair<std::string, std::string>, std::pair<double, double>> entries;  // (account, name) -> (debit, credit)
    for (const LedgerLine& l : lines_) {
      const std::string& c = l.concept_name;
      if (c == "Ventas") {
        entries[{"414015001", "Ventas"}].second += std::atof(l.base.c_str());
        if (l.tax_value != 0) entries[{"240801001", l.tax}].second += l.tax_value;
      } else if (c == "Descuentos en Ventas") {
        entries[{"417501001", "Descuentos en Ventas"}].first += std::fabs(l.value);
      } else if (c == "Caja Recibido") {
        if (l.name == "Valor recibido propinas") entries[{"237095001", l.name}].second += std::fabs(l.value);
        if (l.name == "Valor recibido domicilio") entries[{"423510001", l.name}].second += std::fabs(l.value);
        std::string account = l.means == "Credito" ? "220501001" : l.means == "Efectivo" ? "110505001" : "111005001";
        entries[{account, l.means}].first += std::fabs(l.value);
      } else if (c == "Compras y Gastos" || c == "Traslado Efectivo") {
        entries[{l.account, l.name}].first += std::fabs(l.value - l.tax_value);
        if (l.tax_value != 0) entries[{"240811001", l.tax}].first += l.tax_value;
        entries[{l.means == "Efectivo" ? "110505001" : "111005001", c}].second += std::fabs(l.value);
      }
    }
    double result = 0;
    for (const auto& [key, amounts] : entries) {
      konta_->insert({text(voucher), text("Diario"), day(date), text(key.first), text(key.second), text(""),
                      number(amounts.first), number(amounts.second), text("Contabilidad automatica"), text("1")});
      char klass = key.first[0];
      if (klass >= '4' && klass <= '6') result += amounts.second - amounts.first;
    }
    konta_->insert({text(voucher), text("Diario"), day(date), text("360501001"), text("UTILIDAD DEL EJERCICIO"),
                    text("0"), number(0), number(result), text("UTILIDAD DEL EJERCICIO"), text("1")});
  }

  void write_months() {
    for (const auto& [start, m] : months_) {
      for (const auto& [key, v] : m.sales)
        rvmes_->insert({text("Ventas"), text(key.first), number(v.first), number(v.second), day(start), whole(1),
                        number(0), number(v.second), text(key.second), text("414015001")});
      rvmes_->insert({text("Venta Mensual"), text("Total Ventas"), number(m.quantity), number(m.value), day(start),
                      whole(1), number(0), number(m.value), text(""), text("414015001")});
    }
  }

  struct Bought {
    Item* item;
    double quantity, unit_cost;
    int64_t supplier;
    double time;
  };

  Context& ctx_;
  std::vector<const Product*> menu_;
  TableWriter* congen_;
  TableWriter* rvent_;
  TableWriter* movinv_;
  TableWriter* cxpg_;
  TableWriter* konta_;
  TableWriter* program_;
  TableWriter* rvmes_;
  std::vector<std::string> stocked_;
  std::string purchase_account_;
  std::vector<LedgerLine> lines_;
  std::vector<Bought> bought_;
  std::vector<std::pair<const Person*, double>> credit_sales_;
  std::map<std::string, double> used_, average_use_, balance_;  // per stocked item
  std::vector<std::pair<const Item*, double>> sides_;
  bool first_day_ = true;
  std::map<double, Month> months_;
  bool last_day_ = false;
};

}  // namespace

void write_history(Context& ctx) {
  ctx.next_invoice = ctx.first_invoice;
  History(ctx).run();
}

}  // namespace mantora::posdb::demo
