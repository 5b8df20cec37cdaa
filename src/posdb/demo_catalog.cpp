// demo_catalog.cpp — the catalogue tables: third parties and users, the
// dining room, products, stock items and recipes, the expense list, side
// dishes, preparations and the category panel.
#include "jet/dates.h"
#include "posdb/demo_internal.h"

namespace mantora::posdb::demo {

namespace {

void third_parties(Context& ctx) {
  const Catalog& cat = ctx.catalog;
  // The order of these 32 columns fixes the order of the 32 values in write below; adding or
  // moving a column means changing both together.
  TableWriter* w =
      ctx.writer("terceros", {"IdTercero",   "IdDocumento",       "Nombre",         "Representante", "TipoDocumento",
                              "Persona",     "GranContribuyente", "Autorretenedor", "Regimen",       "Direccion",
                              "Ciudad",      "Telefono1",         "Telefono2",      "Mail",          "Sangre",
                              "Comentarios", "FNacimiento",       "FIngreso",       "FRetiro",       "Proveedor",
                              "Cliente",     "Empleado",          "Socio",          "Otro",          "SyA",
                              "IdCliente",   "Actividad",         "Retefuente",     "sReteICA",      "nReteICA",
                              "Cupo",        "Departamento"});
  const double born = jet::date_serial(1985, 6, 15), joined = jet::date_serial(2020, 2, 1);
  // A NIT document marks a company: it gets a manager as representative, Juridica and Comun, while
  // a person is their own representative. Only employees get a blood type and birth and entry
  // dates; everyone else gets day(0). Every customer but id 1 gets a credit limit of 2000000.
  auto write = [&](int64_t id, const Person& p, bool supplier, bool customer, bool employee) {
    bool company = p.document_type == "NIT";
    w->insert({whole(id),
               text(p.document),
               text(p.name),
               text(company ? "Gerente" : p.name),
               text(p.document_type),
               text(company ? "Juridica" : "Natural"),
               text("No"),
               text("No"),
               text(company ? "Comun" : "Simplificado"),
               text(p.address),
               text(p.city),
               text(p.phone),
               text(""),
               text(p.mail),
               text(employee ? "O+" : ""),
               text(""),
               day(employee ? born : 0),
               day(employee ? joined : 0),
               day(0),
               flag(supplier),
               flag(customer),
               flag(employee),
               flag(false),
               flag(false),
               flag(false),
               text(""),
               text(supplier ? "Proveedor de alimentos" : ""),
               number(supplier ? 2.5 : 0),
               text(""),
               number(0),
               number(customer && id != 1 ? 2000000 : 0),
               text("Cundinamarca")});
  };
  // Employees, customers and suppliers are written in that order under their own ids.
  for (const Person& p : cat.employees) write(p.id, p, false, false, true);
  for (const Person& p : cat.customers) write(p.id, p, false, true, false);
  for (const Person& p : cat.suppliers) write(p.id, p, true, false, false);
  // The same customer registered twice, as the duplicate removal finds them.
  int64_t next = 50;
  // Each id in duplicated_customers is written again under a new key counting up from 50. The copy
  // differs from the original only in IdTercero, and in Cupo when the original's id is 1.
  for (int64_t id : cat.duplicated_customers)
    for (const Person& p : cat.customers)
      if (p.id == id) write(next++, p, false, true, false);

  TableWriter* users = ctx.writer("PW", {"IDTERCERO", "IDEMPLEADO", "NOMBRE", "PW", "DOCUMENTO", "NICK", "ACCESO",
                                         "LABOR", "LUGAR", "FECHA", "BASE", "ACTUALIZA", "DIRECCION", "TELEFONO"});
  // IDEMPLEADO counts from 101 in employee order. The PW text is 1000 + 37 × id, so id 3 gives
  // "1111". Only CAJERO users get a base of 150000.
  int64_t employee = 100;
  for (const Person& p : cat.employees)
    users->insert({whole(p.id), whole(++employee), text(p.name), text(std::to_string(1000 + p.id * 37)),
                   text(p.document), text(p.nick), text(p.access), text(p.labour), text("Sede Centro"), day(joined),
                   number(p.access == "CAJERO" ? 150000 : 0), text(" "), text(p.address), text(p.phone)});
}

void dining_room(Context& ctx) {
  TableWriter* zones = ctx.writer("zonas", {"Zona"});
  for (const std::string& z : ctx.catalog.zones) zones->insert({text(z)});
  TableWriter* tables = ctx.writer("mesas", {"Mesa", "Zona", "Puestos", "Estado"});
  for (const auto& [table, zone] : ctx.catalog.tables)
    tables->insert({text(table), text(zone), jet::Value::integer(zone == "Barra" ? 2 : 4), text("Libre")});
}

void menu(Context& ctx) {
  const Catalog& cat = ctx.catalog;
  TableWriter* products = ctx.writer(
      "productos", {"CodigoAB", "NombreProducto", "Categoria", "Negocio", "precio1", "NoPropina", "Descripcion"});
  // NoPropina is set only for products of area Caja. Descripcion is the name followed by the
  // category in parentheses.
  for (const Product& p : cat.products)
    products->insert({text(p.code), text(p.name), text(p.category), text(p.area), number(p.price),
                      flag(p.area == "Caja"), text(p.name + " (" + p.category + ")")});

  TableWriter* items = ctx.writer(
      "insumos", {"Codigo", "Nombre", "Tipo", "Cantidad", "Categoria", "Medida", "Inventario", "Stock", "StockMx",
                  "EsProducto", "Padre", "UInvC", "UInvF", "CostoEstimado", "Costo", "CANTKAL", "idSyA"});
  const double never = jet::date_serial(2001, 1, 1);
  for (const Item& i : cat.items) {
    // An item with counted_on 0 has no count: both count columns get 0 and UInvF gets the fixed
    // date never instead.
    bool counted = i.counted_on != 0;
    items->insert({text(i.code), text(i.name), text(i.type), number(i.size), text(i.category), text(i.measure),
                   jet::Value::integer(i.group), number(i.stock_min), number(i.stock_max), flag(i.is_product),
                   text(i.parent), number(counted ? i.counted : 0), day(counted ? i.counted_on : never), number(i.cost),
                   number(i.cost), number(counted ? i.counted : 0), text(ctx.branch)});
  }

  TableWriter* recipes =
      ctx.writer("rzs", {"Producto", "IdProducto", "Tipo", "Insumo", "IdInsumo", "Cantidad", "Medida", "NombreGrupo"});
  for (const RecipeLine& r : cat.recipes) {
    const Item* item = cat.item(r.item_code);
    const Product* product = cat.product(r.product_code);
    const Item* prepared = cat.item(r.product_code);
    // A recipe's owner code may name a product or a prepared item. The owner name is the
    // product's, else the item's, else the raw code. A missing ingredient gives an empty name and
    // measure Unidad.
    std::string owner = product ? product->name : prepared ? prepared->name : r.product_code;
    recipes->insert({text(owner), text(r.product_code), text(r.type), text(item ? item->name : ""), text(r.item_code),
                     number(r.quantity), text(item ? item->measure : "Unidad"), text(r.group)});
  }

  TableWriter* sides = ctx.writer("Acompanamientos", {"NombreProducto", "Acompanamiento"});
  // The side dishes are a fixed list of product and side pairs, written as given.
  for (const auto& [product, side] :
       std::vector<std::pair<const char*, const char*>>{{"Bandeja paisa", "Arepa"},
                                                        {"Bandeja paisa", "Ensalada de la casa"},
                                                        {"Churrasco 400 g", "Papa criolla"},
                                                        {"Churrasco 400 g", "Yuca frita"},
                                                        {"Pechuga a la plancha", "Ensalada de la casa"},
                                                        {"Menu del dia", "Sopa del dia"}})
    sides->insert({text(product), text(side)});

  TableWriter* ingredients = ctx.writer("ingredientes", {"CODIGO", "NOMBRE", "Medida", "CANTIDAD"});
  // Only raw-material items of size 1 are written as ingredients, each with quantity 1.
  for (const Item& i : cat.items)
    if (i.type == "Materia Prima" && i.size == 1)
      ingredients->insert({text(i.code), text(i.name), text(i.measure), number(1)});

  TableWriter* prepared = ctx.writer("Preparaciones", {"Codigo", "Nombre", "Cantidad", "Medida", "Fecha", "Usuario"});
  // Each Preparado item gets one preparation of quantity 2, dated the day before the working day.
  for (const Item& i : cat.items)
    if (i.type == "Preparado")
      prepared->insert({text(i.code), text(i.name), number(2), text(i.measure), day(ctx.today - 1), text("ANDREA")});
}

void expense_list(Context& ctx) {
  TableWriter* w = ctx.writer(
      "inventar", {"CODIGO", "CONTROL", "NOMBRE", "Medida", "CantidadMedida", "PORCION", "TIPO", "FECHA", "CANTIDAD"});
  const double loaded = jet::date_serial(2016, 7, 25);
  // Every expense is written with UNIDAD as measure and portion, quantity 0 and the same fixed
  // load date.
  for (const Expense& e : ctx.catalog.expenses)
    w->insert({text(e.code), whole(e.control), text(e.name), text("UNIDAD"), number(1), text("UNIDAD"), text(e.type),
               day(loaded), number(0)});
}

// The first groups of the restaurant's category panel.
void panel(Context& ctx) {
  TableWriter* w = ctx.writer("PuAB", {"Codigo", "Nombre", "Img"});
  // Each code extends its parent's code by one digit, so "1" holds "11", which holds "111" and
  // "1112".
  struct Key {
    const char* code;
    const char* name;
    int img;  // 0: no picture
  };
  const Key keys[] = {
      {"1", "ALIMENTOS Y BEBIDAS NO ALCOHÒLICAS", 134},
      {"11", "ALIMENTOS", 0},
      {"111", "Pan y cereales", 130},
      {"1111", "ARROZ", 135},
      {"1112", "PAN", 130},
      {"112", "Carnes", 96},
      {"1121", "CARNE DE VACA", 96},
      {"1125", "CARNE DE AVE", 105},
      {"12", "BEBIDAS NO ALCOHÒLICAS", 120},
      {"121", "Café cacao e infusiones", 122},
      {"1211", "CAFE, CACAO E INFUSIONES", 122},
      {"2", "BEBIDAS ALCOHÒLICAS , TABACO  Y ENVOLTURAS", 113},
      {"21", "BEBIDAS ALCOHÒLICAS", 114},
      {"213", "Cerveza", 116},
      {"2131", "CERVEZA", 116},
  };
  // An img of 0 is written as null rather than as the number 0.
  for (const Key& k : keys) w->insert({text(k.code), text(k.name), k.img ? whole(k.img) : nothing()});
}

}  // namespace

// None of these parts draws random numbers; they only write ctx.catalog as the Context constructor
// made it, so the same seed gives the same rows.
void write_catalog(Context& ctx) {
  third_parties(ctx);
  dining_room(ctx);
  menu(ctx);
  expense_list(ctx);
  panel(ctx);
}

}  // namespace mantora::posdb::demo
