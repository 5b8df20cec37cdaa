// demo_workday.cpp — the open working day (today): order lines with the
// control row, the day's purchases and expenses with the discount lines, and
// the cash handed over.
#include <algorithm>
#include <cmath>

#include "posdb/demo_internal.h"

namespace mantora::posdb::demo {

namespace {

// Writes the open working day into comandas, comancyg and entrefectivo; run advances
// ctx_.next_invoice, so it is meant to run once per context.
class Workday {
 public:
  // Each writer gets its column list here, and every insert below must give its values in exactly
  // that order.
  explicit Workday(Context& ctx)
      : ctx_(ctx),
        menu_(ctx.catalog.weighted_menu()),
        comandas_(ctx.writer("comandas", {"IdMesa",
                                          "NombreProducto",
                                          "CodigoAB",
                                          "Cantidad",
                                          "Valor",
                                          "Fecha",
                                          "Hora",
                                          "Mesero",
                                          "Nick",
                                          "Especie",
                                          "Estado",
                                          "IdFactura",
                                          "Concepto",
                                          "ok",
                                          "despCoc",
                                          "desp",
                                          "idproducto",
                                          "Detalle",
                                          "Negocio",
                                          "ImprCoc",
                                          "ImprM",
                                          "Impx",
                                          "BImp",
                                          "ImpVr",
                                          "Tercero",
                                          "CodigoC",
                                          "Documento",
                                          "Referido",
                                          "Puesto",
                                          "listaPrecio",
                                          "caja",
                                          "ClienteNombre",
                                          "ClienteTelefono",
                                          "ClienteDireccion",
                                          "ClienteEmail",
                                          "numeracion",
                                          "DocumentoVendedor",
                                          "Propina"})),
        comancyg_(ctx.writer("comancyg",
                             {"IdMesa",     "NombreProducto", "CodigoAB",  "Cantidad",   "Valor",     "Fecha",
                              "Hora",       "Mesero",         "Especie",   "Estado",     "IdFactura", "Concepto",
                              "idproducto", "Detalle",        "imp",       "Impx",       "ImpVr",     "Tercero",
                              "Usuario",    "CodigoC",        "Descuento", "ValorTotal", "Documento", "Referido"})),
        cash_(ctx.writer("entrefectivo", {"Fecha", "Hora", "Concepto", "Valor", "Usuario", "Detalle"})) {}

  void run() {
    // A forked generator with its own salt, so draws added here do not shift the data of other
    // parts.
    Rng rng = ctx_.rng.fork(7);
    // Captured before the loop hands out numbers, so the control row can record the day's first
    // invoice.
    first_invoice_ = ctx_.next_invoice;
    // At least three invoices: 40 invoices per day gives 10 here, while 8 gives max(3, 2) = 3.
    int invoices = std::max(3, ctx_.options.invoices_per_day / 4);
    for (int i = 0; i < invoices; ++i) {
      // Spreads the invoices evenly from 11:40 toward 15:00: with 4 invoices the steps are 0, 1/4,
      // 2/4 and 3/4 of the span, so the last one starts before 15:00.
      double time = clock(11, 40) + (clock(15, 0) - clock(11, 40)) * i / invoices;
      // Only the second invoice is paid as a courtesy; the post-increment gives each order its own
      // number.
      order(rng, time, ctx_.next_invoice++, i == 1);
    }
    // Tables still open: their lines carry no invoice yet.
    for (int i = 0; i < 3; ++i) order(rng, clock(15, 10) + clock(0, 5) * i, 0, false);
    // Must come after the orders so that IdFactura holds the next unused invoice number.
    control_row();
    purchases(rng);
    // The opening base uses kOpeningCash, the same value the control row stores, and a partial
    // handover of -200000 follows at 15:30.
    cash_->insert({day(ctx_.today), day(clock(11, 0)), text("Base de caja"), number(kOpeningCash), text("CARLOS"),
                   text("Base inicial del dia")});
    cash_->insert({day(ctx_.today), day(clock(15, 30)), text("Entrega parcial"), number(-200000), text("CARLOS"),
                   text("Entrega a administracion")});
  }

 private:
  // Both the control row's Valor and the Base de caja row use this amount.
  static constexpr double kOpeningCash = 150000;

  void order(Rng& rng, double time, int64_t invoice, bool courtesy) {
    const Catalog& cat = ctx_.catalog;
    static const std::vector<std::string> kWaiters = {"LUISA", "JORGE", "DIANA"};
    std::string waiter = rng.pick(kWaiters);
    std::string table = cat.tables[rng.below(cat.tables.size())].first;
    // A quarter of the orders get a customer, drawn from every entry but the first; the rest use
    // third party "1".
    const Person* customer = rng.percent(25) ? &cat.customers[1 + rng.below(cat.customers.size() - 1)] : nullptr;
    std::string third = customer ? std::to_string(customer->id) : "1";
    std::string state = invoice ? "Cancelado" : "Pendiente";
    // Up to five draws; a repeated product is skipped, so an order may have fewer lines and seat
    // numbers with gaps.
    int count = static_cast<int>(rng.between(1, 5));
    double total = 0;
    std::vector<const Product*> chosen;
    for (int i = 0; i < count; ++i) {
      const Product* p = rng.pick(menu_);
      if (std::find(chosen.begin(), chosen.end(), p) != chosen.end()) continue;
      chosen.push_back(p);
      double quantity = rng.percent(75) ? 1 : 2;
      double value = p->price * quantity;
      // Prices with IVA 8% include the tax: 10800 gives base round(10000) = 10000 and tax 800; any
      // other tax keeps base equal to value and tax 0.
      double base = p->tax == "IVA 8%" ? std::round(value * 100 / 108) : value;
      total += value;
      line(table, p->name, p->code, quantity, value, time, waiter, "", state, invoice, "Ventas", p->code, "", p->area,
           p->tax, base, value - base, third, customer, static_cast<int>(i + 1));
    }
    // Open tables stop here, with neither a discount nor a payment line.
    if (!invoice) return;
    double discount = 0;
    if (rng.percent(15)) {
      // Ten percent of the total, rounded to hundreds, at least 100: 23450 gives round(23.45) =
      // 23, so 2300.
      discount = std::max(100.0, std::round(total * 0.1 / 100) * 100);
      comancyg_->insert({text(table),
                         text("Descuentos en Ventas"),
                         text(""),
                         number(1),
                         number(-discount),
                         day(ctx_.today),
                         day(time),
                         text(waiter),
                         text("Promocion"),
                         text("Cancelado"),
                         whole(invoice),
                         text("Descuentos en Ventas"),
                         text(""),
                         text("Descuento Promocion"),
                         ctx_.text_or_number("comancyg", "imp", 0),
                         text(""),
                         number(0),
                         text(third),
                         text("CARLOS"),
                         text(""),
                         number(discount),
                         number(total - discount),
                         text(""),
                         text("")});
    }
    // Payment is recorded clock(0, 40) after the order time.
    double paid = time + clock(0, 40);
    // The courtesy invoice pays with Cortesia; the others pay cash 60% of the time, otherwise by
    // credit card.
    std::string means = courtesy ? "Cortesia" : rng.percent(60) ? "Efectivo" : "Tarjeta Credito";
    // The payment line carries the total minus any discount, with the means as both name and
    // Especie and no product, tax or base.
    line(table, means, "", 1, total - discount, paid, waiter, means, "Cancelado", invoice, "Caja Recibido", "",
         courtesy ? "Cortesia de la casa" : "Pago", "", "", 0, 0, third, customer, 0);
  }

  void line(const std::string& table, const std::string& name, const std::string& code, double quantity, double value,
            double time, const std::string& waiter, const std::string& means, const std::string& state, int64_t invoice,
            const std::string& concept_name, const std::string& product, const std::string& detail,
            const std::string& area, const std::string& tax, double base, double tax_value, const std::string& third,
            const Person* customer, int seat) {
    // Nick repeats the waiter; despCoc, desp and ImprM are set only for invoiced lines, and BImp
    // goes through text_or_number with its table and column names.
    comandas_->insert({text(table),
                       text(name),
                       text(code),
                       number(quantity),
                       number(value),
                       day(ctx_.today),
                       day(time),
                       text(waiter),
                       text(waiter),
                       text(means),
                       text(state),
                       whole(invoice),
                       text(concept_name),
                       flag(true),
                       flag(invoice != 0),
                       flag(invoice != 0),
                       text(product),
                       text(detail),
                       text(area),
                       flag(true),
                       flag(invoice != 0),
                       text(tax),
                       ctx_.text_or_number("comandas", "BImp", base),
                       number(tax_value),
                       text(third),
                       text(""),
                       text(customer ? customer->document : ""),
                       text(""),
                       number(seat),
                       number(1),
                       number(1),
                       text(customer ? customer->name : ""),
                       text(customer ? customer->phone : ""),
                       text(customer ? customer->address : ""),
                       text(customer ? customer->mail : ""),
                       number(0),
                       text(""),
                       number(0)});
  }

  // The working day's state: date, opening cash, next invoice, first invoice.
  void control_row() {
    // The saved query SaldoInsumosUltimoCierre takes the open day as the latest Fecha of rows
    // named Registro de Control; idproducto holds the first invoice as text, and IdFactura the
    // next one.
    comandas_->insert({text(""),
                       text("Registro de Control"),
                       text(""),
                       number(0),
                       number(kOpeningCash),
                       day(ctx_.today),
                       day(clock(6, 0)),
                       text(""),
                       text(""),
                       text(""),
                       text("Control"),
                       whole(ctx_.next_invoice),
                       text("Control"),
                       flag(true),
                       flag(false),
                       flag(false),
                       text(std::to_string(first_invoice_)),
                       text("Apertura del dia"),
                       text(""),
                       flag(false),
                       flag(false),
                       text(""),
                       ctx_.text_or_number("comandas", "BImp", 0),
                       number(0),
                       text(""),
                       text(""),
                       text(""),
                       text(""),
                       number(0),
                       number(1),
                       number(1),
                       text(""),
                       text(""),
                       text(""),
                       text(""),
                       number(0),
                       text(""),
                       number(0)});
  }

  void purchases(Rng& rng) {
    // The purchase account depends on the shape; the other expenses use fixed accounts.
    const std::string account = ctx_.shape == Shape::Old ? "620501001" : "143010001";
    auto add = [&](const std::string& name, const std::string& code, double quantity, double value, double time,
                   const std::string& concept_name, const std::string& detail, const std::string& tax, double tax_value,
                   const std::string& third, const std::string& account_code) {
      // Every purchase row is cash, Cancelado, invoice 0 and user ANDREA, with no discount and
      // ValorTotal equal to the value; the code fills both CodigoAB and idproducto.
      comancyg_->insert({text(""),          text(name),         text(code),
                         number(quantity),  number(value),      day(ctx_.today),
                         day(time),         text(""),           text("Efectivo"),
                         text("Cancelado"), whole(0),           text(concept_name),
                         text(code),        text(detail),       ctx_.text_or_number("comancyg", "imp", tax_value),
                         text(tax),         number(tax_value),  text(third),
                         text("ANDREA"),    text(account_code), number(0),
                         number(value),     text(""),           text("")});
    };
    // These lines rely on the catalog having items 10011 and 10008.
    const Item* tomato = ctx_.catalog.item("10011");
    const Item* rice = ctx_.catalog.item("10008");
    add(tomato->name, tomato->code, 6, 23400, clock(8, 30), "Compras y Gastos", "Factura 5521", "", 0, "103", account);
    // The tax is inside the value: 44000 * 19 / 119 is 7025.2, stored as 7025.
    add(rice->name, rice->code, 10, 44000, clock(8, 45), "Compras y Gastos", "Factura 88120", "IVA 19%",
        std::round(44000.0 * 19 / 119), "104", account);
    // A draw from 40000 to 90000 rounded to hundreds: 45678 gives 45700.
    add("COMIDA EMPLEADOS", "", 1, std::round(static_cast<double>(rng.between(40000, 90000)) / 100) * 100,
        clock(12, 30), "Compras y Gastos", "Pago de contado", "", 0, "1", "519560001");
    // Cash leaving the register is recorded with a negative value, as is the supplier payment
    // below.
    add("ENTREGAR EFECTIVO", "", 1, -300000, clock(15, 30), "Traslado Efectivo", "Consignacion bancaria", "", 0, "1",
        "132505001");
    // The payment names suppliers[3] and uses its id as the third party.
    add(ctx_.catalog.suppliers[3].name, "", 1, -120000, clock(14, 0), "Pago Proveedores", "Abono a factura", "", 0,
        std::to_string(ctx_.catalog.suppliers[3].id), "220505001");
  }

  Context& ctx_;
  // The pool that order draws its products from.
  std::vector<const Product*> menu_;
  TableWriter* comandas_;
  TableWriter* comancyg_;
  TableWriter* cash_;
  // Set at the start of run and read by control_row.
  int64_t first_invoice_ = 0;
};

}  // namespace

// Builds the workday writer for ctx and runs it once.
void write_workday(Context& ctx) { Workday(ctx).run(); }

}  // namespace mantora::posdb::demo
