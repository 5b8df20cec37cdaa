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
  db_.reset();  // the previous connection object is simply dropped
  ruta_ = path;
  std::string name = startup_file_name_ ? startup_file_name_() : "";
  std::string tail = name.size() >= 5 ? name.substr(name.size() - 5) : name;
  for (char& c : tail) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (tail == "ACCDB") {
    provider_ = "Microsoft.ACE.OLEDB.12.0";
    connection_text_ = "Data Source=" + ruta_ + ";JET OLEDB:Database Password=" + engine::kDatabasePassword;
  } else {
    provider_ = "Microsoft.Jet.OLEDB.4.0";
    connection_text_ = "Data Source=" + ruta_;
  }
  db_ = engine::Database::open_connection(provider_, connection_text_);
}

void DAO_General::CerrarConexion() { db_.reset(); }

engine::Database& DAO_General::database() {
  if (!db_) throw engine::EngineError(3704, "Operation is not allowed when the connection is closed");
  return *db_;
}

std::unique_ptr<Recordset> DAO_General::Query(const std::string& sql, const std::vector<Variant>& parametros) {
  return std::make_unique<Recordset>(database(), sql, values_of(map_parameters(parametros, ParameterUse::Query)));
}

int32_t DAO_General::comando(const std::string& sql, const std::vector<Variant>& parametros) {
  try {
    return static_cast<int32_t>(database().execute(sql, values_of(map_parameters(parametros, ParameterUse::Command))));
  } catch (const engine::EngineError& e) {
    ui_.message(failure_text(e, "comando", "DAO_General"), "", ui::Icon::None);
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
  engine::EngineError e(3709, "The connection cannot be used to perform this operation. It is either closed or invalid in this context");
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
