// demo_menu.cpp — the restaurant's fixed catalogue: its menu, stock items,
// recipes, staff, customers, suppliers, dining room and expense list.
#include <algorithm>
#include <stdexcept>

#include "posdb/demo_internal.h"

namespace mantora::posdb::demo {

namespace {

// Stock items bought from suppliers, counted in two groups (1 kitchen, 2 bar).
struct RawItem {
  // Stock code; make_catalog also copies it into Item::parent, so each bought item is its own
  // parent, and the rows of kRecipes name items by this code.
  const char* code;
  const char* name;
  const char* category;
  const char* measure;
  // Units in one purchase of the item: 24 for the soda case, 750 for a bottle counted in
  // Mililitro. In make_catalog it sets stock_min to size * 5 and stock_max to size * 40, so the
  // wine bottle gets 3750 and 30000.
  double size;
  // Group 0 is kept for items made here (prepared items and products with a recipe), so a raw item
  // is always 1 or 2.
  int group;
  // Cost of one unit of the measure, which is what recipe_cost multiplies by a recipe quantity:
  // the wine at 60 per Mililitro makes a 750 ml bottle 45000, and the 150 ml glass in kRecipes
  // 9000.
  double cost;
  // Id of a supplier built in make_catalog (100 plus its place in the suppliers list), stored as
  // text in Item::supplier.
  int64_t supplier;
};

// Codes from 10001 to 10023 are bought for the kitchen, except the coffee, which is counted with
// the bar. Codes from 10030 are the bar's cases and bottles.
const RawItem kRawItems[] = {
    {"10001", "Carne de res", "Carnes", "Kilo", 1, 1, 28000, 100},
    {"10002", "Pechuga de pollo", "Carnes", "Kilo", 1, 1, 16000, 101},
    {"10003", "Chorizo", "Carnes", "Unidad", 1, 1, 1800, 100},
    {"10004", "Filete de tilapia", "Pescados", "Kilo", 1, 1, 22000, 102},
    {"10005", "Camaron", "Pescados", "Kilo", 1, 1, 45000, 102},
    {"10006", "Papa criolla", "Verduras", "Kilo", 1, 1, 3500, 103},
    {"10007", "Papa pastusa", "Verduras", "Kilo", 1, 1, 2200, 103},
    {"10008", "Arroz", "Granos", "Kilo", 1, 1, 4200, 104},
    {"10009", "Frijol", "Granos", "Kilo", 1, 1, 7800, 104},
    {"10010", "Aguacate", "Verduras", "Unidad", 1, 1, 2500, 103},
    {"10011", "Tomate", "Verduras", "Kilo", 1, 1, 3800, 103},
    {"10012", "Cebolla", "Verduras", "Kilo", 1, 1, 3000, 103},
    {"10013", "Platano maduro", "Verduras", "Unidad", 1, 1, 1200, 103},
    {"10014", "Limon", "Frutas", "Kilo", 1, 1, 4000, 103},
    {"10015", "Mora", "Frutas", "Kilo", 1, 1, 7000, 103},
    {"10016", "Lulo", "Frutas", "Kilo", 1, 1, 6500, 103},
    {"10017", "Azucar", "Granos", "Kilo", 1, 1, 4300, 104},
    {"10018", "Leche", "Lacteos", "Litro", 1, 1, 3900, 105},
    {"10019", "Queso campesino", "Lacteos", "Kilo", 1, 1, 18000, 105},
    {"10020", "Harina de trigo", "Granos", "Kilo", 1, 1, 3600, 104},
    {"10021", "Huevos", "Lacteos", "Unidad", 1, 1, 550, 101},
    {"10022", "Aceite", "Granos", "Litro", 1, 1, 9800, 104},
    {"10023", "Cafe molido", "Bebidas", "Kilo", 1, 2, 32000, 107},
    {"10030", "Gaseosa caja x24", "Bebidas", "Unidad", 24, 2, 1600, 106},
    {"10031", "Cerveza caja x30", "Licores", "Unidad", 30, 2, 2600, 106},
    {"10032", "Vino tinto botella", "Licores", "Mililitro", 750, 2, 60, 106},
    {"10033", "Ron blanco botella", "Licores", "Mililitro", 750, 2, 55, 106},
};

// Items prepared in the kitchen from their own recipe, never counted.
struct Prepared {
  const char* code;
  const char* name;
  const char* measure;
};

// Each code here also appears as a product in kRecipes. Its cost is not listed: make_catalog
// derives it from those sub-recipe rows.
const Prepared kPrepared[] = {
    {"30001", "Salsa de la casa", "Litro"},
    {"30002", "Arroz preparado", "Kilo"},
    {"30003", "Pulpa de mora", "Litro"},
    {"30004", "Pulpa de lulo", "Litro"},
};

// The menu. Resale items (no recipe) are stocked; their parent, when they
// have one, is the case they are bought in.
struct MenuEntry {
  const char* code;
  const char* name;
  const char* category;
  // Preparation area passed on to the Product unchanged, e.g. Cocina, Parrilla, Bar or Caja.
  const char* area;
  double price;
  // Tax label as text; the cheese add-on and the takeaway box carry an empty label.
  const char* tax;
  // Number of copies of the product that weighted_menu returns, so higher weights are drawn more
  // often from that list.
  int weight;
  // An empty string also marks a resale item, but one bought singly, so make_catalog uses the
  // item's own code as its parent. Examples are 200102 and 200202.
  const char* resale_parent;  // nullptr: made from a recipe (or not stocked at all)
  // Read only for resale entries; for recipe entries it is 0 and the cost comes from recipe_cost
  // instead.
  double resale_cost;
};

// Products are pushed in this order. Codes starting with 1 are food, add-ons and the takeaway box;
// codes starting with 2 are drinks and liquor.
const MenuEntry kMenu[] = {
    {"100101", "Patacones con hogao", "Entradas", "Cocina", 12000, "IVA 8%", 3, nullptr, 0},
    {"100102", "Empanadas x3", "Entradas", "Cocina", 9000, "IVA 8%", 4, nullptr, 0},
    {"100103", "Chorizo con arepa", "Entradas", "Parrilla", 11000, "IVA 8%", 3, nullptr, 0},
    {"100104", "Ceviche de camaron", "Entradas", "Cocina", 24000, "IVA 8%", 2, nullptr, 0},
    {"100201", "Bandeja paisa", "Platos Fuertes", "Cocina", 32000, "IVA 8%", 6, nullptr, 0},
    {"100202", "Churrasco 400 g", "Platos Fuertes", "Parrilla", 45000, "IVA 8%", 4, nullptr, 0},
    {"100203", "Pechuga a la plancha", "Platos Fuertes", "Parrilla", 29000, "IVA 8%", 5, nullptr, 0},
    {"100204", "Filete de tilapia frita", "Platos Fuertes", "Cocina", 34000, "IVA 8%", 3, nullptr, 0},
    {"100205", "Arroz con pollo", "Platos Fuertes", "Cocina", 26000, "IVA 8%", 4, nullptr, 0},
    {"100206", "Hamburguesa de la casa", "Platos Fuertes", "Parrilla", 28000, "IVA 8%", 5, nullptr, 0},
    {"100207", "Cazuela de mariscos", "Platos Fuertes", "Cocina", 52000, "IVA 8%", 2, nullptr, 0},
    {"100208", "Menu del dia", "Platos Fuertes", "Cocina", 17000, "IVA 8%", 8, nullptr, 0},
    {"100301", "Torta de chocolate", "Postres", "Reposteria", 9500, "IVA 8%", 3, nullptr, 0},
    {"100302", "Flan de caramelo", "Postres", "Reposteria", 8000, "IVA 8%", 2, nullptr, 0},
    {"100303", "Brevas con arequipe", "Postres", "Reposteria", 9000, "IVA 8%", 1, nullptr, 0},
    {"100401", "Porcion de papas a la francesa", "Adicionales", "Cocina", 7000, "IVA 8%", 3, nullptr, 0},
    {"100402", "Porcion de arroz", "Adicionales", "Cocina", 4000, "IVA 8%", 2, nullptr, 0},
    {"100403", "Adicion de queso", "Adicionales", "Cocina", 3000, "", 2, nullptr, 0},
    {"100404", "Empaque para llevar", "Adicionales", "Caja", 1000, "", 2, nullptr, 0},
    {"200101", "Gaseosa 350 ml", "Bebidas", "Bar", 4500, "IVA 8%", 7, "10030", 1600},
    {"200102", "Agua sin gas", "Bebidas", "Bar", 3500, "Exento", 3, "", 1100},
    {"200103", "Limonada natural", "Bebidas", "Bar", 6000, "IVA 8%", 7, nullptr, 0},
    {"200104", "Jugo de mora en agua", "Bebidas", "Bar", 6500, "IVA 8%", 4, nullptr, 0},
    {"200105", "Jugo de lulo en leche", "Bebidas", "Bar", 7500, "IVA 8%", 3, nullptr, 0},
    {"200106", "Cafe tinto", "Bebidas", "Bar", 2500, "IVA 8%", 4, nullptr, 0},
    {"200107", "Capuccino", "Bebidas", "Bar", 6000, "IVA 8%", 3, nullptr, 0},
    {"200201", "Cerveza nacional", "Licores", "Bar", 6000, "IVA 8%", 6, "10031", 2600},
    {"200202", "Cerveza importada", "Licores", "Bar", 9500, "IVA 8%", 2, "", 4200},
    {"200203", "Copa de vino tinto", "Licores", "Bar", 16000, "IVA 8%", 2, nullptr, 0},
    {"200204", "Aguardiente media", "Licores", "Bar", 48000, "IVA 8%", 1, "", 21000},
    {"200205", "Coctel de la casa", "Licores", "Bar", 22000, "IVA 8%", 2, nullptr, 0},
};

// One row of a recipe or of a choice list, naming the product and the item by code.
struct Ingredient {
  const char* product;
  // This may equal product, as with the lemonade; recipe_cost skips such a row so it adds no cost.
  const char* item;
  double quantity;
};

// Fixed ingredients (FIJO) of each recipe; quantities in the item's measure.
const Ingredient kRecipes[] = {
    {"100101", "10013", 2},
    {"100101", "30001", 0.1},
    {"100102", "10020", 0.15},
    {"100102", "10001", 0.1},
    {"100102", "10022", 0.05},
    {"100103", "10003", 1},
    {"100103", "10020", 0.1},
    {"100104", "10005", 0.15},
    {"100104", "10014", 0.1},
    {"100104", "10012", 0.05},
    {"100104", "10011", 0.05},
    {"100201", "10001", 0.15},
    {"100201", "10003", 1},
    {"100201", "10009", 0.15},
    {"100201", "30002", 0.2},
    {"100201", "10021", 1},
    {"100201", "10013", 1},
    {"100201", "10010", 0.5},
    {"100202", "10001", 0.4},
    {"100202", "10006", 0.2},
    {"100202", "30001", 0.05},
    {"100203", "10002", 0.3},
    {"100203", "30002", 0.2},
    {"100203", "10011", 0.05},
    {"100204", "10004", 0.35},
    {"100204", "10013", 1},
    {"100204", "30002", 0.2},
    {"100204", "10014", 0.05},
    {"100205", "10002", 0.2},
    {"100205", "30002", 0.3},
    {"100206", "10001", 0.18},
    {"100206", "10020", 0.08},
    {"100206", "10019", 0.05},
    {"100206", "10011", 0.05},
    {"100206", "10007", 0.2},
    {"100206", "10022", 0.05},
    {"100207", "10005", 0.2},
    {"100207", "10004", 0.15},
    {"100207", "10018", 0.2},
    {"100207", "30002", 0.2},
    {"100208", "10002", 0.15},
    {"100208", "10009", 0.1},
    {"100208", "30002", 0.2},
    {"100208", "10013", 1},
    {"100301", "10020", 0.08},
    {"100301", "10021", 2},
    {"100301", "10017", 0.05},
    {"100301", "10018", 0.1},
    {"100302", "10018", 0.2},
    {"100302", "10021", 2},
    {"100302", "10017", 0.06},
    {"100401", "10007", 0.25},
    {"100401", "10022", 0.05},
    {"100402", "30002", 0.2},
    {"200103", "10014", 0.08},
    {"200103", "10017", 0.03},
    // The lemonade names itself: the recipe explosion must stop there.
    {"200103", "200103", 1},
    {"200104", "30003", 0.25},
    {"200104", "10017", 0.02},
    {"200105", "30004", 0.25},
    {"200105", "10018", 0.2},
    {"200106", "10023", 0.01},
    {"200106", "10017", 0.01},
    {"200107", "10023", 0.015},
    {"200107", "10018", 0.15},
    {"200203", "10032", 150},
    {"200205", "10033", 60},
    {"200205", "10014", 0.05},
    {"200205", "10017", 0.02},
    // Sub-recipes of the prepared items.
    {"30001", "10011", 0.5},
    {"30001", "10012", 0.2},
    {"30001", "10022", 0.1},
    {"30002", "10008", 0.5},
    {"30002", "10022", 0.05},
    {"30002", "10012", 0.05},
    {"30003", "10015", 0.8},
    {"30003", "10017", 0.2},
    {"30004", "10016", 0.8},
    {"30004", "10017", 0.2},
};

// Choices offered with a product (RELACION rows, ignored by the costing).
const Ingredient kChoices[] = {
    {"100208", "30002", 0.2},
    {"100208", "10007", 0.2},
    {"100202", "10007", 0.2},
    {"100202", "10006", 0.2},
};

// Holds 20 names, matching rng.below(20) in person.
const char* const kFirstNames[] = {"MARIA",    "JUAN",      "ANA",     "LUIS",      "CAMILA",  "ANDRES", "PAULA",
                                   "SANTIAGO", "VALENTINA", "FELIPE",  "LAURA",     "DAVID",   "SOFIA",  "MIGUEL",
                                   "CATALINA", "JULIAN",    "NATALIA", "SEBASTIAN", "DANIELA", "RICARDO"};
// Holds 20 surnames; person draws two of them independently, so both surnames can be the same.
const char* const kSurnames[] = {"GARCIA",  "RODRIGUEZ", "MARTINEZ", "LOPEZ",  "GONZALEZ", "HERNANDEZ", "PEREZ",
                                 "SANCHEZ", "RAMIREZ",   "TORRES",   "FLOREZ", "RIVERA",   "GOMEZ",     "DIAZ",
                                 "REYES",   "MORENO",    "JIMENEZ",  "ROJAS",  "VARGAS",   "CASTRO"};
// Holds five street types, matching rng.below(5) in address.
const char* const kStreets[] = {"Calle", "Carrera", "Avenida", "Diagonal", "Transversal"};
// Bogota fills three of the six slots drawn by rng.below(6), so it comes up more often than the
// other cities.
const char* const kCities[] = {"Bogota", "Bogota", "Bogota", "Chia", "Soacha", "Cajica"};

// Only the bytes A to Z are lowered; any other byte, including the bytes of accented letters,
// passes through unchanged.
std::string lower_ascii(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

// Builds an address such as "Carrera 45 # 12 - 7" from four draws. The draws are taken in a fixed
// order from the shared rng, so reordering them changes every value generated afterwards.
std::string address(Rng& rng) {
  return std::string(kStreets[rng.below(5)]) + " " + std::to_string(rng.between(1, 170)) + " # " +
         std::to_string(rng.between(1, 99)) + " - " + std::to_string(rng.between(1, 99));
}

// Adds nine digits from 100000000 to 229999999 after the "3", giving a ten-digit number that
// starts with 31 or 32.
std::string mobile(Rng& rng) { return "3" + std::to_string(rng.between(100000000, 229999999)); }

Person person(Rng& rng, int64_t id) {
  Person p;
  p.id = id;
  std::string first = kFirstNames[rng.below(20)];
  std::string last = kSurnames[rng.below(20)];
  std::string second = kSurnames[rng.below(20)];
  p.name = first + " " + last + " " + second;
  p.document = std::to_string(rng.between(10000000, 1099999999));
  p.document_type = rng.percent(90) ? "CC" : "CE";
  p.address = address(rng);
  p.city = kCities[rng.below(6)];
  p.phone = mobile(rng);
  p.mail = lower_ascii(first) + "." + lower_ascii(last) + std::to_string(id) + "@correo.com";
  return p;
}

Person company(Rng& rng, int64_t id, const char* name) {
  Person p;
  p.id = id;
  p.name = name;
  p.document = "9" + std::to_string(rng.between(10000000, 99999999)) + "-" + std::to_string(rng.below(10));
  p.document_type = "NIT";
  p.address = address(rng);
  p.city = "Bogota";
  p.phone = "60" + std::to_string(rng.between(12000000, 19999999));
  std::string mail;
  for (char c : lower_ascii(name)) {
    if (c >= 'a' && c <= 'z') mail += c;
    // The size is checked after each letter is appended, so the name stops at exactly 14 letters.
    if (mail.size() >= 14) break;
  }
  p.mail = "ventas@" + mail + ".com";
  return p;
}

// Name, document, nick and profile are fixed; rng supplies only the address and the phone. The
// nick gives the mail and is the key for Catalog::employee.
Person employee(int64_t id, const char* name, const char* document, const char* nick, const char* access,
                const char* labour, Rng& rng) {
  Person p;
  p.id = id;
  p.name = name;
  p.document = document;
  p.document_type = "CC";
  p.address = address(rng);
  p.city = "Bogota";
  p.phone = mobile(rng);
  p.mail = lower_ascii(nick) + "@restaurante.com";
  p.nick = nick;
  p.access = access;
  p.labour = labour;
  return p;
}

}  // namespace

// Linear search that returns the first product with this code, or nullptr if none matches.
const Product* Catalog::product(const std::string& code) const {
  for (const Product& p : products)
    if (p.code == code) return &p;
  return nullptr;
}

// Mutable lookup, so callers can change an item in place, such as its cost, stock levels or count.
// Returns nullptr when the code is not found.
Item* Catalog::item(const std::string& code) {
  for (Item& i : items)
    if (i.code == code) return &i;
  return nullptr;
}

const Item* Catalog::item(const std::string& code) const {
  for (const Item& i : items)
    if (i.code == code) return &i;
  return nullptr;
}

// Unlike the code lookups, an unknown nick throws std::logic_error instead of returning null.
const Person& Catalog::employee(const std::string& nick) const {
  for (const Person& p : employees)
    if (p.nick == nick) return p;
  throw std::logic_error("no employee " + nick);
}

// Repeats a pointer to each product weight times. The weights of kMenu add up to 108, so "Menu del
// dia" fills 8 of 108 slots. The pointers point into products, so growing that vector afterwards
// invalidates them.
std::vector<const Product*> Catalog::weighted_menu() const {
  std::vector<const Product*> out;
  for (const Product& p : products)
    for (int i = 0; i < p.weight; ++i) out.push_back(&p);
  return out;
}

// Builds everything in an order that matters: products, raw items, prepared items, stocked
// products, recipe rows, then costs. The cost pass needs every item and recipe row in place first.
// Employees, customers and suppliers then take their draws from rng.
Catalog make_catalog(Rng& rng) {
  Catalog c;
  // Braced initialisation, so the order of these fields must follow the declaration of Product.
  for (const MenuEntry& m : kMenu) c.products.push_back({m.code, m.name, m.category, m.area, m.price, m.tax, m.weight});

  for (const RawItem& r : kRawItems) {
    Item i;
    i.code = r.code;
    i.name = r.name;
    i.type = "Materia Prima";
    i.category = r.category;
    i.measure = r.measure;
    i.size = r.size;
    i.group = r.group;
    i.parent = r.code;
    i.cost = r.cost;
    // With a case of 24 sodas this gives a minimum of 120 and a maximum of 960; items bought by
    // the kilo get 5 and 40.
    i.stock_min = r.size * 5;
    i.stock_max = r.size * 40;
    i.supplier = std::to_string(r.supplier);
    c.items.push_back(i);
  }
  for (const Prepared& p : kPrepared) {
    Item i;
    i.code = p.code;
    i.name = p.name;
    i.type = "Preparado";
    i.category = "Preparaciones";
    i.measure = p.measure;
    // Group 0 marks items made here; this is what lets the recipe explosion in History::explode
    // recurse into them.
    i.group = 0;
    i.parent = "";  // no parent: the costing reads an empty Padre as the item itself
    c.items.push_back(i);
  }
  // Only menu entries that are resold, or that have a fixed recipe row, become stocked items.
  // Entries such as 100303, 100403 and 100404 have neither and are skipped.
  for (const MenuEntry& m : kMenu) {
    bool resale = m.resale_parent != nullptr;
    bool has_recipe = false;
    // Only kRecipes is searched, so a product that appears only in kChoices does not become a
    // stocked item.
    for (const Ingredient& g : kRecipes) has_recipe = has_recipe || m.code == std::string(g.product);
    if (!resale && !has_recipe) continue;  // sold without stock control
    Item i;
    i.code = m.code;
    i.name = m.name;
    i.type = "Producto";
    i.is_product = true;
    i.measure = "Unidad";
    if (resale) {
      i.category = m.category;
      i.group = 2;
      // 200101 gets parent 10030, its case of 24, while 200102 has an empty parent and gets its
      // own code.
      i.parent = *m.resale_parent ? m.resale_parent : m.code;
      i.cost = m.resale_cost;
      i.stock_min = 12;
      i.stock_max = 96;
      // Every resale item is bought from supplier 106, whatever its category.
      i.supplier = "106";
    } else {
      // Recipe products keep cost unset here; the cost pass below fills it from their ingredients.
      i.category = "Producto Terminado";
      i.group = 0;
      i.parent = m.code;
    }
    c.items.push_back(i);
  }
  // Fixed rows come first, then the choice rows, which are typed RELACION so recipe_cost and the
  // explosion skip them.
  for (const Ingredient& g : kRecipes) c.recipes.push_back({g.product, "FIJO", g.item, g.quantity, "Receta"});
  for (const Ingredient& g : kChoices)
    c.recipes.push_back({g.product, "RELACION", g.item, g.quantity, "Acompanamiento"});

  // Costs of what is made here: the prepared items first (they only use
  // bought items), then the products, per unit of their measure.
  auto recipe_cost = [&c](const std::string& code) {
    // Sums quantity times item cost over the FIJO rows of one code. It skips the row that names
    // the code itself and rows whose item is not found. The sauce 30001 costs 0.5 × 3800 + 0.2 ×
    // 3000 + 0.1 × 9800 = 3480 per litre.
    double total = 0;
    for (const RecipeLine& r : c.recipes) {
      if (r.product_code != code || r.type != "FIJO" || r.item_code == code) continue;
      const Item* i = c.item(r.item_code);
      if (i) total += r.quantity * i->cost;
    }
    return total;
  };
  // Prepared items must be priced first, because products such as 100101 use them: 2 × 1200 + 0.1
  // × 3480 = 2748. Priced the other way round, a product would read the prepared item's cost
  // before it was set.
  for (Item& i : c.items)
    if (i.type == "Preparado") i.cost = recipe_cost(i.code);
  // Group 0 restricts this to recipe products; resale products keep the resale_cost copied from
  // kMenu.
  for (Item& i : c.items)
    if (i.type == "Producto" && i.group == 0) i.cost = recipe_cost(i.code);

  // The access values MAESTRO, CAJERO and MESERO match the profiles that write_settings inserts
  // into Accesos.
  c.employees = {
      employee(5, "ANDREA GOMEZ RIVERA", "52345678", "ANDREA", "MAESTRO", "ADMINISTRADOR", rng),
      employee(7, "CARLOS RUIZ MORENO", "79456123", "CARLOS", "CAJERO", "CAJERO", rng),
      employee(9, "LUISA MORALES DIAZ", "1020345678", "LUISA", "MESERO", "MESERO", rng),
      employee(11, "JORGE PEREZ CASTRO", "80123987", "JORGE", "MESERO", "MESERO", rng),
      employee(13, "DIANA TORRES REYES", "1018456789", "DIANA", "MESERO", "MESERO", rng),
  };

  // Customer id 1 is fixed and drawn from no rng, so it is the same in every catalogue.
  Person final_consumer;
  final_consumer.id = 1;
  final_consumer.name = "CONSUMIDOR FINAL";
  final_consumer.document = "222222222222";
  final_consumer.document_type = "CC";
  final_consumer.address = "No registra";
  final_consumer.city = "Bogota";
  final_consumer.phone = "0";
  final_consumer.mail = "";
  c.customers.push_back(final_consumer);
  // Thirty customers, ids 20 to 49, each consuming rng draws in id order.
  for (int64_t id = 20; id < 50; ++id) c.customers.push_back(person(rng, id));
  // Both ids lie within the range of customers generated just above.
  c.duplicated_customers = {21, 33};

  // A supplier's place in this list plus 100 is its id, so kRawItems' ids 100 to 107 point to the
  // first eight names, and 106 is the drinks distributor used for resale items.
  const char* suppliers[] = {"CARNES EL NOGAL SAS",
                             "AVICOLA SANTA MARIA",
                             "PESQUERA DEL PACIFICO",
                             "FRUVER LA COSECHA",
                             "DISTRIBUIDORA DE GRANOS EL TRIGAL",
                             "LACTEOS DEL CAMPO",
                             "BEBIDAS Y LICORES DEL CENTRO",
                             "CAFE DE LA MONTANA",
                             "EMPRESAS PUBLICAS DE LA CIUDAD",
                             "GAS NATURAL DEL ORIENTE"};
  // The bound 10 must match the number of names in the list above.
  for (int64_t i = 0; i < 10; ++i) c.suppliers.push_back(company(rng, 100 + i, suppliers[i]));

  // The Domicilios zone gets no tables; the loops below create 22 tables in the other three zones.
  c.zones = {"Salon Principal", "Terraza", "Barra", "Domicilios"};
  for (int n = 1; n <= 12; ++n) c.tables.emplace_back("Mesa " + std::to_string(n), "Salon Principal");
  for (int n = 1; n <= 6; ++n) c.tables.emplace_back("Terraza " + std::to_string(n), "Terraza");
  for (int n = 1; n <= 4; ++n) c.tables.emplace_back("Barra " + std::to_string(n), "Barra");

  // Each row holds an account code, a number, a name and a type. The two cash-handover rows are
  // typed FIJO and carry number 0. The account codes 515005001 and 513550001 each appear twice.
  c.expenses = {
      {"513525001", 2, "ACUEDUCTO Y ALCANATARILLADO", "GASTOS"},
      {"510568001", 29, "APORTES ARP", "GASTOS"},
      {"510572001", 24, "APORTES CAJA DE COMPENSACION FAMILIAR", "GASTOS"},
      {"510569001", 38, "APORTES EPS", "GASTOS"},
      {"510575001", 84, "APORTES ICBF", "GASTOS"},
      {"510570001", 37, "APORTES PENSIONES Y CESANTIAS", "GASTOS"},
      {"515005001", 83, "ARREGLO CONSTRUCCIONES Y EDIFICACIONES", "GASTOS"},
      {"515005001", 83, "ARREGLO INSTALACIONES ELECTRICAS", "GASTOS"},
      {"515010001", 83, "ARREGLO MAQUINARIA Y EQUIPOS", "GASTOS"},
      {"512035001", 1, "ARRENDAMIENTO EQUIPO DE COMPUTO", "GASTOS"},
      {"512010001", 4, "ARRENDAMIENTO LOCAL", "GASTOS"},
      {"513505001", 88, "ASEO Y VIGILANCIA", "GASTOS"},
      {"511035001", 83, "ASESORIA TECNICA", "GASTOS"},
      {"519515001", 42, "CANTANTES Y MUSICOS", "GASTOS"},
      {"510563001", 57, "CAPACITACION PERSONAL", "GASTOS"},
      {"519560001", 21, "COMIDA EMPLEADOS", "GASTOS"},
      {"513550001", 14, "Comision Cambio sencillo", "GASTOS"},
      {"510518001", 7, "COMISIONES", "GASTOS"},
      {"510566001", 31, "DEPORTIVOS Y RECREACION", "GASTOS"},
      {"510551001", 26, "DOTACIONES Y UNIFORMES", "GASTOS"},
      {"519525001", 77, "Elementos de aseo y cafetería", "GASTOS"},
      {"920000001", 0, "ENTREGAR EFECTIVO", "FIJO"},
      {"519540001", 62, "Envases y empaques", "GASTOS"},
      {"513555001", 15, "GAS NATURAL", "GASTOS"},
      {"511095001", 86, "Honorarios por Servicios", "GASTOS"},
      {"510515001", 32, "HORAS EXTRAS", "GASTOS"},
      {"510506001", 12, "NOMINA", "GASTOS"},
      {"237095001", 13, "PROPINA EMPLEADOS", "GASTOS"},
      {"920000002", 0, "RECIBIR EFECTIVO", "FIJO"},
      {"515015001", 83, "REPARACIONES LOCATIVAS", "GASTOS"},
      {"519520001", 44, "REPRESENTACION Y RELACIONES PUBLICAS", "GASTOS"},
      {"510578001", 85, "SENA", "GASTOS"},
      {"513530001", 16, "SERVICIO DE ENERGIA", "GASTOS"},
      {"519545001", 65, "Taxis y buses", "GASTOS"},
      {"513535001", 18, "TELEFONO E INTERNET", "GASTOS"},
      {"513550001", 47, "Transporte, fletes y acarreos", "GASTOS"},
      {"519530001", 73, "Útiles, papelería y fotocopias", "GASTOS"},
  };
  return c;
}

}  // namespace mantora::posdb::demo
