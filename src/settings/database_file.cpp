// database_file.cpp — backup names and the copy of the database file.
#include "settings/database_file.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/database.h"
#include "engine/error.h"

namespace mantora::settings {

namespace fs = std::filesystem;

// Default-constructed, so it stays empty until a test assigns it.
std::function<void(const std::string& step)> compaction_fault;

std::string database_extension(const std::string& archivo_bd) {
  return engine::is_accdb_name(archivo_bd) ? ".accdb" : ".mdb";
}

// The stamp's characters 0 to 7 are the date and character 8 is the underscore. Characters 9 and
// 10 are the hour, so minutes and seconds are dropped and every stamp within one hour gives the
// same name.
std::string hour_stamp(const std::string& file_stamp) { return file_stamp.substr(0, 8) + file_stamp.substr(9, 2); }

std::string free_backup_path(const std::string& folder, const std::string& stem, const std::string& extension) {
  std::string path = folder + stem + extension;
  // `folder` is joined without a separator, so it must end in one or be empty. Numbering starts at
  // 2: when "copia.mdb" and "copia_2.mdb" both exist, the result is "copia_3.mdb".
  for (int n = 2; fs::exists(path); ++n) path = folder + stem + "_" + std::to_string(n) + extension;
  return path;
}

namespace {

fs::path folder_of(const std::string& path) {
  fs::path folder = fs::path(path).parent_path();
  // A bare file name has an empty parent. "." makes the writability and is_directory checks look
  // at the working directory instead.
  return folder.empty() ? fs::path(".") : folder;
}

}  // namespace

std::string backup_failure_reason(const std::string& target, const std::exception& e) {
  // The folder's writability is tested before the exception is read, so a folder that may not be
  // written is reported as such whatever the engine said. Its errno (for example EACCES or ENOENT)
  // chooses the wording.
  if (::access(folder_of(target).c_str(), W_OK) != 0) return write_failure_reason(target, errno);
  if (const auto* engine_error = dynamic_cast<const engine::EngineError*>(&e)) {
    // The engine's disk-full number takes the same wording as the system's ENOSPC.
    if (engine_error->number() == engine::errc::kDiskFull) return write_failure_reason(target, ENOSPC);
    return "error " + std::to_string(engine_error->number()) + ": " + e.what();
  }
  return e.what();
}

std::string write_failure_reason(const std::string& path, int error_number) {
  const fs::path folder = folder_of(path);
  std::error_code ec;
  switch (error_number) {
    case ENOSPC:
    case EDQUOT: return "el disco está lleno";
    case EROFS: return "el disco es de solo lectura";
    case EISDIR: return "en su lugar hay una carpeta con ese nombre";
    case EIO: return "error de lectura o escritura en el disco";
    case EACCES:
    case EPERM:
    case ENOENT:
      // The error_code overloads do not throw. A folder that cannot be examined counts as missing.
      if (!fs::is_directory(folder, ec)) return "la carpeta " + folder.string() + " no existe";
      // ENOENT means the file itself is absent, so only a permission error looks for an existing
      // file. That file is then named as the one that cannot be written, and the folder otherwise.
      if (error_number != ENOENT && fs::exists(path, ec)) return "no se puede escribir en el archivo " + path;
      return "no se puede escribir en la carpeta " + folder.string();
    default: return "error del sistema " + std::to_string(error_number) + ": " + std::strerror(error_number);
  }
}

namespace {

constexpr const char* kCopyTitle = "Copia de la Base de Datos";

// Whether two paths name the same file (the second need not exist).
bool same_file(const std::string& a, const std::string& b) {
  std::error_code ec;
  // equivalent needs both files to exist. When the target does not, the weakly_canonical forms are
  // compared instead, so "dir/../base.mdb" still matches "base.mdb".
  if (fs::exists(b, ec) && fs::equivalent(a, b, ec)) return true;
  return fs::weakly_canonical(a, ec) == fs::weakly_canonical(b, ec);
}

}  // namespace

bool CopiarBase(data::DAO_General& dao, ui::Ui& ui, const std::string& ruta_bd, const std::string& target) {
  if (same_file(ruta_bd, target)) {
    ui.message("No se puede copiar la base de datos sobre sí misma (" + target + "): elija otro nombre", kCopyTitle,
               ui::Icon::Error);
    return false;
  }
  const fs::path to(target);
  // The temporary file is "<target name>.copiando" in the target's own folder, or "_2", "_3" and
  // so on when a leftover holds that name. The rename therefore stays inside one folder.
  const std::string partial = free_backup_path(to.has_parent_path() ? to.parent_path().string() + "/" : "",
                                               to.filename().string() + ".copiando", "");
  try {
    dao.settle();  // the copy holds what every finished step wrote
    dao.database().snapshot(partial);
    // Runs only after settle and snapshot succeeded, so the target is replaced last.
    fs::rename(partial, target);
    return true;
  } catch (const std::exception& e) {
    std::error_code ignored;
    // Any removal error is ignored, so the message shows the exception that stopped the copy.
    fs::remove(partial, ignored);
    ui.message("La base de datos no se copió en " + target + ": " + e.what(), kCopyTitle, ui::Icon::Error);
    return false;
  }
}

}  // namespace mantora::settings
