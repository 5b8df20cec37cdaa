// database_import.cpp — the import of the 28 tables from another database
// file: its checks, its backup and the copy of one table.
#include "schema/database_import.h"

#include <cctype>
#include <filesystem>

#include "engine/error.h"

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

// The column names of a query, in order, in capitals.
std::vector<std::string> columns_of(engine::Database& db, const std::string& sql) {
  std::vector<std::string> names;
  for (const engine::ResultColumn& c : db.describe(sql).columns) names.push_back(upper(c.name));
  return names;
}

std::string joined(const std::vector<std::string>& names) {
  std::string out;
  for (const std::string& n : names) out += (out.empty() ? "" : ", ") + n;
  return out;
}

}  // namespace

const std::vector<std::string>& DatabaseImport::tables() {
  static const std::vector<std::string> names = {
      "CONGEN",   "RVENT",    "MOVINV",     "XX0100",        "INSUMOS",        "PREPARACIONES", "PRODUCTOS",
      "RZS",      "TERCEROS", "PW",         "CXPG",          "Comandas",       "ComanCyG",      "zonas",
      "mesas",    "Accesos",  "Funciones",  "Acceso-Funcion", "PreferenciasX", "Reservas",      "SucYAgen",
      "konta",    "Correcciones", "MOViNVhOY", "Program",     "Comunicaciones", "MovInv2",       "Promociones",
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
    // The copy pairs the columns by position.
    if (here != there) {
      std::vector<std::string> missing;
      for (size_t i = 0; i < here.size(); ++i)
        if (i >= there.size() || there[i] != here[i]) missing.push_back(here[i]);
      problems.push_back("las columnas de " + table + " no coinciden (" + joined(missing) + ")");
    }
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
    return error_text(e);
  }
}

bool DatabaseImport::CopiarTabla(size_t index, const std::string& origen) {
  const std::string& table = tables().at(index);
  // The delete and the insert are one unit: when the insert fails, the
  // table keeps the rows it had (the same as in the backup).
  data::DAO_General::Step unit(dao_);
  if (dao_.comando("DELETE FROM [" + table + "]") < 0) return false;
  if (dao_.comando("INSERT INTO [" + table + "] SELECT * FROM " + external_table(origen, table) + " ") < 0) return false;
  unit.commit();
  return true;
}

}  // namespace mantora::schema
