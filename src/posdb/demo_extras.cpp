// demo_extras.cpp — the rest of the restaurant's tables: reservations,
// branches, the communications queue, the corrections log, and what only the
// current shape has (order-line history, quotations, ratings, promotions,
// purchase orders).
#include <cmath>

#include "jet/dates.h"
#include "posdb/demo_internal.h"

namespace mantora::posdb::demo {

namespace {

// Walks every day serial from the first history day through ten days after today, so future
// bookings exist too. A day can get a blocked-space row (about 8%) and, independently, a customer
// booking (about 35%), because the booking draw is made after the block draw, not instead of it.
void reservations(Context& ctx) {
  TableWriter* w = ctx.writer("reservas", {"Nombre", "idTercero", "fecha Reserva", "Responsable", "email",
                                           "idReservaWeb", "idPago", "Duracion", "Documento", "TipoDocumento"});
  // Draws come from a generator forked from the context's rather than from ctx.rng itself.
  Rng rng = ctx.rng.fork(11);
  const Catalog& cat = ctx.catalog;
  int web = 0;
  // d is a whole day serial, so adding clock(...) puts the booking's time of day on that date.
  for (double d = ctx.first_day; d <= ctx.today + 10; ++d) {
    if (rng.percent(8)) {
      // A bowling lane held for a group, as the program books it.
      w->insert({text("ESPACIO OCUPADO"), whole(1), day(d + clock(19, 0)), text("ANDREA"), text(""), text(""), text(""),
                 number(11), text(""), text("")});
    }
    if (!rng.percent(35)) continue;
    // Index 1 + below(size - 1) ranges over 1..size-1, which skips customers[0], the final
    // consumer, and needs at least two customers.
    const Person& c = cat.customers[1 + rng.below(cat.customers.size() - 1)];
    bool online = rng.percent(30);
    // Only online bookings increment web, so both ids share the same number: the second online
    // booking gets "W2" and "P2", and offline ones leave both empty.
    w->insert({text(c.name), whole(c.id), day(d + clock(static_cast<int>(rng.between(12, 20)), 0)), text("CARLOS"),
               text(c.mail), text(online ? "W" + std::to_string(++web) : ""),
               text(online ? "P" + std::to_string(web) : ""), number(2), text(c.document), text(c.document_type)});
  }
}

// Three branches are written under this restaurant's key with codes 001 to 003, and one more under
// a different key with a repeated code 001.
void branches(Context& ctx) {
  TableWriter* w = ctx.writer("SucYAgen", {"idCliente", "idSyA", "Nombre", "Direccion", "Telefono"});
  w->insert({text(ctx.key), text("001"), text("Sede Centro"), text("Calle 85 # 12 - 40"), text("6012345678")});
  w->insert({text(ctx.key), text("002"), text("Sede Norte"), text("Avenida 19 # 134 - 20"), text("6017654321")});
  w->insert(
      {text(ctx.key), text("003"), text("Punto Aeropuerto"), text("Avenida El Dorado # 103 - 09"), text("6019988776")});
  // A branch of another customer of the server, which the console must not list.
  w->insert(
      {text("OTRACLAVE01"), text("001"), text("Asadero El Otro"), text("Carrera 7 # 45 - 10"), text("6015550000")});
}

void queue(Context& ctx) {
  TableWriter* w =
      ctx.writer("comunicaciones", {"Servicio", "Tabla", "Origen", "Destino", "Funcion", "Enviado", "Campo1", "Campo2",
                                    "Campo3", "Campo4", "Campo5", "Campo6", "Campo7", "Campo8"});
  // The origin is the key followed by the branch code, for example key "ABC" and branch "001" give
  // "ABC001".
  const std::string origin = ctx.key + ctx.branch;
  const std::string server = "000000000000000";
  // Yesterday's date as text, written into Campo7 of each data row.
  const std::string yesterday = jet::date_text(ctx.today - 1);
  // Requests: the branch list, and a full re-upload of the stock items.
  w->insert({whole(1), whole(13), text(origin), text(server), text("A"), flag(true), text(""), text(""), text(""),
             text(""), text(""), text(""), text(""), text("")});
  // The second request is written unsent (Enviado false), the first as sent.
  w->insert({whole(1), whole(1), text(origin), text(server), text("E"), flag(false), text(""), text(""), text(""),
             text(""), text(""), text(""), text(""), text("")});
  // Data rows: summary lines already sent and some still queued.
  for (int i = 0; i < 6; ++i) {
    // Rows i = 0..2 are marked sent and i = 3..5 still queued, each carrying products 0..5 in
    // order, so the catalogue needs at least six products.
    w->insert({whole(2), whole(7), text(origin), text(server), text("A"), flag(i < 3), text(std::to_string(i + 1)),
               text("Ventas"), text(ctx.catalog.products[static_cast<size_t>(i)].name), text("1"),
               text(amount_text(ctx.catalog.products[static_cast<size_t>(i)].price)), text("12:30:00"), text(yesterday),
               text("1")});
  }
}

// Writes at most three rows for the days just before today, also capped by options.days: with days
// = 2 only today-1 and today-2 get a row. The i == 2 row is credited to a different user from the
// other two.
void corrections(Context& ctx) {
  TableWriter* w = ctx.writer("Correcciones", {"Fecha", "Concepto", "Cantidad", "Detalle"});
  for (int i = 1; i <= 3 && i <= ctx.options.days; ++i)
    w->insert({day(ctx.today - i), text("Comanda Borrada"), number(1),
               text("Producto anulado por " + std::string(i == 2 ? "DIANA" : "LUISA"))});
}

// The order lines of the last closed day, moved to the history.
void order_history(Context& ctx) {
  TableWriter* w =
      ctx.writer("ComandaHistorica",
                 {"IdComanda", "IdMesa", "NombreProducto", "CodigoAB", "Cantidad",    "Valor",    "Fecha", "Hora",
                  "Mesero",    "Nick",   "Especie",        "Estado",   "IdFactura",   "Concepto", "ok",    "Negocio",
                  "Impx",      "BImp",   "ImpVr",          "Tercero",  "listaPrecio", "caja"});
  // The writer is null when the shape lacks this table, and then nothing is written.
  if (!w) return;
  int64_t id = 0;
  // Ids restart at 1 for each write. Fecha is always written as the day before today, while Hora
  // keeps each sale's own time.
  for (const SaleLine& s : ctx.recent_sales)
    w->insert({whole(++id),     text(s.table),      text(s.product_name), text(s.product_code), number(s.quantity),
               number(s.value), day(ctx.today - 1), day(s.time),          text(s.waiter),       text(s.waiter),
               text(""),        text(s.state),      whole(s.invoice),     text("Ventas"),       flag(true),
               text(s.area),    text(s.tax),        number(s.base),       number(s.tax_value),  text(s.customer),
               number(1),       number(1)});
}

// Each of these tables is written only when ctx.writer returns a writer for it, so a shape without
// a table simply skips its rows.
void current_only(Context& ctx) {
  if (TableWriter* w = ctx.writer("Promociones", {"promocion", "condicion", "horaInicial", "horaFinal", "valor"})) {
    w->insert({text("Hora feliz"), text("Cerveza nacional 2x1"), day(clock(17, 0)), day(clock(19, 0)), number(6000)});
    w->insert({text("Menu ejecutivo"), text("Lunes a viernes"), day(clock(12, 0)), day(clock(15, 0)), number(15000)});
  }
  if (TableWriter* w = ctx.writer("cotizaciones", {"NombreProducto", "CodigoAB", "Cantidad", "Valor", "Fecha", "Hora",
                                                   "Mesero", "IdFactura", "Descuento", "Negocio", "Impx", "BImp",
                                                   "ImpVr", "Documento", "Referido", "CodigoInterno"})) {
    for (int i = 0; i < 3; ++i) {
      // Quotations use products 4, 5 and 6.
      const Product& p = ctx.catalog.products[static_cast<size_t>(4 + i)];
      double value = p.price * 20;
      // The 8% tax is treated as included in the value, for example price 10000 gives value
      // 200000, base round(185185.19) = 185185 and tax 14815.
      double base = std::round(value * 100 / 108);
      w->insert({text(p.name), text(p.code), number(20), number(value), day(ctx.today - 2), text("10:15:00"),
                 text("ANDREA"), whole(i + 1), number(0), text(p.area), text(p.tax), number(base), number(value - base),
                 text(""), text(""), text("COT-" + std::to_string(i + 1))});
    }
  }
  if (TableWriter* w = ctx.writer("calificacion", {"Email", "ws", "Nombre", "Comentarios", "Fecha", "Registra", "idSyA",
                                                   "Item1", "Item2", "Item3", "opinion1", "idFactura"})) {
    for (int i = 0; i < 4; ++i) {
      const Person& c = ctx.catalog.customers[static_cast<size_t>(2 + i)];
      // Item1 alternates 5, 4, 5, 4. Dates run back from today-1 to today-4, and invoice ids run
      // up from first_invoice.
      w->insert({text(c.mail), text(c.phone), text(c.name), text(i % 2 ? "Muy buena atencion" : "Comida deliciosa"),
                 day(ctx.today - 1 - i), text("CARLOS"), text(ctx.branch), whole(5 - i % 2), whole(4), whole(5),
                 text("Volveria"), whole(ctx.first_invoice + i)});
    }
  }
  if (TableWriter* w =
          ctx.writer("OrdenCompra", {"id", "Codigo", "Nombre", "Referencia", "Saldo", "stockMin", "stockMax", "Compra",
                                     "Valor", "Unidad", "Fecha", "Hora", "Responsable", "Documento", "inventario"})) {
    int64_t id = 0;
    for (const char* code : {"10001", "10002", "10008"}) {
      const Item* i = ctx.catalog.item(code);
      // Saldo is written as the minimum stock, and the purchase fills the gap up to the maximum:
      // with stock_min 10, stock_max 30 and cost 2000, Compra is 20 and Valor 40000.
      w->insert({whole(++id), text(i->code), text(i->name), text(""), number(i->stock_min), number(i->stock_min),
                 number(i->stock_max), number(i->stock_max - i->stock_min),
                 number((i->stock_max - i->stock_min) * i->cost), text(i->measure), day(ctx.today), day(clock(7, 30)),
                 text("ANDREA"), whole(1), text("Semanal")});
    }
  }
  if (TableWriter* w =
          ctx.writer("AuxAbonosReservas", {"Fecha", "Nombre", "Mesa", "Estado", "idfactura", "Valor", "Especie"})) {
    // Fecha here is text in year-month-day form, not a date value.
    w->insert({text(jet::date_text_ymd(ctx.today)), text(ctx.catalog.customers[3].name), text("Mesa 4"),
               text("Abonado"), whole(0), number(50000), text("Efectivo")});
  }
}

}  // namespace

// Each part asks for its own writers, so this order only decides the order in which tables and
// rows are produced.
void write_extras(Context& ctx) {
  reservations(ctx);
  branches(ctx);
  queue(ctx);
  corrections(ctx);
  order_history(ctx);
  current_only(ctx);
}

}  // namespace mantora::posdb::demo
