// files.cpp — operations on the database file itself: the compaction in
// place with its hourly backup, and the copy to a path the technician
// chooses.
#include "console/operations/operations.h"
#include "settings/dao_xx0100.h"
#include "settings/database_file.h"

namespace mantora::console::operations {

namespace {

// "Compartar base de datos": compacts the database with the connection
// closed; no question first. The clock is read once, for the backup's hour.
void cmdCompactarBd(Inicio& w) {
  const std::string stamp = settings::hour_stamp(w.clock().file_stamp());
  w.set_caption("cmdCompactarBd", "Procesando, espere....");
  w.dao().CerrarConexion();
  w.group<settings::DAO_XX0100>().CompactarBase({w.RutaBD, w.CarpetaBD, w.ArchivoBD}, stamp);
  w.set_caption("cmdCompactarBd", "Compartar base de datos");
}

// "Copiar base de datos": copies the database to the file named in the save
// dialog; a cancelled dialog copies nothing. No message closes a copy made.
void Command3(Inicio& w) {
  std::optional<std::string> target =
      w.ui().save_file("Escriba el nombre del archivo de texto", "Archivos de base de datos|*.mdb");
  if (!target || target->empty()) return;
  settings::CopiarBase(w.dao(), w.ui(), w.RutaBD, *target);
}

constexpr Operation kOperations[] = {
    {"cmdCompactarBd", cmdCompactarBd},
    {"Command3", Command3},
};

}  // namespace

OperationFile files_operations() { return {Subsystem::Files, kOperations, __FILE__}; }

}  // namespace mantora::console::operations
