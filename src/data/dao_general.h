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
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/recordset.h"
#include "data/variant.h"
#include "engine/database.h"
#include "ui/ui.h"

namespace mantora::data {

class DAO_General {
 public:
  /// `startup_file_name` gives ArchivoBD, read at every AbrirConexion.
  DAO_General(ui::Ui& ui, std::function<std::string()> startup_file_name);

  void AbrirConexion(const std::string& path);
  void CerrarConexion();
  bool connected() const { return db_ != nullptr; }

  std::unique_ptr<Recordset> Query(const std::string& sql, const std::vector<Variant>& parametros = {});
  int32_t comando(const std::string& sql, const std::vector<Variant>& parametros = {});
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
};

}  // namespace mantora::data
