// database_file.cpp — backup names and the copy of the database file.
#include "settings/database_file.h"

#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "engine/database.h"
#include "engine/error.h"

namespace mantora::settings {

namespace fs = std::filesystem;

std::function<void(const std::string& step)> compaction_fault;

std::string database_extension(const std::string& archivo_bd) {
  return engine::is_accdb_name(archivo_bd) ? ".accdb" : ".mdb";
}

std::string hour_stamp(const std::string& file_stamp) { return file_stamp.substr(0, 8) + file_stamp.substr(9, 2); }

std::string free_backup_path(const std::string& folder, const std::string& stem, const std::string& extension) {
  std::string path = folder + stem + extension;
  for (int n = 2; fs::exists(path); ++n) path = folder + stem + "_" + std::to_string(n) + extension;
  return path;
}

std::string backup_failure_reason(const std::string& target, const std::exception& e) {
  fs::path folder = fs::path(target).parent_path();
  if (folder.empty()) folder = ".";
  if (::access(folder.c_str(), W_OK) != 0) return "no se puede escribir en la carpeta " + folder.string();
  if (const auto* engine_error = dynamic_cast<const engine::EngineError*>(&e)) {
    if (engine_error->number() == engine::errc::kDiskFull) return "el disco está lleno";
    return "error " + std::to_string(engine_error->number()) + ": " + e.what();
  }
  return e.what();
}

namespace {

constexpr const char* kCopyTitle = "Copia de la Base de Datos";

// Whether two paths name the same file (the second need not exist).
bool same_file(const std::string& a, const std::string& b) {
  std::error_code ec;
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
  const std::string partial = free_backup_path(to.has_parent_path() ? to.parent_path().string() + "/" : "",
                                               to.filename().string() + ".copiando", "");
  try {
    dao.settle();  // the copy holds what every finished step wrote
    dao.database().snapshot(partial);
    fs::rename(partial, target);
    return true;
  } catch (const std::exception& e) {
    std::error_code ignored;
    fs::remove(partial, ignored);
    ui.message("La base de datos no se copió en " + target + ": " + e.what(), kCopyTitle, ui::Icon::Error);
    return false;
  }
}

}  // namespace mantora::settings
