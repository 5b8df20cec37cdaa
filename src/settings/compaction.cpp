// compaction.cpp — DAO_XX0100::CompactarBase: the database compacted in
// place, the uncompacted file kept as the hour's backup beside it.
//
// The path of the database never goes missing: the compacted copy is
// written as "copia" + extension (or the next free name) and verified, the live file gets a second
// name (the backup) by a hard link, and the copy is renamed over the live
// path in one step. A failure at any point leaves the live file where it
// was, removes only what this run wrote, and is reported; the connection
// is opened again on the database path whatever happened.
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include <unistd.h>

#include "engine/database.h"
#include "engine/error.h"
#include "settings/dao_xx0100.h"
#include "settings/database_file.h"

namespace mantora::settings {

namespace fs = std::filesystem;

namespace {

constexpr const char* kTitle = "Compactación de la Base de Datos";

// A step that could not be done; its text says why, in the technician's words.
struct Refused : std::runtime_error {
  using std::runtime_error::runtime_error;
};

void step(const char* name) {
  if (compaction_fault) compaction_fault(name);
}

// Another connection keeps the write-ahead files of an SQLite database in
// place; the last one to close removes them.
bool held_by_another_program(const std::string& ruta) { return fs::exists(ruta + "-wal") || fs::exists(ruta + "-shm"); }

// The folder of the database ("." when the path names none).
std::string folder_of(const DatabaseLocation& bd) { return bd.carpeta.empty() ? std::string(".") : bd.carpeta; }

// Gives the live file its backup name as well, without copying when the
// file system can link; never replaces an existing file.
void keep_as_backup(const std::string& ruta, const std::string& backup) {
  std::error_code ec;
  fs::create_hard_link(ruta, backup, ec);
  if (!ec) return;
  fs::copy_file(ruta, backup, fs::copy_options::none);  // throws on failure
}

// The compaction proper, with the connection closed. Throws on any failure
// after putting back what it moved.
void compact_in_place(const DatabaseLocation& bd, const std::string& stamp) {
  const std::string ext = database_extension(bd.archivo);
  const std::string password = engine::password_for_name(bd.archivo);
  // A "copia" already there (an interrupted compaction's, or the
  // technician's) is left alone: this run writes the next free name.
  const std::string copia = free_backup_path(bd.carpeta, "copia", ext);
  // Renaming the copy over a file the technician may not write would
  // replace it all the same: a read-only file or folder is refused first.
  if (::access(bd.ruta.c_str(), W_OK) != 0 || ::access(folder_of(bd).c_str(), W_OK) != 0)
    throw Refused("la base de datos " + bd.ruta + " o su carpeta es de solo lectura");
  if (held_by_another_program(bd.ruta))
    throw Refused(
        "la base de datos está abierta en otro programa (el punto de venta o el sincronizador): "
        "ciérrelo y vuelva a compactar");
  step("copia");
  {
    // No other program has the file open, so the copy needs no guard
    // against writes while it is taken: a plain compacted copy, then the
    // check (password, integrity, same tables and rows as the live file).
    std::error_code ignored;
    try {
      engine::Database::compact(bd.ruta, copia, password);
      engine::Database::open(bd.ruta, password)->verify_snapshot(copia);
    } catch (const engine::EngineError& e) {
      // A "copia" that appeared since the check above is not this run's.
      if (e.number() != engine::errc::kTableExists) fs::remove(copia, ignored);
      throw;
    } catch (...) {
      fs::remove(copia, ignored);
      throw;
    }
  }
  std::error_code ignored;
  const std::string backup = free_backup_path(bd.carpeta, stamp, ext);
  try {
    step("respaldo");
    keep_as_backup(bd.ruta, backup);
  } catch (...) {
    fs::remove(copia, ignored);
    throw;
  }
  try {
    step("reemplazo");
    // A program that opened the file since the copy was checked would lose
    // what it writes to the replaced file.
    if (held_by_another_program(bd.ruta))
      throw Refused("otro programa abrió la base de datos durante la compactación: vuelva a compactar");
    fs::rename(copia, bd.ruta);  // replaces the live path in one step
  } catch (...) {
    fs::remove(backup, ignored);  // only the second name: the live file stays
    fs::remove(copia, ignored);
    throw;
  }
}

}  // namespace

bool DAO_XX0100::CompactarBase(const DatabaseLocation& bd, const std::string& stamp) {
  std::string failure;
  try {
    compact_in_place(bd, stamp);
  } catch (const std::exception& e) {
    failure = e.what();
  }
  try {
    step("reapertura");
    dao_.AbrirConexion(bd.ruta);
  } catch (const std::exception& e) {
    failure +=
        std::string(failure.empty() ? "" : "; ") + "la base de datos no se pudo abrir de nuevo (" + e.what() + ")";
  }
  if (!failure.empty()) {
    ui_.message("La compactación de la Base de Datos no se realizó: " + failure, kTitle, ui::Icon::Error);
    return false;
  }
  ui_.message("La compactación de la Base de Datos ha finalizado con exito", kTitle, ui::Icon::Information);
  return true;
}

}  // namespace mantora::settings
