// demo_internal.h — what the parts of the demo writer share: the restaurant's
// fixed catalogue, the running state of a write, and value helpers.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "jet/value.h"
#include "posdb/demo.h"
#include "posdb/random.h"
#include "posdb/table_writer.h"

namespace mantora::posdb::demo {

// ---- value helpers ------------------------------------------------------------

inline jet::Value text(std::string s) { return jet::Value::string(std::move(s)); }
inline jet::Value number(double d) { return jet::Value::double_(d); }
inline jet::Value whole(int64_t n) { return jet::Value::long_(n); }
inline jet::Value day(double d) { return jet::Value::date(d); }
inline jet::Value flag(bool b) { return jet::Value::boolean(b); }
inline jet::Value nothing() { return jet::Value::null(); }

/// A whole amount as the ledger writes numbers into text columns.
std::string amount_text(double value);
/// An Access time of day (fraction of a day) for hours and minutes.
double clock(int hour, int minute, int second = 0);

// ---- the catalogue --------------------------------------------------------------

// A product of the menu. Products with a recipe are also stock items
// (code equal to the product's), prepared and never counted.
struct Product {
  std::string code;  // CodigoAB, six digits
  std::string name;
  std::string category;
  std::string area;  // preparation area (NEGOCIO)
  double price = 0;  // precio1
  std::string tax;   // Impx: "IVA 8%", "Exento" or ""
  int weight = 1;    // how often it is ordered, relatively
};

// A stock item (insumo).
struct Item {
  std::string code;  // five digits for raw and prepared items, six for products
  std::string name;
  std::string type;  // "Materia Prima", "Preparado", "Producto"
  std::string category;
  std::string measure;
  double size = 1;  // Cantidad: the size of one unit in its measure
  int group = 0;    // Inventario: 0 prepared, else the counted group
  bool is_product = false;
  std::string parent;  // Padre: empty, the item's own code or a parent item's
  double cost = 0;     // cost of one measure unit
  double stock_min = 0, stock_max = 0;
  std::string supplier;  // the third party that sells it (stocked items)
  // Last stock count, filled while the history is written.
  double counted_on = 0;
  double counted = 0;
};

struct RecipeLine {
  std::string product_code;
  std::string type;  // "FIJO" or "RELACION"
  std::string item_code;
  double quantity = 0;
  std::string group;  // NombreGrupo
};

struct Person {
  int64_t id = 0;
  std::string document;
  std::string document_type;  // "CC", "NIT", "CE"
  std::string name;
  std::string address;
  std::string city;
  std::string phone;
  std::string mail;
  std::string nick;    // users only
  std::string access;  // users only: MAESTRO, CAJERO, MESERO
  std::string labour;  // users only
};

struct Expense {
  std::string code;  // nine-digit account code
  int control = 0;
  std::string name;
  std::string type;  // "GASTOS" or "FIJO"
};

struct Catalog {
  std::vector<Product> products;
  std::vector<Item> items;
  std::vector<RecipeLine> recipes;
  std::vector<Person> employees;  // also users of PW
  std::vector<Person> customers;  // the first is the final consumer
  std::vector<Person> suppliers;
  std::vector<int64_t> duplicated_customers;  // ids whose row is written twice, under a second id
  std::vector<std::string> zones;
  std::vector<std::pair<std::string, std::string>> tables;  // (table, zone)
  std::vector<Expense> expenses;

  const Product* product(const std::string& code) const;
  Item* item(const std::string& code);
  const Item* item(const std::string& code) const;
  const Person& employee(const std::string& nick) const;
  std::vector<const Product*> weighted_menu() const;  // each product `weight` times
};

/// The restaurant's fixed catalogue; names of people come from `rng`.
Catalog make_catalog(Rng& rng);

// ---- one write ---------------------------------------------------------------------

// A sale line of a past day, kept for the order-line history.
struct SaleLine {
  std::string table, product_code, product_name, waiter, area, tax, state;
  double quantity = 0, value = 0, base = 0, tax_value = 0, time = 0;
  int64_t invoice = 0;
  std::string customer;
};

struct Context {
  Context(engine::Database& db, const DemoOptions& options);

  engine::Database& db;
  DemoOptions options;
  Shape shape;
  Rng rng;
  Catalog catalog;
  double today = 0;            // the open working day
  double first_day = 0;        // the first history day
  std::string key;             // the setting Clave
  std::string branch = "001";  // the setting Codigo Sucursales y Agencias
  int64_t first_invoice = 1001;
  int64_t next_invoice = 1001;
  std::vector<SaleLine> recent_sales;  // the sale lines of the last history day
  std::map<std::string, int64_t> counts;

  /// A writer for `table`, if the shape has it; its rows are counted.
  TableWriter* writer(const std::string& table, std::vector<std::string> columns);
  /// Adds rows written by other means (INSERT ... SELECT).
  void count(const std::string& table, int64_t rows) { counts[table] += rows; }
  /// Rows written per table so far, by every means.
  std::map<std::string, int64_t> totals() const;
  /// The value of a column whose type differs between the shapes: text in
  /// the old shape, a number in the current one.
  jet::Value text_or_number(const std::string& table, const std::string& column, double value) const;

 private:
  std::vector<std::unique_ptr<TableWriter>> writers_;
};

// The parts, in the order write_demo runs them.
void write_history(Context& ctx);   // demo_ledger.cpp: ledger, summary, movements, payables
void write_workday(Context& ctx);   // demo_workday.cpp: the open working day
void write_catalog(Context& ctx);   // demo_catalog.cpp: menu, items, recipes, people, dining room
void write_settings(Context& ctx);  // demo_settings.cpp: settings, functions, profiles
void write_extras(Context& ctx);    // demo_extras.cpp: reservations, attendance, branches, queue

}  // namespace mantora::posdb::demo
