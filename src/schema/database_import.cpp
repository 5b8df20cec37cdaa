// database_import.cpp — the import of the 28 tables from another database
// file: its checks, its backup and the copy of one table.
#include "schema/database_import.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "engine/error.h"
#include "settings/database_file.h"

namespace mantora::schema {

namespace {

namespace fs = std::filesystem;

std::string upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

std::string error_text(const engine::EngineError& e) {
  return "Error " + std::to_string(e.number()) + " (" + e.what() + ")";
}

// Errors that say the file itself cannot be read, not one of its tables.
bool file_error(int number) {
  return number == engine::errc::kCannotOpenFile || number == engine::errc::kWrongPassword ||
         number == engine::errc::kNotADatabase || number == engine::errc::kEngine;
}

// The column names of a query, in order.
std::vector<std::string> columns_of(engine::Database& db, const std::string& sql) {
  std::vector<std::string> names;
  for (const engine::ResultColumn& c : db.describe(sql).columns) names.push_back(c.name);
  return names;
}

std::vector<std::string> upper_all(std::vector<std::string> names) {
  for (std::string& n : names) n = upper(n);
  return names;
}

// The names of `want` that `have` lacks (any letter case).
std::vector<std::string> lacking(const std::vector<std::string>& want, const std::vector<std::string>& have) {
  std::vector<std::string> out;
  const std::vector<std::string> have_upper = upper_all(have);
  for (const std::string& n : want)
    if (std::find(have_upper.begin(), have_upper.end(), upper(n)) == have_upper.end()) out.push_back(n);
  return out;
}

std::string joined(const std::vector<std::string>& names) {
  std::string out;
  for (const std::string& n : names) out += (out.empty() ? "" : ", ") + n;
  return out;
}

}  // namespace

const std::vector<std::string>& DatabaseImport::tables() {
  static const std::vector<std::string> names = {
      "CONGEN", "RVENT",        "MOVINV",    "XX0100",         "INSUMOS",        "PREPARACIONES", "PRODUCTOS",
      "RZS",    "TERCEROS",     "PW",        "CXPG",           "Comandas",       "ComanCyG",      "zonas",
      "mesas",  "Accesos",      "Funciones", "Acceso-Funcion", "PreferenciasX",  "Reservas",      "SucYAgen",
      "konta",  "Correcciones", "MOViNVhOY", "Program",        "Comunicaciones", "MovInv2",       "Promociones",
  };
  return names;
}

std::string DatabaseImport::external_table(const std::string& origen, const std::string& table) {
  return "[MS Access;PWD=" + std::string(engine::kDatabasePassword) + ";DATABASE=" + origen + "].[" + table + "]";
}

std::string DatabaseImport::backup_path(const std::string& carpeta, const std::string& ruta_bd,
                                        const std::string& file_stamp) {
  // file_stamp: yyyymmdd_HHMMSS
  const std::string yyyy = file_stamp.substr(0, 4), mm = file_stamp.substr(4, 2), dd = file_stamp.substr(6, 2);
  const std::string hh = file_stamp.substr(9, 2), mi = file_stamp.substr(11, 2), ss = file_stamp.substr(13, 2);
  std::string extension = fs::path(ruta_bd).extension().string();
  if (extension.empty()) extension = ".accdb";
  return carpeta + "Copia de seguridad " + dd + mm + yyyy + hh + mi + ss + mi + extension;
}

std::optional<std::string> DatabaseImport::refusal(const std::string& origen, const std::string& ruta_bd) {
  if (origen.empty()) return std::string("Seleccione una base de datos origen");
  // The path is written into the statement text between brackets and as an
  // option of a ';' separated list: these two characters would cut it.
  if (origen.find_first_of("];") != std::string::npos)
    return "La ruta de la base de datos origen no puede contener ']' ni ';': " + origen;
  std::error_code ec;
  if (!fs::is_regular_file(origen, ec)) return "No se encuentra el archivo " + origen;
  if (fs::equivalent(origen, ruta_bd, ec))
    return std::string("La base de datos origen es la base de datos actual: se vaciarían sus tablas");

  engine::Database& db = dao_.database();
  named_columns_.clear();
  std::vector<std::string> problems;
  for (const std::string& table : tables()) {
    std::vector<std::string> here, there;
    try {
      here = columns_of(db, "SELECT * FROM [" + table + "]");
    } catch (const engine::EngineError& e) {
      problems.push_back("la base de datos actual no tiene la tabla " + table);
      continue;
    }
    try {
      there = columns_of(db, "SELECT * FROM " + external_table(origen, table));
    } catch (const engine::EngineError& e) {
      if (file_error(e.number()))
        return "No se puede abrir la base de datos origen con la clave de la base de datos: " + error_text(e);
      problems.push_back("la base de datos origen no tiene la tabla " + table);
      continue;
    }
    // "SELECT *" pairs the columns by position: the same names in the same
    // order copy so; the same names in another order are named one by one.
    if (upper_all(here) == upper_all(there)) continue;
    const std::vector<std::string> missing = lacking(here, there), extra = lacking(there, here);
    if (missing.empty() && extra.empty()) {
      named_columns_[table] = here;
      continue;
    }
    if (!missing.empty())
      problems.push_back("a " + table + " de la base de datos origen le faltan las columnas " + joined(missing));
    if (!extra.empty())
      problems.push_back(table + " de la base de datos origen tiene columnas que la actual no tiene: " + joined(extra));
  }
  if (problems.empty()) return std::nullopt;
  return "La base de datos origen no tiene la forma de la actual: " + joined(problems);
}

std::optional<std::string> DatabaseImport::backup(const std::string& target) {
  try {
    dao_.settle();  // a snapshot is refused inside an open transaction
    dao_.database().snapshot(target);
    return std::nullopt;
  } catch (const engine::EngineError& e) {
    return settings::backup_failure_reason(target, e);
  }
}

bool DatabaseImport::CopiarTabla(size_t index, const std::string& origen) {
  const std::string& table = tables().at(index);
  // The delete and the insert are one unit: when the insert fails, the
  // table keeps the rows it had (the same as in the backup).
  data::DAO_General::Step unit(dao_);
  if (dao_.comando("DELETE FROM [" + table + "]") < 0) return false;
  std::string insert = "INSERT INTO [" + table + "] SELECT * FROM " + external_table(origen, table) + " ";
  if (auto named = named_columns_.find(table); named != named_columns_.end()) {
    std::string list;
    for (const std::string& c : named->second) list += (list.empty() ? "[" : ", [") + c + "]";
    insert =
        "INSERT INTO [" + table + "] (" + list + ") SELECT " + list + " FROM " + external_table(origen, table) + " ";
  }
  if (dao_.comando(insert) < 0) return false;
  unit.commit();
  return true;
}

}  // namespace mantora::schema
