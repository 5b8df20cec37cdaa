// demo_ledger.cpp — the history day by day: the sales of each day with
// their discounts and payments, expenses, cash transfers and returns, written
// into the ledger, and the day's summary computed from the same lines.
#include <algorithm>
#include <cmath>

#include "jet/dates.h"
#include "posdb/demo_history.h"

namespace mantora::posdb::demo {

namespace {

// The taxable base of a sale and its tax: the 8% tax is included in the price.
void set_tax(LedgerLine& l) {
  // The base is stored as text through amount_text and the tax as a number. For example, value
  // 10800 gives base round(10000) = 10000 and tax 800, and untaxed lines get base equal to value
  // and tax 0.
  if (l.tax == "IVA 8%") {
    double base = std::round(l.value * 100 / 108);
    l.base = amount_text(base);
    l.tax_value = l.value - base;
  } else {
    l.base = amount_text(l.value);
    l.tax_value = 0;
  }
}

}  // namespace

// All writers are fetched once here and shared by the day-by-day methods. menu_ holds each product
// as many times as its weight, so uniform picks from it follow the weights.
History::History(Context& ctx)
    : ctx_(ctx),
      menu_(ctx.catalog.weighted_menu()),
      congen_(ctx.writer("congen", {"IdMesa",
                                    "NombreProducto",
                                    "Cantidad",
                                    "Valor",
                                    "Fecha",
                                    "Hora",
                                    "Mesero",
                                    "Especie",
                                    "Estado",
                                    "IdFactura",
                                    "Concepto",
                                    "ok",
                                    "idproducto",
                                    "detalle",
                                    "CodigoAB",
                                    "Impx",
                                    "BImp",
                                    "ImpVr",
                                    "Tercero",
                                    "Usuario",
                                    "CodigoC",
                                    "CantidadRegistro",
                                    "MedidaRegistro",
                                    "rangoNumeracionFE",
                                    "consecutivoDocumentoFE",
                                    "consecutivoNotaCreditoFE",
                                    "numeracion",
                                    "Documento",
                                    "Referido",
                                    "listaPrecio",
                                    "caja"})),
      rvent_(ctx.writer("rvent", {"Concepto", "NombreProducto", "Cantidad", "Valor", "Hora", "Fecha", "Item", "Costo",
                                  "SubTotal", "Codigo", "Tercero", "CodigoC", "Categoria", "Area", "caja"})),
      movinv_(ctx.writer("movinv",
                         {"Codigo", "Nombre", "Concepto", "Item", "Hora", "Fecha", "Cantidad", "Detalle", "Usuario",
                          "Control", "Costo", "Unidad", "Antecedente", "Confirmado", "idtercero", "SyA", "NumeroRR"})),
      cxpg_(
          ctx.writer("cxpg", {"IdEmpleado", "NombreProducto", "idproducto", "Concepto", "Valor", "Fecha", "Tercero"})),
      konta_(ctx.writer("konta", {"NumeroComp", "TipoComp", "Fecha", "Codigo", "Nombre", "Tercero", "Debito", "Credito",
                                  "Concepto", "Or"})),
      program_(ctx.writer("program", {"IdTercero", "Nombre", "Fecha", "HoraEntrada", "HoraSalida"})),
      rvmes_(ctx.writer("rvMes", {"Concepto", "NombreProducto", "Cantidad", "Valor", "Fecha", "Item", "Costo",
                                  "SubTotal", "Codigo", "CodigoC"})) {
  // Only items with a counted group are kept as stocked; prepared items (group 0) never enter
  // stock tracking.
  for (const Item& i : ctx.catalog.items)
    if (i.group != 0) stocked_.push_back(i.code);
  // Purchases are booked to a different account depending on the shape.
  purchase_account_ = ctx.shape == Shape::Old ? "620501001" : "143010001";
}

// Days run in date order, each with a generator forked from its date serial, so a day's draws
// depend on its date. Months and stock levels come last because they need every day's totals.
void History::run() {
  for (int d = 0; d < ctx_.options.days; ++d) {
    double date = ctx_.first_day + d;
    Rng rng = ctx_.rng.fork(static_cast<uint64_t>(date));
    one_day(date, rng, d);
  }
  write_months();
  set_stock_levels();
}

void History::one_day(double date, Rng& rng, int index) {
  DaySummary summary(ctx_.catalog);
  // last_day_ must be set before the invoices, because invoice() reads it to decide whether to
  // fill recent_sales.
  lines_.clear();
  last_day_ = index == ctx_.options.days - 1;
  if (last_day_) ctx_.recent_sales.clear();

  // More customers at the weekend (Access day 0 is a Saturday).
  static const double kWeekday[7] = {1.3, 1.2, 0.7, 0.8, 0.9, 1.0, 1.2};
  // The weekday multiplier is picked by serial mod 7 and scaled by a random 0.9 to 1.1, for
  // example 40 invoices a day times 1.3 times 1.0 gives 52.
  double factor = kWeekday[static_cast<int64_t>(date) % 7] * (0.9 + 0.2 * static_cast<double>(rng.below(1000)) / 1000);
  // At least one invoice is written, even on a very small factor.
  int invoices = std::max(1, static_cast<int>(std::lround(ctx_.options.invoices_per_day * factor)));
  std::vector<double> times;
  // Times start at 11:30 and spread over eleven hours, as fractions of a day. They are sorted so
  // invoice numbers rise with the time of day.
  for (int i = 0; i < invoices; ++i) times.push_back(clock(11, 30) + static_cast<double>(rng.below(11 * 3600)) / 86400);
  std::sort(times.begin(), times.end());
  for (double t : times) invoice(rng, t);

  consume(rng);
  purchases(rng);
  expenses(rng, date);
  transfers(rng);
  // goods_return looks for today's sales in lines_, so it must follow the invoices. It happens on
  // about 10% of days and always when index % 9 == 4.
  if (rng.percent(10) || index % 9 == 4) goods_return(rng);

  // Purchase lines go into the summary twice, once as a purchase of their item and once as a
  // normal line.
  for (LedgerLine& l : lines_) {
    write_congen(l, date);
    if (l.concept_name == "Compras y Gastos") summary.add_purchase(l, l.item_code);
    summary.add(l);
  }
  summary.write(*rvent_, date, static_cast<int>(rng.between(1, 7)));
  movements(rng, date, summary, index);
  payables(rng, date);
  attendance(rng, date);
  // Journal lines are written only for the last five history days.
  if (index >= ctx_.options.days - 5) journal(date);

  // Months are keyed by the serial of their first day, so all days of a month add into one entry.
  Month& m = months_[month_start(date)];
  for (const auto& [key, s] : summary.sales()) {
    auto& v = m.sales[key];
    v.first += s.quantity;
    v.second += s.value;
    m.quantity += s.quantity;
    m.value += s.value;
  }
}

// The first day of the month that contains date.
double History::month_start(double date) {
  jet::DateParts p = jet::date_parts(date);
  return jet::date_serial(p.year, p.month, 1);
}

void History::invoice(Rng& rng, double time) {
  const Catalog& cat = ctx_.catalog;
  // Invoice numbers run on from the context across all days, without gaps.
  int64_t number = ctx_.next_invoice++;
  bool delivery = rng.percent(5);
  std::string table = delivery ? "Domicilio" : cat.tables[rng.below(cat.tables.size())].first;
  static const std::vector<std::string> kWaiters = {"LUISA", "JORGE", "DIANA"};
  std::string waiter = rng.pick(kWaiters);
  std::string cashier = rng.percent(80) ? "CARLOS" : "ANDREA";
  std::string customer = "1";
  // By default the third party is "1". About 20% of invoices name a known customer, drawn past the
  // first.
  if (rng.percent(20)) customer = std::to_string(cat.customers[1 + rng.below(cat.customers.size() - 1)].id);

  // The sale lines: a few different products, mostly one of each.
  int count = static_cast<int>(rng.between(1, 6));
  std::vector<const Product*> chosen;
  double gross = 0;
  // A product drawn twice is skipped rather than redrawn, so an invoice can have fewer distinct
  // lines than count.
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
    // About 10% of lines are off-list at 90% of price rounded to 100, for example 12500 becomes
    // 11250, which rounds to 11300.
    double unit = l.list_price ? p->price : round_to(p->price * 0.9, 100);
    l.value = unit * l.quantity;
    set_tax(l);
    gross += l.value;
    add(l);
    if (last_day_) {
      // The base is parsed back from its text form for the history row.
      ctx_.recent_sales.push_back({table, p->code, p->name, waiter, p->area, p->tax, l.state, l.quantity, l.value,
                                   std::atof(l.base.c_str()), l.tax_value, time, number, customer});
    }
  }

  double discount = 0;
  if (rng.percent(8)) {
    static const std::vector<std::string> kKinds = {"Promocion", "Cliente Frecuente", "Empleado"};
    // The discount is 10% of the gross rounded to 100, with a floor of 100: gross 4300 gives 400,
    // and gross 400 gives 40, which rounds to 0 and so becomes 100.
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
  // If payment would pass midnight, it takes the sale's own time so it stays on the same day.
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
  // A draw under 55 pays in cash, 55 to 84 by card, and 85 to 92 is split when net is at least
  // 2000. Every other case, including a small split, goes on credit.
  int how = static_cast<int>(rng.below(100));
  std::string main_means = "Efectivo";
  if (how < 55) {
    pay("Efectivo", "Efectivo", "Pago contado", net);
  } else if (how < 85) {
    main_means = rng.percent(60) ? "Tarjeta Credito" : "Tarjeta Debito";
    pay(main_means, main_means, "Datafono 1", net);
  } else if (how < 93 && net >= 2000) {
    // Cash is 40% of net rounded to 1000 and kept between 1000 and net - 1000, so both parts are
    // at least 1000. For example, net 23500 gives cash 9000 and card 14500.
    double cash = std::clamp(round_to(net * 0.4, 1000), 1000.0, net - 1000);
    pay("Efectivo", "Efectivo", "Pago contado", cash);
    pay("Tarjeta Debito", "Tarjeta Debito", "Datafono 1", net - cash);
  } else {
    // Credit always needs a named customer, so the default "1" is replaced by a random known one,
    // then looked up by its id text.
    if (customer == "1") customer = std::to_string(cat.customers[1 + rng.below(cat.customers.size() - 1)].id);
    const Person* who = nullptr;
    for (const Person& p : cat.customers)
      if (std::to_string(p.id) == customer) who = &p;
    main_means = "Credito";
    pay("Credito", "Credito", "CREDITO " + who->name, net);
    // Credit sales are kept for payables.
    credit_sales_.push_back({who, net});
  }
  if (!delivery && rng.percent(30)) {
    double tip = std::max(100.0, round_to(net * 0.1, 100));
    // Tips and delivery fees are paid in cash when the invoice went on credit, and by the same
    // means otherwise.
    pay("Valor recibido propinas", main_means == "Credito" ? "Efectivo" : main_means, "Propina", tip);
  }
  if (delivery)
    pay("Valor recibido domicilio", main_means == "Credito" ? "Efectivo" : main_means, "Domicilio",
        static_cast<double>(rng.between(3, 5) * 1000));
}

LedgerLine History::base_line(const std::string& table, const std::string& waiter, const std::string& cashier,
                              const std::string& customer, int64_t number, double time) {
  LedgerLine l;
  l.table = table;
  l.waiter = waiter;
  l.user = cashier;
  l.third_party = customer;
  l.invoice = number;
  l.time = time;
  // Lines that are not sales keep the base text "0".
  l.base = "0";
  return l;
}

// Some expenses are paid every day, others depend on day serials or chance, and the fixed monthly
// ones fall on set days of the month.
void History::expenses(Rng& rng, double date) {
  jet::DateParts p = jet::date_parts(date);
  // Who is paid: the gas company, the public utilities, or nobody in particular.
  auto payee = [](const std::string& name) -> std::string {
    if (name == "GAS NATURAL") return "109";
    if (name.rfind("SERVICIO", 0) == 0 || name.rfind("ACUEDUCTO", 0) == 0) return "108";
    return "1";
  };
  auto spend = [&](const std::string& name, int64_t low, int64_t high, const std::string& means) {
    const Expense* e = nullptr;
    // Looks up the expense by exact name. The last match wins.
    for (const Expense& x : ctx_.catalog.expenses)
      if (x.name == name) e = &x;
    LedgerLine l;
    l.concept_name = "Compras y Gastos";
    l.name = e->name;
    l.quantity = 1;
    l.value = round_to(static_cast<double>(rng.between(low, high)), 100);
    l.time = clock(9, 0) + static_cast<double>(rng.below(8 * 3600)) / 86400;
    l.account = e->code;
    l.means = means;
    l.detail = means == "Efectivo" ? "Pago de contado" : "Transferencia bancaria";
    l.third_party = payee(name);
    l.user = "ANDREA";
    l.state = "Cancelado";
    add(l);
  };
  // Rules on the day serial do not use the generator, so they repeat on a fixed cycle.
  const int64_t day_number = static_cast<int64_t>(date);
  spend("COMIDA EMPLEADOS", 40000, 90000, "Efectivo");
  if (day_number % 3 == 0) spend("GAS NATURAL", 60000, 140000, "Efectivo");
  if (rng.percent(40)) spend("Taxis y buses", 8000, 30000, "Efectivo");
  if (rng.percent(30)) spend("Elementos de aseo y cafetería", 15000, 80000, "Efectivo");
  if (rng.percent(30)) spend("Envases y empaques", 20000, 70000, "Efectivo");
  if (p.day == 1) spend("ARRENDAMIENTO LOCAL", 4500000, 4500000, "Transferencia");
  if (p.day == 10) spend("SERVICIO DE ENERGIA", 600000, 900000, "Transferencia");
  if (p.day == 12) spend("ACUEDUCTO Y ALCANATARILLADO", 200000, 350000, "Transferencia");
  if (p.day == 15) spend("TELEFONO E INTERNET", 189900, 189900, "Transferencia");
  if (p.day == 15 || p.day == 28) spend("NOMINA", 6800000, 6800000, "Transferencia");
  if (day_number % 7 == 1) spend("PROPINA EMPLEADOS", 300000, 700000, "Efectivo");
}

void History::transfers(Rng& rng) {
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
  // The bank deposit is written as a negative cash amount late in the evening.
  move("ENTREGAR EFECTIVO", "Consignacion bancaria", -round_to(static_cast<double>(rng.between(200000, 600000)), 1000),
       clock(22, 45));
  if (rng.percent(30)) move("RECIBIR EFECTIVO", "Base de caja", 100000, clock(11, 0));
  if (rng.percent(20)) {
    // Only the first eight suppliers are ever paid here.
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

// Returns one unit of a random sale line from today at its unit price, half an hour (1/48 day)
// later unless that passes midnight. For example, value 30000 for quantity 2 gives -15000.
void History::goods_return(Rng& rng) {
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

// An unknown id falls back to the first supplier.
const Person& History::supplier_of(const std::string& id) const {
  for (const Person& p : ctx_.catalog.suppliers)
    if (std::to_string(p.id) == id) return p;
  return ctx_.catalog.suppliers.front();
}

void History::write_congen(const LedgerLine& l, double date) {
  // Values must follow the column order given to congen in the constructor. CantidadRegistro
  // repeats the quantity, and consecutivoDocumentoFE carries the invoice number only on sales
  // lines.
  congen_->insert({text(l.table),
                   text(l.name),
                   number(l.quantity),
                   number(l.value),
                   day(date),
                   day(l.time),
                   text(l.waiter),
                   text(l.means),
                   text(l.state),
                   text(std::to_string(l.invoice)),
                   text(l.concept_name),
                   flag(true),
                   text(l.item_code),
                   text(l.detail),
                   text(l.product_code),
                   text(l.tax),
                   text(l.base),
                   number(l.tax_value),
                   text(l.third_party),
                   text(l.user),
                   text(l.account),
                   number(l.quantity),
                   text(l.unit),
                   text("FE"),
                   number(l.concept_name == "Ventas" ? static_cast<double>(l.invoice) : 0),
                   number(0),
                   number(0),
                   text(""),
                   text(""),
                   number(l.list_price ? 1 : 0),
                   number(1)});
}

void write_history(Context& ctx) {
  // Numbering restarts at first_invoice on each write. The History object lives only for this
  // call.
  ctx.next_invoice = ctx.first_invoice;
  History(ctx).run();
}

}  // namespace mantora::posdb::demo
