// fixture.cpp — temporary databases for tests, with demo databases made once
// per process and copied.
#include "support/fixture.h"

#include <stdlib.h>

#include <filesystem>
#include <map>
#include <mutex>
#include <stdexcept>
#include <tuple>

#include "posdb/builder.h"

namespace mantora::posdb {

namespace fs = std::filesystem;

namespace {

// mkdtemp replaces the six X characters in place with a unique suffix and creates the folder, so
// the returned pattern is the folder's path; a failure throws instead of giving an empty path.
std::string make_folder() {
  char pattern[] = "/tmp/mantora-posdb-XXXXXX";
  if (!mkdtemp(pattern)) throw std::runtime_error("cannot create a temporary folder");
  return pattern;
}

std::string file_name(const FixtureOptions& o) { return o.accdb ? "pos.accdb" : "pos.mdb"; }

// Demo databases already written in this process, by their options.
class Templates {
 public:
  // Runs at process exit, since the only instance is the function-local static in templates(); it
  // removes every demo file written by this process.
  ~Templates() {
    if (!folder_.empty()) {
      std::error_code ignored;
      fs::remove_all(folder_, ignored);
    }
  }

  // Copies the demo database of `o` to `destination` and returns its summary.
  DemoSummary copy(const FixtureOptions& o, const std::string& destination) {
    // The whole lookup-or-build is locked, so fixtures with the same options on two threads build
    // the demo file only once.
    std::lock_guard<std::mutex> lock(mutex_);
    // The key holds every option that decides the demo file's contents; an option added to
    // FixtureOptions that changes the file must go here and into made_'s tuple type, in the same
    // order.
    auto key = std::make_tuple(o.shape == Shape::Old, o.accdb, o.demo_days, o.seed, o.invoices_per_day, o.today);
    auto it = made_.find(key);
    if (it == made_.end()) {
      if (folder_.empty()) folder_ = make_folder();
      // The number of templates so far keeps names apart in the shared folder, e.g. "0-pos.mdb",
      // then "1-pos.accdb".
      std::string path = folder_ + "/" + std::to_string(made_.size()) + "-" + file_name(o);
      DemoSummary summary;
      {
        // The database object lives only in this block, so it is destroyed before its file is
        // recorded and copied.
        auto db = create_database(path, o.shape);
        DemoOptions demo;
        demo.days = o.demo_days;
        demo.seed = o.seed;
        demo.shape = o.shape;
        demo.invoices_per_day = o.invoices_per_day;
        demo.today = o.today;
        summary = write_demo(*db, demo);
      }
      // The entry is added only after write_demo returns, so a throw leaves no entry and a later
      // call builds the file again.
      it = made_.emplace(key, std::make_pair(path, summary)).first;
    }
    // With default options copy_file throws if the destination exists; each fixture's path is in
    // its own new folder.
    fs::copy_file(it->second.first, destination);
    return it->second.second;
  }

 private:
  std::mutex mutex_;
  std::string folder_;
  std::map<std::tuple<bool, bool, int, uint64_t, int, double>, std::pair<std::string, DemoSummary>> made_;
};

Templates& templates() {
  static Templates t;
  return t;
}

}  // namespace

// With demo data the file is copied and db_ stays empty until db() opens it; otherwise the new
// database stays open in db_.
Fixture::Fixture(const FixtureOptions& options) : options_(options), folder_(make_folder()) {
  path_ = folder_ + "/" + file_name(options);
  try {
    if (options.demo_days >= 0) {
      demo_ = templates().copy(options, path_);
    } else {
      db_ = create_database(path_, options.shape);
    }
  } catch (...) {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
    throw;
  }
}

Fixture::~Fixture() {
  // Closes the database before its folder is deleted.
  db_.reset();
  std::error_code ignored;
  fs::remove_all(folder_, ignored);
}

engine::Database& Fixture::db() {
  if (!db_) db_ = open_database(path_);
  return *db_;
}

std::string Fixture::file(const std::string& name) const { return folder_ + "/" + name; }

void Fixture::close() { db_.reset(); }

// Builds one bracketed name and one placeholder per cell, e.g. {{"A", 1}, {"B", "x"}} gives
// "INSERT INTO [t] ([A], [B]) VALUES (?, ?)".
int64_t Fixture::insert(const std::string& table, const std::vector<std::pair<std::string, Cell>>& values) {
  std::string names, marks;
  std::vector<jet::Value> params;
  for (const auto& [column, cell] : values) {
    names += (names.empty() ? "[" : ", [") + column + "]";
    marks += marks.empty() ? "?" : ", ?";
    params.push_back(cell.value());
  }
  return db().execute("INSERT INTO [" + table + "] (" + names + ") VALUES (" + marks + ")", params);
}

jet::Value Fixture::scalar(const std::string& sql, const std::vector<jet::Value>& params) {
  engine::ResultSet rs = db().query(sql, params);
  // No rows, or a first row without columns, gives Null rather than an error.
  if (rs.rows.empty() || rs.rows[0].empty()) return jet::Value::null();
  return rs.rows[0][0];
}

}  // namespace mantora::posdb
