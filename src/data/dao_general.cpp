// dao_general.cpp — connection and statement execution.
#include "data/dao_general.h"

#include <cctype>

#include "data/error_text.h"
#include "data/parameters.h"
#include "engine/error.h"

namespace mantora::data {

namespace {

std::vector<jet::Value> values_of(const std::vector<MappedParameter>& mapped) {
  std::vector<jet::Value> values;
  values.reserve(mapped.size());
  for (const MappedParameter& p : mapped) values.push_back(p.value);
  return values;
}

}  // namespace

DAO_General::DAO_General(ui::Ui& ui, std::function<std::string()> startup_file_name)
    : ui_(ui), startup_file_name_(std::move(startup_file_name)) {}

void DAO_General::AbrirConexion(const std::string& path) {
  if (db_) settle();  // what the open step wrote stays written
  db_.reset();        // the previous connection object is simply dropped
  ruta_ = path;
  std::string name = startup_file_name_ ? startup_file_name_() : "";
  if (engine::is_accdb_name(name)) {
    provider_ = "Microsoft.ACE.OLEDB.12.0";
    connection_text_ = "Data Source=" + ruta_ + ";JET OLEDB:Database Password=" + engine::kDatabasePassword;
  } else {
    provider_ = "Microsoft.Jet.OLEDB.4.0";
    connection_text_ = "Data Source=" + ruta_;
  }
  db_ = engine::Database::open_connection(provider_, connection_text_);
  db_->set_busy_timeout(busy_timeout_ms_);
}

void DAO_General::CerrarConexion() {
  settle();
  db_.reset();
}

bool DAO_General::read_only() const { return db_ && db_->read_only(); }

void DAO_General::set_busy_timeout(int ms) {
  busy_timeout_ms_ = ms;
  if (db_) db_->set_busy_timeout(ms);
}

// ---- steps ---------------------------------------------------------------------

DAO_General::Step::Step(DAO_General& dao) : dao_(dao) { ++dao_.step_depth_; }

DAO_General::Step::~Step() {
  if (done_) return;
  // Left without commit: an exception or a cancel. Whatever the open
  // transaction holds goes.
  --dao_.step_depth_;
  try {
    dao_.rollback_transaction();
  } catch (...) {
    // A destructor may be running for an exception already: a second one
    // (from showing the held boxes) would end the program.
  }
}

void DAO_General::Step::commit() {
  done_ = true;
  --dao_.step_depth_;
  if (dao_.step_depth_ == 0) dao_.settle();
}

void DAO_General::begin_transaction_if_in_step() {
  if (step_depth_ == 0 || in_transaction_ || !db_) return;
  try {
    db_->begin();
  } catch (const engine::EngineError& e) {
    if (e.environmental()) throw EnvironmentFailure(e);
    throw;
  }
  in_transaction_ = true;
}

void DAO_General::commit_transaction() {
  if (!in_transaction_) return;
  in_transaction_ = false;
  try {
    db_->commit();
  } catch (const engine::EngineError& e) {
    try {
      db_->rollback();
    } catch (const engine::EngineError&) {
      // SQLite may have ended the transaction itself.
    }
    held_failures_.clear();
    if (e.environmental()) throw EnvironmentFailure(e);
    throw;
  }
}

void DAO_General::rollback_transaction() {
  if (in_transaction_) {
    in_transaction_ = false;
    try {
      if (db_) db_->rollback();
    } catch (const engine::EngineError&) {
      // A disk-full or I/O failure may already have ended the transaction.
    }
  }
  // The failures reported inside the step are still news; they are shown
  // now that the lock is released.
  show_held_failures();
}

void DAO_General::settle() {
  commit_transaction();
  show_held_failures();
}

void DAO_General::show_held_failures() {
  std::vector<std::string> boxes;
  boxes.swap(held_failures_);
  for (const std::string& text : boxes) ui_.message(text, "", ui::Icon::None);
}

// ---- failure reports -------------------------------------------------------------

DAO_General::FailureReport::FailureReport(DAO_General& dao) : dao_(dao), outermost_(dao.reporting_ == 0) {
  ++dao_.reporting_;
}

DAO_General::FailureReport::~FailureReport() {
  if (done_) return;
  --dao_.reporting_;
  if (!outermost_) return;
  // Left by an exception: the failures are still news, shown (one box each)
  // once the open step has rolled back, not while it holds the lock.
  for (std::string& text : dao_.gathered_) dao_.held_failures_.push_back(std::move(text));
  dao_.gathered_.clear();
}

size_t DAO_General::FailureReport::finish() {
  if (done_) return 0;
  done_ = true;
  --dao_.reporting_;
  if (!outermost_) return 0;
  std::vector<std::string> texts;
  texts.swap(dao_.gathered_);
  dao_.settle();
  if (!texts.empty()) dao_.ui_.failures(texts);
  return texts.size();
}

engine::Database& DAO_General::database() {
  if (!db_) throw engine::EngineError(3704, "Operation is not allowed when the connection is closed");
  return *db_;
}

std::unique_ptr<Recordset> DAO_General::Query(const std::string& sql, const std::vector<Variant>& parametros) {
  // Edits through the set belong to the open step and are told to the
  // observer, as comando's statements are (a row each).
  return std::make_unique<Recordset>(database(), sql, values_of(map_parameters(parametros, ParameterUse::Query)),
                                     [this](const std::function<void()>& write) {
                                       begin_transaction_if_in_step();
                                       try {
                                         write();
                                       } catch (const engine::EngineError& e) {
                                         if (observer_) observer_->statement_failed(e);
                                         throw;
                                       }
                                       if (observer_) observer_->statement_done(1);
                                     });
}

int32_t DAO_General::comando(const std::string& sql, const std::vector<Variant>& parametros) {
  try {
    begin_transaction_if_in_step();
    const auto rows =
        static_cast<int32_t>(database().execute(sql, values_of(map_parameters(parametros, ParameterUse::Command))));
    if (observer_) observer_->statement_done(rows);
    return rows;
  } catch (const engine::EngineError& e) {
    if (observer_) observer_->statement_failed(e);
    // The environment stops the operation: no box here, one message from
    // whoever runs the operation once its step has rolled back.
    if (e.environmental()) {
      held_failures_.clear();  // the step rolls back: what failed in it is moot
      throw EnvironmentFailure(e);
    }
    ++failures_reported_;
    std::string text = failure_text(e, "comando", "DAO_General");
    if (reporting_ > 0) gathered_.push_back(std::move(text));
    else if (in_transaction_) held_failures_.push_back(std::move(text));
    else ui_.message(text, "", ui::Icon::None);
    return -1;
  }
}

std::string DAO_General::ValidarSql(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    out += c;
    if (c == '\'') out += '\'';
  }
  return out;
}

double DAO_General::ContadorFilas(const std::string& tabla) {
  auto rs = Query("SELECT count(*) as c FROM " + tabla);
  double n = rs->field("C").number_or(0);
  rs->close();
  return n;
}

std::unique_ptr<Recordset> DAO_General::EjecutarQueryMysql(const std::string&) {
  engine::EngineError e(
      3709, "The connection cannot be used to perform this operation. It is either closed or invalid in this context");
  ui_.message(failure_text(e, "EjecutarQueryMysql", "DAO_General"), "", ui::Icon::None);
  return nullptr;
}

bool DAO_General::ComandoMysql(const std::string&) { return false; }

std::unique_ptr<engine::Database> DAO_General::conexion2(const std::string& path) {
  if (path.empty()) return nullptr;
  return engine::Database::open(path, "");
}

void DAO_General::QueryEach(const std::string& sql, const std::vector<Variant>& parametros,
                            const std::function<void(const std::vector<std::string>& names)>& on_columns,
                            const std::function<void(const std::vector<jet::Value>& row)>& on_row) {
  database().query_each(
      sql, values_of(map_parameters(parametros, ParameterUse::Query)),
      [&](const engine::ResultSet& shape) {
        std::vector<std::string> names;
        for (const engine::ResultColumn& c : shape.columns) names.push_back(c.name);
        on_columns(names);
      },
      [&](const std::vector<jet::Value>& row, int64_t) { on_row(row); });
}

}  // namespace mantora::data
