// demo.cpp — runs the parts of the demo writer in one transaction and
// gathers what they wrote.
#include "posdb/demo.h"

#include <cmath>
#include <ctime>
#include <stdexcept>

#include "jet/dates.h"
#include "jet/numbers.h"
#include "posdb/demo_internal.h"
#include "posdb/lookup.h"

namespace mantora::posdb {

int64_t DemoSummary::count(const std::string& table) const {
  // Names are matched through same_name rather than exact map lookup; a table that got no rows
  // gives 0.
  for (const auto& [name, n] : rows)
    if (same_name(name, table)) return n;
  return 0;
}

int64_t DemoSummary::total() const {
  int64_t n = 0;
  for (const auto& [name, r] : rows) n += r;
  return n;
}

namespace demo {

// Rounds to the nearest whole number and prints it without decimals: 12345.6 gives "12346".
// llround rounds halves away from zero, so -2.5 gives "-3".
std::string amount_text(double value) { return std::to_string(static_cast<int64_t>(std::llround(value))); }

double clock(int hour, int minute, int second) { return jet::time_serial(hour, minute, second); }

namespace {

double local_today() {
  std::time_t now = std::time(nullptr);
  std::tm parts{};
  // localtime_r gives the calendar date in the local time zone. tm_year counts from 1900 and
  // tm_mon from 0, hence the offsets.
  localtime_r(&now, &parts);
  return jet::date_serial(parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday);
}

}  // namespace

Context::Context(engine::Database& db, const DemoOptions& options)
    : db(db), options(options), shape(options.shape), rng(options.seed) {
  Rng people = rng.fork(1);
  catalog = make_catalog(people);
  // A given today is truncated to its day, dropping any time part; 0 means the local date.
  // first_day lies `days` days earlier: today 45000 with 30 days gives 44970.
  today = options.today != 0 ? std::floor(options.today) : local_today();
  first_day = today - options.days;
  // seed % 900000 lies in 0..899999, so adding 100000 always gives six digits: seed 1 gives
  // "BRV100001".
  key = "BRV" + std::to_string(100000 + options.seed % 900000);
}

TableWriter* Context::writer(const std::string& table, std::vector<std::string> columns) {
  // A table the chosen shape lacks gives nullptr and no writer.
  if (!find_table(shape, table)) return nullptr;
  // The context owns every writer, so the pointer stays valid as long as ctx does. Each call makes
  // a new writer, even for a table that already has one.
  writers_.push_back(std::make_unique<TableWriter>(db, shape, table, std::move(columns)));
  return writers_.back().get();
}

std::map<std::string, int64_t> Context::totals() const {
  std::map<std::string, int64_t> out = counts;
  // Rows counted directly in counts are added to each writer's rows; two writers on one table add
  // up under its name.
  for (const auto& w : writers_) out[w->table()] += w->rows();
  return out;
}

jet::Value Context::text_or_number(const std::string& table, const std::string& column, double value) const {
  const TableDef* t = find_table(shape, table);
  const ColumnDef* c = t ? find_column(*t, column) : nullptr;
  // A column whose type starts with VARCHAR gets the rounded amount as text. Any other column, or
  // one the shape lacks, gets the number.
  if (c && c->type.rfind("VARCHAR", 0) == 0) return text(amount_text(value));
  return number(value);
}

}  // namespace demo

DemoSummary write_demo(engine::Database& db, const DemoOptions& options) {
  // Options are checked before the context is built or the transaction begins, so bad options
  // write nothing.
  if (options.days < 0) throw std::invalid_argument("the number of days cannot be negative");
  if (options.invoices_per_day < 1) throw std::invalid_argument("a working day needs at least one invoice");
  demo::Context ctx(db, options);
  db.begin();
  // The parts run in this order inside one transaction. On any exception everything is rolled back
  // and the exception passes on, so the summary is built only after a commit.
  try {
    demo::write_history(ctx);
    demo::write_workday(ctx);
    demo::write_catalog(ctx);
    demo::write_settings(ctx);
    demo::write_extras(ctx);
    db.commit();
  } catch (...) {
    db.rollback();
    throw;
  }
  DemoSummary s;
  s.rows = ctx.totals();
  s.first_day = ctx.first_day;
  s.working_day = ctx.today;
  s.first_invoice = ctx.first_invoice;
  s.next_invoice = ctx.next_invoice;
  return s;
}

}  // namespace mantora::posdb
