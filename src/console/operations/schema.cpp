// schema.cpp — operations on the database's shape and its fixed data: the
// general schema upgrade and the four small upgrades, the category panels,
// the import of every table from another database file, the expense list and
// the ledger's return lines.
//
// Each operation gathers the statement failures it meets into one report
// (DAO_General::FailureReport), shown before its closing message: a re-run
// upgrade meets a hundred expected refusals.
#include <filesystem>
#include <string>

#include "console/operations/operations.h"
#include "schema/dao_puab.h"
#include "schema/database_import.h"
#include "schema/schema_upgrade.h"
#include "schema/seed_lists.h"
#include "settings/dao_xx0100.h"
#include "settings/database_file.h"

namespace mantora::console::operations {

namespace {

namespace fs = std::filesystem;

using data::DAO_General;
using schema::DAO_PuAB;
using schema::DatabaseImport;
using schema::SchemaUpgrade;
using schema::SeedLists;
using ui::Icon;

// ---- upgrades ------------------------------------------------------------------

// "Actualizar campos de la base de datos": the module switch column, the
// summary's area and category, then the upgrade script, one statement per
// step of the long-operation runner. No question is asked.
void cmdActualizarDb(Inicio& w) {
  const std::vector<std::string>& script = SchemaUpgrade::general_script();
  constexpr int kPreliminary = 2;  // setHabilitarModulos, setAreaCategoria
  const int count = kPreliminary + static_cast<int>(script.size());
  DAO_General::FailureReport report(w.dao());
  const bool finished = w.run_steps(
      "cmdActualizarDb", "En proceso...", count,
      [count](int i) { return std::to_string(i + 1) + "/" + std::to_string(count); },
      [&](int i) {
        if (i == 0) w.group<settings::DAO_XX0100>().setHabilitarModulos();
        else if (i == 1) w.group<SchemaUpgrade>().setAreaCategoria();
        else w.dao().comando(script[i - kPreliminary]);
      });
  report.finish();
  if (finished) w.ui().message("Actualización Finalizada", "", Icon::None);
}

// "Crea tabla Calificacion": drops the ratings and creates the table empty.
void cmdCalificacion(Inicio& w) {
  if (!w.ui().ask_yes_no("Esto va borrar las calificaciones actuales y va crear una nueva tabla, ¡quiere continuar?",
                         ""))
    return;
  DAO_General::FailureReport report(w.dao());
  w.group<SchemaUpgrade>().CrearCalificacion();
  report.finish();
  w.ui().message("Proceso terminado", "", Icon::Information);
}

// "Actualiza Ropa": the clothing-shop columns.
void Command21(Inicio& w) {
  DAO_General::FailureReport report(w.dao());
  w.group<SchemaUpgrade>().ActualizarRopa();
  report.finish();
  w.ui().message("Proceso completo", "", Icon::Information);
}

// "Actualiza Retail": the retail column change.
void Command22(Inicio& w) {
  DAO_General::FailureReport report(w.dao());
  w.group<SchemaUpgrade>().ActualizarRetail();
  report.finish();
  w.ui().message("Actualizacion finalizada", "", Icon::Information);
}

// "Actualiza ferreterias": the hardware-store catalogue table and the
// inventory groups.
void Command18(Inicio& w) {
  DAO_General::FailureReport report(w.dao());
  w.group<SchemaUpgrade>().ActualizarFerreterias();
  report.finish();
  w.ui().message("Proceso terminado", "", Icon::None);
}

// ---- category panels -------------------------------------------------------------

// A panel button: optionally recreates PuAB, then loads the catalogue its
// caption names.
void cmdPucAB(Inicio& w, int index) {
  const std::string button = "cmdPucAB(" + std::to_string(index) + ")";
  const bool recreate = w.ui().ask_yes_no("Desea eliminar todas las categorias y dejas solo esa?", "");
  DAO_General::FailureReport report(w.dao());
  DAO_PuAB& puab = w.group<DAO_PuAB>();
  if (recreate) puab.Recrear();
  const int inserted = puab.CargarPanel(w.state(button).caption);
  report.finish();
  if (inserted > 0) w.ui().message("Categorias cargadas", "", Icon::Information);
  else w.ui().message("No se cargaron categorias", "", Icon::Warning);
}

// ---- import ----------------------------------------------------------------------

// "Base de datos Origen": every listed table of the current database takes
// the rows of the same table of the chosen file, after a verified backup.
// A source that does not fit is refused before anything is written.
void CommandBDOrigen(Inicio& w) {
  auto file = w.ui().open_file("Seleccione la base de datos", "Base de Datos mdb,accdb)|*.mdb,*.accdb|Todas|*.*");
  if (!file) return;
  w.set_text("TextBdOrigen", *file);
  if (!w.ui().ask_yes_no("¿Esta seguro que desea hacer la copia?", "")) return;
  const std::string origen = w.state("TextBdOrigen").text;
  DatabaseImport& import = w.group<DatabaseImport>();
  if (auto refused = import.refusal(origen, w.RutaBD)) {
    w.ui().message(*refused + ". No se copió nada.", "", Icon::Warning);
    return;
  }
  // A name already taken (an interrupted import of the same second) is left
  // alone: the backup takes the next free one, so pressing again completes.
  const fs::path planned = DatabaseImport::backup_path(w.CarpetaBD, w.RutaBD, w.clock().file_stamp());
  const std::string target =
      settings::free_backup_path(w.CarpetaBD, planned.stem().string(), planned.extension().string());
  if (auto failed = import.backup(target)) {
    w.ui().message("No se pudo hacer la copia de seguridad " + target + ": " + *failed + ". No se copió nada.", "",
                   Icon::Error);
    return;
  }
  const std::vector<std::string>& tables = DatabaseImport::tables();
  std::vector<std::string> not_copied;
  DAO_General::FailureReport report(w.dao());
  const bool finished = w.run_steps(
      "CommandBDOrigen", "Procesando, Espere...", static_cast<int>(tables.size()), [&](int i) { return tables[i]; },
      [&](int i) {
        if (!import.CopiarTabla(static_cast<size_t>(i), origen)) not_copied.push_back(tables[i]);
      });
  report.finish();
  if (!finished) return;
  if (not_copied.empty()) {
    w.ui().message("Datos completamente registrados", "", Icon::Information);
    return;
  }
  std::string names;
  for (const std::string& t : not_copied) names += (names.empty() ? "" : ", ") + t;
  w.ui().message("No se copiaron las tablas " + names + ": quedaron como estaban. Copia de seguridad: " + target, "",
                 Icon::Warning);
}

// ---- seed lists ----------------------------------------------------------------------

// "Cargar Lista de Egresos": the standard list of expense and cash items.
void Command23(Inicio& w) {
  DAO_General::FailureReport report(w.dao());
  w.group<SeedLists>().CargarListaEgresos();
  report.finish();
  w.ui().message("Informacion correctamente Actualizada", "", Icon::Information);
}

// "Codigos Kaveron": the ledger's return lines.
void cmdCodigosKaveron(Inicio& w) {
  DAO_General::FailureReport report(w.dao());
  w.group<SeedLists>().CodigosKaveron();
  report.finish();
  w.ui().message("ACTUALIZACION COMPLETA", "", Icon::Information);
}

constexpr Operation kOperations[] = {
    {"cmdActualizarDb", cmdActualizarDb},
    {"cmdCalificacion", cmdCalificacion},
    {"Command21", Command21},
    {"Command22", Command22},
    {"Command18", Command18},
    {"cmdPucAB(0)", [](Inicio& w) { cmdPucAB(w, 0); }},
    {"cmdPucAB(1)", [](Inicio& w) { cmdPucAB(w, 1); }},
    {"cmdPucAB(2)", [](Inicio& w) { cmdPucAB(w, 2); }},
    {"cmdPucAB(3)", [](Inicio& w) { cmdPucAB(w, 3); }},
    {"cmdPucAB(4)", [](Inicio& w) { cmdPucAB(w, 4); }},
    {"CommandBDOrigen", CommandBDOrigen},
    {"Command23", Command23},
    {"cmdCodigosKaveron", cmdCodigosKaveron},
};

}  // namespace

OperationFile schema_operations() { return {Subsystem::Schema, kOperations, __FILE__}; }

}  // namespace mantora::console::operations
