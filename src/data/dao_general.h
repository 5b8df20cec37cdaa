// dao_general.h — DAO_General: the one connection to the point-of-sale
// database and the two ways every operation talks to it.
//
// `Query` opens a client-side Recordset and lets failures through (the
// calling operation decides what to show); `comando` runs a statement and
// returns the rows it changed, or -1 after reporting the failure itself in a
// message box: "Error N (description) in procedure comando of Módulo de
// clase DAO_General". Parameter lists map as parameters.h says.
//
// The provider is chosen from the start-up file name (ArchivoBD), not from
// the path opened: a name ending in "accdb" (any case) opens with
// "Microsoft.ACE.OLEDB.12.0" and the database password, anything else with
// "Microsoft.Jet.OLEDB.4.0" and no password.
//
// Steps: an operation groups the statements of one unit of work (a day, an
// invoice, a whole handler) in a Step. The step's transaction begins at its
// first comando (or the first row a Recordset of Query adds, changes or
// deletes) and commits when the step commits; a step left without
// commit (an exception, a cancel) rolls back. Steps nest: only the
// outermost one is a transaction of the database, an inner one that rolls
// back rolls back the whole open transaction. A statement failure of the
// data that comando reports does not end the step; inside a step its
// message box waits until the transaction is settled, so that no box is
// ever shown while this connection holds the write lock. A failure of the
// environment (environment.h) is not shown by comando: it throws
// EnvironmentFailure and the step rolls back. settle() commits what the
// open step wrote so far and shows the waiting boxes; the console calls it
// before every dialog (SettlingUi), so the lock is never held while the
// technician reads a box: a step is atomic between two dialogs.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/environment.h"
#include "data/recordset.h"
#include "data/variant.h"
#include "engine/database.h"
#include "ui/ui.h"

namespace mantora::data {

/// Told of every statement DAO_General::comando runs and every row a
/// Recordset of Query writes (the operation log listens).
class StatementObserver {
 public:
  virtual ~StatementObserver() = default;
  /// The statement ran and changed `rows` rows.
  virtual void statement_done(int32_t rows) = 0;
  /// The statement failed: a failure of the data comando reports, or a
  /// failure of the environment that stops the operation.
  virtual void statement_failed(const engine::EngineError& e) = 0;
};

class DAO_General {
 public:
  /// `startup_file_name` gives ArchivoBD, read at every AbrirConexion.
  DAO_General(ui::Ui& ui, std::function<std::string()> startup_file_name);

  /// Opens the connection. A file that is empty is refused (3343) before
  /// anything touches it; a file that cannot be written opens read-only.
  void AbrirConexion(const std::string& path);
  /// Settles the open step, then drops the connection.
  void CerrarConexion();
  bool connected() const { return db_ != nullptr; }
  /// Whether the open file could only be opened for reading.
  bool read_only() const;
  /// How long a statement waits for another program's lock before failing
  /// with 3260 (default engine::Database::kBusyTimeoutMs); applies now and
  /// to every later connection.
  void set_busy_timeout(int ms);

  /// A unit of work: see the top of this file. Not copyable; commit() at
  /// most once.
  class Step {
   public:
    explicit Step(DAO_General& dao);
    ~Step();
    Step(const Step&) = delete;
    Step& operator=(const Step&) = delete;
    /// Commits (the outermost step) what the step wrote and shows the
    /// boxes of its reported failures. A commit that fails for the
    /// environment rolls back and throws EnvironmentFailure.
    void commit();

   private:
    DAO_General& dao_;
    bool done_ = false;
  };
  /// Commits what the open step wrote so far and shows the message boxes
  /// that waited for it; nothing outside a step.
  void settle();
  /// Nesting of open steps (0: none).
  int step_depth() const { return step_depth_; }

  /// Gathers the data failures comando reports while it lives, instead of
  /// one box each, so that an operation that expects many refusals (a
  /// schema script re-run) shows them together: finish() settles the open
  /// step and shows them through ui::Ui::failures (the window: one box; the
  /// terminal: one line each). Reports nest: only the outermost gathers. A
  /// report left without finish() (an exception) hands what it gathered to
  /// the open step, whose rollback shows them one box each.
  class FailureReport {
   public:
    explicit FailureReport(DAO_General& dao);
    ~FailureReport();
    FailureReport(const FailureReport&) = delete;
    FailureReport& operator=(const FailureReport&) = delete;
    /// Shows what was gathered (nothing when no statement failed); at most
    /// once. Returns how many failures it showed.
    size_t finish();

   private:
    DAO_General& dao_;
    bool outermost_;
    bool done_ = false;
  };

  std::unique_ptr<Recordset> Query(const std::string& sql, const std::vector<Variant>& parametros = {});
  int32_t comando(const std::string& sql, const std::vector<Variant>& parametros = {});
  /// How many statement failures comando has reported since the connection
  /// object was made: an operation that claims success compares it before
  /// and after its writes.
  int failures_reported() const { return failures_reported_; }
  /// Tells `observer` (none: nullptr) of every statement comando runs from
  /// now on.
  void observe(StatementObserver* observer) { observer_ = observer; }
  static std::string ValidarSql(const std::string& text);
  double ContadorFilas(const std::string& tabla);

  /// The MySQL entries: no MySQL connection is ever made.
  std::unique_ptr<Recordset> EjecutarQueryMysql(const std::string& sql);
  bool ComandoMysql(const std::string& sql);
  engine::Database* ConexionMySql() const { return nullptr; }
  /// Opens `path` as a database object with no password; nullptr for "".
  std::unique_ptr<engine::Database> conexion2(const std::string& path);

  /// What the last AbrirConexion used (for tests and diagnostics).
  const std::string& provider() const { return provider_; }
  const std::string& connection_text() const { return connection_text_; }
  const std::string& RutaBaseDatos() const { return ruta_; }

  /// The open database (throws when the connection is closed).
  engine::Database& database();

  /// Reads the rows of `sql` one at a time and holds none of them (for
  /// results too large to keep): `on_columns` gets the column names once,
  /// then `on_row` each row's values (valid during the call only; the
  /// handlers must not run statements on this connection). Parameters map as
  /// for Query, and failures pass to the caller as Query's do.
  void QueryEach(const std::string& sql, const std::vector<Variant>& parametros,
                 const std::function<void(const std::vector<std::string>& names)>& on_columns,
                 const std::function<void(const std::vector<jet::Value>& row)>& on_row);

 private:
  ui::Ui& ui_;
  std::function<std::string()> startup_file_name_;
  std::unique_ptr<engine::Database> db_;
  std::string ruta_, provider_, connection_text_;
  int busy_timeout_ms_ = engine::Database::kBusyTimeoutMs;
  int step_depth_ = 0;
  int failures_reported_ = 0;
  StatementObserver* observer_ = nullptr;
  bool in_transaction_ = false;             // the open step's transaction has begun
  std::vector<std::string> held_failures_;  // comando's boxes waiting for the step to settle
  int reporting_ = 0;                       // nesting of open FailureReports
  std::vector<std::string> gathered_;       // failures gathered for the outermost FailureReport

  void begin_transaction_if_in_step();
  void commit_transaction();
  void rollback_transaction();
  void show_held_failures();
};

}  // namespace mantora::data
