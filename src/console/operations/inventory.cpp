// inventory.cpp — the inventory buttons: the cost recalculation from the
// recipes, the sale movements rebuilt day by day, the balance correction,
// and the maintenance of the movements (reset, compaction, purchase costs,
// side dishes).
//
// What an operation noted about items it could not treat as written (a
// recipe cycle, a zero quantity, a code that is not a number) is shown in
// one box before its closing message, each note once.
#include <string>
#include <utility>
#include <vector>

#include "console/operations/operations.h"
#include "inventory/dao_inventar.h"
#include "inventory/dao_movinv.h"
#include "jet/dates.h"

namespace mantora::console::operations {

namespace {

using inventory::DAO_Inventar;
using inventory::DAO_MovInv;
using ui::Icon;

// A button shows `busy` while the operation runs; its caption is put back
// on every path out, failures included.
class BusyCaption {
 public:
  BusyCaption(Inicio& w, std::string button, const std::string& busy, std::string idle)
      : w_(w), button_(std::move(button)), idle_(std::move(idle)) {
    w_.set_caption(button_, busy);
  }
  ~BusyCaption() { w_.set_caption(button_, idle_); }
  BusyCaption(const BusyCaption&) = delete;
  BusyCaption& operator=(const BusyCaption&) = delete;

 private:
  Inicio& w_;
  std::string button_, idle_;
};

void show_findings(Inicio& w, const std::vector<std::string>& notes) {
  if (notes.empty()) return;
  std::string text = "Revise estos insumos:";
  for (const std::string& note : notes) text += "\n" + note;
  w.ui().message(text, ui::kAppTitle, Icon::Warning);
}

// "ReCalcular Costos": recomputes every insumo's cost, no question asked.
void Command12(Inicio& w) {
  std::vector<std::string> notes;
  {
    BusyCaption caption(w, "Command12", "En proceso...", "ReCalcular Costos");
    notes = w.group<DAO_Inventar>().ActualizaCostos();
  }
  show_findings(w, notes);
  w.ui().message("Actualización Finalizada", ui::kAppTitle, Icon::None);
}

// The first day whose sale movements are rebuilt.
constexpr int kRebuildFrom[] = {2019, 11, 1};

// "Recaulcular inventario Rzs": the sale movements of every day with sales
// since the first rebuilt day, one day per step, no question asked.
void Command32(Inicio& w) {
  std::vector<double> days;
  auto rs = w.dao().Query("select fecha from rvent where fecha >= ? and Concepto = 'Ventas' group by fecha ",
                          {data::Variant::date(jet::date_serial(kRebuildFrom[0], kRebuildFrom[1], kRebuildFrom[2]))});
  if (!(rs->eof() || rs->bof() || rs->record_count() < 1))
    for (; !rs->eof(); rs->move_next()) {
      data::Variant fecha = rs->field("fecha");
      if (!fecha.is_null()) days.push_back(fecha.number_or(0));
    }
  rs.reset();
  DAO_Inventar::RebuildRun run;
  DAO_Inventar& inventar = w.group<DAO_Inventar>();
  const bool done = w.run_steps(
      "Command32", "", static_cast<int>(days.size()), [&](int i) { return jet::date_text_ymd(days[i]); },
      [&](int i) { inventar.Actuainventarios(days[i], w.now(), run); });
  show_findings(w, run.findings.notes());
  if (done) w.ui().message("Proceso completo", ui::kAppTitle, Icon::None);
}

// The balance correction; false when a table AUX of another shape stopped it.
bool corregir_consulta_saldos(Inicio& w) {
  DAO_Inventar::AuxState state;
  {
    BusyCaption caption(w, "cmdCorregirConsultarSaldos", "Procesando...", "Corregir Consulta de saldos");
    state = w.group<DAO_Inventar>().CorregirConsultaSaldos();
  }
  if (state == DAO_Inventar::AuxState::Foreign) {
    w.ui().message("Existe una tabla AUX que no es de esta corrección: no se cambió nada", ui::kAppTitle, Icon::Error);
    return false;
  }
  w.ui().message("Proceso terminado", ui::kAppTitle, Icon::None);
  return true;
}

// "Corregir Consulta de saldos": no question asked.
void cmdCorregirConsultarSaldos(Inicio& w) { corregir_consulta_saldos(w); }

// "Reiniciar MovInv": after a yes, the movements and the insumos' last counts
// start again from zero. No confirmation after a failed statement.
void cmdReinicialMovInv(Inicio& w) {
  if (!w.ui().ask_yes_no("Esa seguro que desea Reiniciar los datos de Movimiento de inventario", "Mantora")) return;
  if (w.group<DAO_MovInv>().ReiniciarMovInv())
    w.ui().message("Los Registros han sido reiniciados", "Confirmacion", Icon::Information);
}

// "Actualizar MovInv": the movements compacted, no question asked; the
// completion message only when the whole replacement was made.
void cmdActualizaMovInv(Inicio& w) {
  DAO_MovInv::Compaction result;
  {
    BusyCaption caption(w, "cmdActualizaMovInv", "En proceso...", "Actualizar MovInv");
    result = w.group<DAO_MovInv>().ActualizarMovInv();
  }
  switch (result) {
    case DAO_MovInv::Compaction::Done: w.ui().message("Actualización Finalizada", ui::kAppTitle, Icon::None); break;
    case DAO_MovInv::Compaction::LeftoverWorkTable:
      w.ui().message(
          "Existe la tabla rMovInv de una actualización interrumpida: revísela y bórrela antes de "
          "actualizar. No se cambió nada",
          ui::kAppTitle, Icon::Error);
      break;
    case DAO_MovInv::Compaction::Failed:
      w.ui().message("La actualización de MovInv falló y se deshizo: los movimientos quedan como estaban",
                     ui::kAppTitle, Icon::Error);
      break;
  }
}

// "poner costos en movInv": purchase costs onto the movements, no question
// asked; the closing message only when the costs were written.
void cmdPonerCostosMovInv(Inicio& w) {
  BusyCaption caption(w, "cmdPonerCostosMovInv", "Procesando...", "poner costos en movInv");
  const DAO_MovInv::CostosCompra result = w.group<DAO_MovInv>().PonerCostosMovInv();
  show_findings(w, result.notes);
  if (result.blocked)
    w.ui().message(std::string("Existe una tabla ") + DAO_MovInv::kPurchaseCosts +
                       " que no es de este proceso: revísela y bórrela. No se cambió nada",
                   ui::kAppTitle, Icon::Error);
  if (result.completed) w.ui().message("Proceso finalizado", ui::kAppTitle, Icon::Information);
}

// "Corregir Acompañamientos": side dishes made negative, then the balance
// correction with its own captions and message, no question asked.
void Command6(Inicio& w) {
  w.group<DAO_MovInv>().CorregirAcompanamientos();
  if (corregir_consulta_saldos(w)) w.ui().message("proceso terminado", ui::kAppTitle, Icon::Information);
}

constexpr Operation kOperations[] = {
    {"Command12", Command12},
    {"Command32", Command32},
    {"cmdCorregirConsultarSaldos", cmdCorregirConsultarSaldos},
    {"cmdReinicialMovInv", cmdReinicialMovInv},
    {"cmdActualizaMovInv", cmdActualizaMovInv},
    {"cmdPonerCostosMovInv", cmdPonerCostosMovInv},
    {"Command6", Command6},
};

}  // namespace

OperationFile inventory_operations() { return {Subsystem::Inventory, kOperations, __FILE__}; }

}  // namespace mantora::console::operations
