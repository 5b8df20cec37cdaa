// database_import.h — DatabaseImport: replaces the contents of the 28 tables
// of the point-of-sale database that a shop carries to a new file with the
// same tables of another database file (the source), one table at a time,
// through the engine's reference to a table of another file.
//
// Nothing is changed before the source is known to fit: refusal() names
// why a source cannot be imported (no file, a path the statement text cannot
// hold, the open database itself, a file that does not open with the
// database password, a table or column that does not match). The caller then
// takes a verified backup (backup()) and copies the tables (CopiarTabla); a
// table whose copy still fails is left as it was (its delete and insert are
// one unit, undone together).
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/dao_general.h"
#include "ui/ui.h"

namespace mantora::schema {

class DatabaseImport {
 public:
  DatabaseImport(data::DAO_General& dao, ui::Ui& ui) : dao_(dao), ui_(ui) {}

  /// The tables copied, in order, named as the statements write them.
  static const std::vector<std::string>& tables();
  /// The reference to table `table` of the file at `origen`.
  static std::string external_table(const std::string& origen, const std::string& table);
  /// The backup's path: folder `carpeta` (with its trailing separator),
  /// "Copia de seguridad " and the moment as ddmmyyyyHHmmssnn ("nn": the
  /// minutes again) from `file_stamp` ("yyyymmdd_HHMMSS"), and the extension
  /// of the open file `ruta_bd` (".accdb" when it has none).
  static std::string backup_path(const std::string& carpeta, const std::string& ruta_bd, const std::string& file_stamp);

  /// Why the file at `origen` cannot be imported into the open database at
  /// `ruta_bd`, as a message for the technician; nothing when it can. Reads
  /// only. A table whose columns are the same but in another order (an
  /// upgraded database has the added columns at the end) is accepted and
  /// remembered: CopiarTabla then names its columns instead of pairing them
  /// by position.
  std::optional<std::string> refusal(const std::string& origen, const std::string& ruta_bd);
  /// Writes a verified copy of the open database to `target` (a new file);
  /// the error's message when it could not (the copy is then not there).
  std::optional<std::string> backup(const std::string& target);
  /// Replaces the rows of tables()[index] by those of the source; false when
  /// the copy failed (reported by comando) and the table was left as it was.
  bool CopiarTabla(size_t index, const std::string& origen);

 private:
  data::DAO_General& dao_;
  ui::Ui& ui_;
  std::map<std::string, std::vector<std::string>> named_columns_;  // table -> its columns, when copied by name
};

}  // namespace mantora::schema
