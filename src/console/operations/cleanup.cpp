// cleanup.cpp — the clean-up buttons: each asks its question, clears its
// table groups through their limpiarTabla and closes with its message; the
// whole-database clean-up with its progress bar; the removal of one
// purchase line by its number.
//
// The buttons that only ask, clear and confirm are one table (kClearButtons);
// each row is registered under its control. The whole database and the sales
// history are cleared only after a verified copy of the database is written
// beside it, so that one mis-click can be undone.
#include <array>
#include <optional>
#include <utility>

#include "cleanup/dao_comancyg.h"
#include "cleanup/dao_comandas.h"
#include "cleanup/dao_cxpg.h"
#include "cleanup/dao_entrefectivo.h"
#include "cleanup/dao_mesas.h"
#include "cleanup/dao_program.h"
#include "cleanup/dao_pw.h"
#include "cleanup/dao_reservas.h"
#include "console/operations/messages.h"
#include "console/operations/operations.h"
#include "inventory/dao_inventar.h"
#include "inventory/dao_movinv.h"
#include "inventory/dao_productos.h"
#include "inventory/dao_rzs.h"
#include "ledger/dao_congen.h"
#include "ledger/dao_rvent.h"
#include "settings/dao_xx0100.h"
#include "settings/database_file.h"

namespace mantora::console::operations {

namespace {

using ui::Icon;

// One table group cleared (its limpiarTabla), or another clear step.
using Clear = void (*)(Inicio&);

template <class Group>
void clear(Inicio& w) {
  w.group<Group>().limpiarTabla();
}
void clear_konta(Inicio& w) { w.dao().comando("delete from konta"); }

constexpr const char* kAskTitle = "Mantora";
constexpr const char* kCleared = "Los Registros han sido borrados";
constexpr const char* kClearedTitle = "Confirmacion";

struct ClearButton {
  const char* control;
  const char* question;
  const char* question_title;  // "": the application's title
  std::array<Clear, 5> steps;  // in order; the places after the last are null
  const char* closing;
  const char* closing_title;  // "": the application's title
  bool backup_first;          // a verified copy of the database before anything is deleted
};

constexpr ClearButton kClearButtons[] = {
    {"BtnClearComandas",
     "Esa seguro que desea eliminar los datos de Comandas",
     kAskTitle,
     {clear<cleanup::DAO_Comandas>},
     kCleared,
     kClearedTitle,
     false},
    {"BtnClearCyG",
     "Esa seguro que desea eliminar los datos de Compras y Gastos",
     kAskTitle,
     {clear<cleanup::DAO_ComanCyG>},
     kCleared,
     kClearedTitle,
     false},
    {"BtnClearCxPg",
     "Esa seguro que desea eliminar los datos de Cuentas por Pagar",
     kAskTitle,
     {clear<cleanup::DAO_CxPg>},
     kCleared,
     kClearedTitle,
     false},
    {"BtnClearInventario",
     "Esa seguro que desea eliminar los datos de inventario",
     kAskTitle,
     {clear<inventory::DAO_Inventar>},
     kCleared,
     kClearedTitle,
     false},
    {"BtnClearProductos",
     "Esa seguro que desea eliminar los datos de acceso",
     kAskTitle,
     {clear<inventory::DAO_Productos>},
     kCleared,
     kClearedTitle,
     false},
    {"BtnClearMovInv",
     "Esa seguro que desea eliminar los datos de Movimiento de inventario",
     kAskTitle,
     {clear<inventory::DAO_MovInv>},
     kCleared,
     kClearedTitle,
     false},
    // Dao_Pw's clear restores the support user and says so before the closing message.
    {"CommandEliminarPw",
     "Esa seguro que desea eliminar los datos de acceso",
     kAskTitle,
     {clear<cleanup::Dao_Pw>},
     kCleared,
     kClearedTitle,
     false},
    {"BtnClearhistorico",
     "Esa seguro que desea eliminar los datos de Historico de Ventas",
     kAskTitle,
     {clear<ledger::Dao_ConGen>, clear<ledger::DAO_Rvent>, clear<cleanup::DAO_CxPg>, clear<inventory::DAO_MovInv>,
      clear_konta},
     kCleared,
     kClearedTitle,
     true},
    {"Command15",
     "esta seguro que desea eliminar la lista de recetas",
     "",
     {clear<inventory::DAO_Rzs>},
     "Lista de recetas Limpia",
     "",
     false},
};

// Writes a verified copy of the database beside it, named as the hour's
// backups are and never over another file; its path, or nothing after
// saying why it could not be made.
std::optional<std::string> backup_before_clearing(Inicio& w) {
  const std::string path = settings::free_backup_path(w.CarpetaBD, settings::hour_stamp(w.clock().file_stamp()),
                                                      settings::database_extension(w.ArchivoBD));
  try {
    w.dao().settle();
    w.dao().database().snapshot(path);
    return path;
  } catch (const std::exception& e) {
    w.ui().message("No se pudo hacer la copia de seguridad " + path + " (" + settings::backup_failure_reason(path, e) +
                       "): no se borró nada",
                   kClearedTitle, Icon::Error);
    return std::nullopt;
  }
}

std::string cleared_with_backup(const std::string& closing, const std::string& backup) {
  return closing + ". Copia de seguridad previa: " + backup;
}

// A clean-up button of kClearButtons pressed.
void clear_tables(Inicio& w, const ClearButton& b) {
  if (!w.ui().ask_yes_no(b.question, b.question_title)) return;
  std::optional<std::string> backup;
  if (b.backup_first && !(backup = backup_before_clearing(w))) return;
  for (Clear step : b.steps)
    if (step) step(w);
  w.ui().message(backup ? cleared_with_backup(b.closing, *backup) : b.closing, b.closing_title, Icon::Information);
}

// The whole-database clean-up, one step per mark of ProgressBarLimpieza.
struct WholeDatabaseStep {
  const char* label;
  std::array<Clear, 3> groups;
};
constexpr WholeDatabaseStep kWholeDatabase[] = {
    {"Comandas", {clear<cleanup::DAO_Comandas>}},
    {"Compras y Gastos", {clear<cleanup::DAO_ComanCyG>}},
    {"Historico", {clear<ledger::Dao_ConGen>}},
    {"Resumen de ventas", {clear<ledger::DAO_Rvent>}},
    {"Cuentas, reservas y asistencia",
     {clear<cleanup::DAO_CxPg>, clear<cleanup::DAO_Reservas>, clear<cleanup::DAO_Program>}},
    {"Inventarios", {clear<inventory::DAO_Inventar>}},
    {"Productos", {clear<inventory::DAO_Productos>}},
    {"Efectivo", {clear<cleanup::DAO_EntrEfectivo>}},
    {"Usuarios", {clear<cleanup::Dao_Pw>}},
    {"Mesas", {clear<cleanup::DAO_Mesas>}},
};
constexpr int kWholeDatabaseSteps = static_cast<int>(std::size(kWholeDatabase));

// ProgressBarLimpieza shown from 0 to the number of steps while it lives,
// hidden on every way out.
class ProgressBarShown {
 public:
  explicit ProgressBarShown(Inicio& w) : w_(w) {
    ControlState& s = w_.mutable_state(kName);
    s.minimum = 0;
    s.maximum = kWholeDatabaseSteps;
    s.progress = 0;
    s.visible = true;
    w_.changed(kName);
  }
  ~ProgressBarShown() { hide(); }
  void set(int value) {
    w_.mutable_state(kName).progress = value;
    w_.changed(kName);
  }
  void hide() {
    if (!w_.state(kName).visible) return;
    w_.mutable_state(kName).visible = false;
    w_.changed(kName);
  }

 private:
  static constexpr const char* kName = "ProgressBarLimpieza";
  Inicio& w_;
};

// "Limpiar Base de Datos": after a verified copy of the database, clears
// every table group of the shop's working data, one step each, then the
// configuration is set up anew and the closing message shown.
void BtnClearBd(Inicio& w) {
  if (!w.ui().ask_yes_no("Estos datos eliminados no podran ser recuperados, esta seguro que desea borrarlos",
                         "Dorvane"))
    return;
  std::optional<std::string> backup = backup_before_clearing(w);
  if (!backup) return;
  ProgressBarShown bar(w);
  bool finished = w.run_steps(
      "BtnClearBd", "Procesando...", kWholeDatabaseSteps, [](int i) { return kWholeDatabase[i].label; },
      [&](int i) {
        for (Clear group : kWholeDatabase[i].groups)
          if (group) group(w);
        bar.set(i + 1);
      });
  if (!finished) return;  // cancelled: the runner said how far it got
  bar.hide();
  // The configuration is set up anew before the closing message: a failure
  // of it stops the operation with its own message and no claim of success.
  w.group<settings::DAO_XX0100>().InicializaDatos();
  w.ui().message(cleared_with_backup(kCleared, *backup), kClearedTitle, Icon::Information);
}

// The number typed for Command26: a whole number of 32 bits written with
// digits alone (a sign allowed), blanks around it ignored.
std::optional<int32_t> record_number(const std::string& typed) {
  size_t b = typed.find_first_not_of(" \t"), e = typed.find_last_not_of(" \t");
  if (b == std::string::npos) return std::nullopt;
  std::string t = typed.substr(b, e - b + 1);
  size_t digits = (t[0] == '-' || t[0] == '+') ? 1 : 0;
  if (t.size() == digits || t.size() - digits > 10) return std::nullopt;
  for (size_t i = digits; i < t.size(); ++i)
    if (t[i] < '0' || t[i] > '9') return std::nullopt;
  long long n = std::stoll(t);
  if (n < INT32_MIN || n > INT32_MAX) return std::nullopt;
  return static_cast<int32_t>(n);
}

// "Eliminar registro comancyG": deletes the purchase lines whose IDCOMANDA
// is the number typed; anything but a whole number is refused and deletes
// nothing.
void Command26(Inicio& w) {
  std::optional<int32_t> id = record_number(w.state("txtIdRegistroComanCyG").text);
  if (!id) {
    show_invalid_data(w);
    w.focus("txtIdRegistroComanCyG");
    return;
  }
  w.dao().comando("delete from comancyg where idcomanda = ?", {data::Variant(*id)});
}

// The table's rows, then the two operations of their own.
template <size_t... I>
constexpr std::array<Operation, sizeof...(I) + 2> all_operations(std::index_sequence<I...>) {
  return {Operation{kClearButtons[I].control, [](Inicio& w) { clear_tables(w, kClearButtons[I]); }}...,
          Operation{"BtnClearBd", BtnClearBd}, Operation{"Command26", Command26}};
}
constexpr auto kOperations = all_operations(std::make_index_sequence<std::size(kClearButtons)>());

}  // namespace

OperationFile cleanup_operations() { return {Subsystem::Cleanup, kOperations, __FILE__}; }

}  // namespace mantora::console::operations
