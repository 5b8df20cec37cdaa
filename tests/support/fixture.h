// fixture.h — a point-of-sale database in a temporary folder, for tests.
//
//   posdb::Fixture f({.demo_days = 10});
//   f.insert("congen", {{"Concepto", "Ventas"}, {"Valor", 10800}, {"IdFactura", "101"}});
//   jet::Value n = f.scalar("SELECT COUNT(*) FROM congen");
//
// The database is created in the shape asked for (current by default), as a
// plain .mdb or an encrypted .accdb, empty or filled with the demo data.
// Databases with demo data are made once per set of options in the process
// and copied for each fixture, so many fixtures stay cheap. The folder and
// everything in it go when the fixture does.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/database.h"
#include "jet/value.h"
#include "posdb/demo.h"
#include "posdb/schema.h"

namespace mantora::posdb {

struct FixtureOptions {
  Shape shape = Shape::Current;
  bool accdb = false;  // an encrypted .accdb instead of a plain .mdb
  int demo_days = -1;  // negative: no demo data; else the history days of the demo
  uint64_t seed = 1;
  int invoices_per_day = 20;  // smaller than the demo's default, to keep tests quick
  double today = 0;           // the demo's open working day; 0: today
};

/// A value for insert(): numbers, texts and yes/no values convert by
/// themselves, any other value is given as a jet::Value.
class Cell {
 public:
  Cell(int n) : value_(jet::Value::long_(n)) {}
  Cell(int64_t n) : value_(jet::Value::long_(n)) {}
  Cell(double d) : value_(jet::Value::double_(d)) {}
  Cell(bool b) : value_(jet::Value::boolean(b)) {}
  Cell(const char* s) : value_(jet::Value::string(s)) {}
  Cell(std::string s) : value_(jet::Value::string(std::move(s))) {}
  Cell(jet::Value v) : value_(std::move(v)) {}
  const jet::Value& value() const { return value_; }

 private:
  jet::Value value_;
};

class Fixture {
 public:
  explicit Fixture(const FixtureOptions& options = {});
  ~Fixture();
  Fixture(const Fixture&) = delete;
  Fixture& operator=(const Fixture&) = delete;

  engine::Database& db();
  const std::string& path() const { return path_; }
  const std::string& folder() const { return folder_; }
  /// A path inside the fixture's folder (the file need not exist).
  std::string file(const std::string& name) const;
  /// What the demo wrote; empty when the fixture has no demo data.
  const DemoSummary& demo() const { return demo_; }

  /// Inserts one row with the given columns; returns the rows inserted (1).
  int64_t insert(const std::string& table, const std::vector<std::pair<std::string, Cell>>& values);
  /// The first column of the first row of a query; Null when it has no rows.
  jet::Value scalar(const std::string& sql, const std::vector<jet::Value>& params = {});

  /// Closes the database file (db() opens it again).
  void close();

 private:
  FixtureOptions options_;
  std::string folder_;
  std::string path_;
  std::unique_ptr<engine::Database> db_;
  DemoSummary demo_;
};

}  // namespace mantora::posdb
