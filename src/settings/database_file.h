// database_file.h — the point-of-sale database as a file: the names of its
// backups, and its copy to a path the technician chooses. The compaction
// in place is DAO_XX0100::CompactarBase (compaction.cpp).
//
// Nothing here ever deletes or overwrites a file it did not write: a backup
// takes the first free name, a copy is written under a temporary name,
// verified and only then renamed over its target.
#pragma once

#include <functional>
#include <exception>
#include <string>

#include "data/dao_general.h"
#include "ui/ui.h"

namespace mantora::settings {

/// The extension of the database's format family, as the connection picks
/// it from the start-up file name: ".accdb" when `archivo_bd` ends in
/// "accdb" (any letter case), else ".mdb".
std::string database_extension(const std::string& archivo_bd);

/// "yyyymmddhh" (24-hour clock) from a file stamp "yyyymmdd_HHMMSS": the
/// name of the hour's backup.
std::string hour_stamp(const std::string& file_stamp);

/// `folder` + `stem` + `extension` when no file has that name, else the
/// first free one of `stem` + "_2", "_3", ...: an earlier backup is never
/// replaced.
std::string free_backup_path(const std::string& folder, const std::string& stem, const std::string& extension);

/// Why a backup at `target` could not be written, in the technician's words:
/// a folder the program may not write, a full disk, else the engine's error
/// number and text.
std::string backup_failure_reason(const std::string& target, const std::exception& e);

/// Why the file at `path` could not be written, in the technician's words,
/// from the system's error number (errno): a folder or file the program may
/// not write, a folder that does not exist, a folder in the file's place, a
/// full or read-only disk, a disk error; else the number and the system's
/// own text.
std::string write_failure_reason(const std::string& path, int error_number);

/// Where the database is: RutaBD, CarpetaBD (with its trailing separator),
/// ArchivoBD.
struct DatabaseLocation {
  std::string ruta, carpeta, archivo;
};

/// Copies the open database into `target`: a verified snapshot (same
/// password, integrity check, same tables and rows) written beside the
/// target under a temporary name, then renamed over it, so an existing
/// target is replaced only by a sound copy. The database itself is refused.
/// Every failure is shown (titled "Copia de la Base de Datos") and leaves
/// the target as it was; the connection stays open throughout. Returns
/// whether the copy was made.
bool CopiarBase(data::DAO_General& dao, ui::Ui& ui, const std::string& ruta_bd, const std::string& target);

/// For tests: when set, called with the name of each step of a compaction
/// before it runs ("copia", "respaldo", "reemplazo", "reapertura"); an
/// exception it throws is a failure of that step.
extern std::function<void(const std::string& step)> compaction_fault;

}  // namespace mantora::settings
