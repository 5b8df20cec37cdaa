// ledger.cpp — the sales summary and ledger buttons: the day, month and year
// rebuilds of the summary from the ledger, the sub-totals, the area and
// category columns, the ledger's table column, the tax and courtesy
// corrections, the removal of one day with the renumbering of later invoices,
// the pruning of history and the removal of duplicates.
//
// The year and month rebuilds and the tax correction are long operations:
// steps (a day, or a block of invoices) through Inicio::run_steps, with the
// day or invoice on the button's caption, cancel between steps and every other
// button refused meanwhile. An operation whose statements failed (each failure
// already shown) or that was cancelled closes without its success message.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "cleanup/dao_comandas.h"
#include "console/operations/messages.h"
#include "console/operations/operations.h"
#include "jet/dates.h"
#include "ledger/dao_congen.h"
#include "ledger/dao_rvent.h"
#include "ledger/date_text.h"
#include "settings/dao_xx0100.h"
#include "settings/database_file.h"

namespace mantora::console::operations {

namespace {

using ui::Icon;

constexpr const char* kRebuilt = "Recaulculo terminado";

// The clock's second, from which a rebuild takes the diner count.
int clock_second(const Inicio& w) { return jet::date_parts(w.now()).second; }

// "Recalcula Rvent": rebuilds the summary of the picker's day; no question first.
void cmdRecalculoRvent(Inicio& w) {
  const int failures = w.dao().failures_reported();
  const std::string trabajo = w.group<cleanup::DAO_Comandas>().fechaTrabajo();
  std::string fecha = ledger::texto_fecha(w.state("dttpFechaRecalculoRvent").date);
  w.group<ledger::Dao_ConGen>().recalculoRvent(fecha, trabajo, clock_second(w));
  if (w.dao().failures_reported() == failures) w.ui().message(kRebuilt, "", Icon::Information);
}

// "Recalcula Rvent todo el año": rebuilds every day from 1 January of the picker's year up to today, one step a
// day; no question first.
void cmdRventYY(Inicio& w) {
  const int failures = w.dao().failures_reported();
  const std::string trabajo = w.group<cleanup::DAO_Comandas>().fechaTrabajo();
  const double start = jet::date_serial(jet::date_parts(w.state("dttpFechaRecalculoRvent").date).year, 1, 1);
  const double today = w.today();
  const int days = today < start ? 0 : static_cast<int>(today - start) + 1;
  const int segundos = clock_second(w);
  auto& congen = w.group<ledger::Dao_ConGen>();
  const ledger::Dao_ConGen::NombresResumen nombres = congen.nombresResumen();
  const bool completed = w.run_steps(
      "cmdRventYY", "Recalculando", days, [&](int i) { return jet::date_text(start + i); },
      [&](int i) {
        std::string fecha = ledger::texto_fecha(start + i);
        congen.recalculoRvent(fecha, trabajo, segundos, nombres);
      });
  if (completed && w.dao().failures_reported() == failures) w.ui().message(kRebuilt, "", Icon::Information);
}

// The year typed in txtAnio: a whole number 1900..9999, else nothing.
std::optional<int> typed_year(const std::string& text) {
  const size_t first = text.find_first_not_of(' '), last = text.find_last_not_of(' ');
  const std::string t = first == std::string::npos ? "" : text.substr(first, last - first + 1);
  if (t.empty() || t.size() > 4 || !std::all_of(t.begin(), t.end(), [](unsigned char c) { return std::isdigit(c); }))
    return std::nullopt;
  const int year = std::stoi(t);
  if (year < 1900 || year > 9999) return std::nullopt;
  return year;
}

// "Recalculo Rvent Mes": rebuilds every day of the month chosen in cboMes of the year typed in txtAnio, up to today
// as the year rebuild does, one day a step, each as the day rebuild does it, so that only the rows the rebuild
// writes are replaced. Days after today are left alone: a rebuild would date summary rows (the day's cash row) on
// days the point-of-sale program has not summed yet. A month not chosen or a year that is not 1900..9999 is
// refused before anything runs.
void cmdCorregirImpuestosRvent(Inicio& w) {
  const int mes = w.state("cboMes").selected + 1;
  const std::optional<int> anio = typed_year(w.state("txtAnio").text);
  if (mes < 1 || mes > 12 || !anio) {
    show_invalid_data(w);
    w.focus(mes < 1 || mes > 12 ? "cboMes" : "txtAnio");
    return;
  }
  const int failures = w.dao().failures_reported();
  const std::string trabajo = w.group<cleanup::DAO_Comandas>().fechaTrabajo();
  const double start = jet::date_serial(*anio, mes, 1);
  const double end = std::min(jet::date_serial_rolling(*anio, mes + 1, 1), std::floor(w.today()) + 1);
  const int days = end > start ? static_cast<int>(end - start) : 0;
  const int segundos = clock_second(w);
  auto& congen = w.group<ledger::Dao_ConGen>();
  const ledger::Dao_ConGen::NombresResumen nombres = congen.nombresResumen();
  const bool completed = w.run_steps(
      "cmdCorregirImpuestosRvent", "Procesando...", days, [&](int i) { return jet::date_text(start + i); },
      [&](int i) {
        std::string fecha = ledger::texto_fecha(start + i);
        congen.recalculoRvent(fecha, trabajo, segundos, nombres);
      });
  if (completed && w.dao().failures_reported() == failures) w.ui().message("Proceso finalizado", "", Icon::Information);
}

// A summary operation of one step under a busy caption, closed by `done` unless a statement failed or it was
// cancelled.
template <void (ledger::DAO_Rvent::*operation)()>
void summary_button(Inicio& w, const char* button, const char* busy, const char* done, Icon icon) {
  const int failures = w.dao().failures_reported();
  auto& rvent = w.group<ledger::DAO_Rvent>();
  if (!w.run_steps(
          button, "", 1, [busy](int) { return std::string(busy); }, [&](int) { (rvent.*operation)(); }))
    return;
  if (w.dao().failures_reported() == failures) w.ui().message(done, "", icon);
}

// "Area Categoria Rvent": adds and fills the area and category columns. Columns that exist already are reported
// by the statement runner and the filling still runs, so the closing message is shown after those reports.
void cmdAreaCategoriaRvent(Inicio& w) {
  auto& rvent = w.group<ledger::DAO_Rvent>();
  if (!w.run_steps(
          "cmdAreaCategoriaRvent", "", 1, [](int) { return std::string("Procesando..."); },
          [&](int) { rvent.setAreaCategoria(); }))
    return;
  w.ui().message("Proceso finalizado", "", Icon::Information);
}

void Command11(Inicio& w) {
  summary_button<&ledger::DAO_Rvent::CalcularSubTotales>(w, "Command11", "En proceso...", "Actualización Finalizada",
                                                         Icon::None);
}

void cmdMesaIdFactura(Inicio& w) {
  summary_button<&ledger::DAO_Rvent::MesaIdFactura>(w, "cmdMesaIdFactura", "Procesando....", "Proceso completo",
                                                    Icon::None);
}

// "Corregir Impuestos ConGen": recomputes base and tax of the sale lines invoice by invoice, a block of invoices a
// step; no question first. Without a regime setting nothing is changed: the untaxed rewrite of every sale cannot be
// undone, so it runs only for a regime that is set and is not "Comun".
void cmdCorrImpuestosConGen(Inicio& w) {
  constexpr int kInvoicesPerStep = 500;
  const std::string regimen = w.group<settings::DAO_XX0100>().getRegimen();
  if (regimen.empty()) {
    w.ui().message("No hay régimen de impuestos (Regimen) en la configuración: no se cambió nada", "", Icon::Warning);
    return;
  }
  const int failures = w.dao().failures_reported();
  auto& congen = w.group<ledger::Dao_ConGen>();
  bool completed = true;
  if (regimen != "Comun") {
    completed = w.run_steps(
        "cmdCorrImpuestosConGen", "", 1, [](int) { return std::string("Procesando..."); },
        [&](int) { congen.QuitarImpuestos(); });
  } else {
    const std::vector<std::string> facturas = congen.facturasConVentas();
    const int n = static_cast<int>(facturas.size());
    completed = w.run_steps(
        "cmdCorrImpuestosConGen", "Procesando...", (n + kInvoicesPerStep - 1) / kInvoicesPerStep,
        [&](int i) { return facturas[i * kInvoicesPerStep]; },
        [&](int i) {
          for (int k = i * kInvoicesPerStep; k < std::min(n, (i + 1) * kInvoicesPerStep); ++k)
            congen.CorregirImpuestosFactura(facturas[k]);
        });
  }
  w.set_caption("cmdCorrImpuestosConGen", "Corregir Impuestos");
  if (completed && w.dao().failures_reported() == failures) w.ui().message("Proceso finalizado", "", Icon::Information);
}

// "Revisar Fecha": removes the picker's day from the ledger and the summary after a question that names it, and
// closes the gap its invoices leave, all in one step: a refusal or a failed statement leaves everything as it was.
void cmdRevisionFecha(Inicio& w) {
  std::string fecha = ledger::texto_fecha(w.state("dtpRevisionFecha").date);
  auto& congen = w.group<ledger::Dao_ConGen>();
  const ledger::Dao_ConGen::DiaLedger dia = congen.getDiaLedger(fecha);
  if (!w.ui().ask_yes_no("Se eliminará del histórico el día " + fecha + " (" + std::to_string(dia.filas) +
                             " registros) y se renumerarán las facturas siguientes. ¿Desea continuar?",
                         "Revisar Fecha"))
    return;
  w.set_caption("cmdRevisionFecha", "Procesando");
  bool done = false;
  {
    data::DAO_General::Step step(w.dao());
    done = congen.ReajusteCongen(fecha);
    if (done) step.commit();
  }
  w.set_caption("cmdRevisionFecha", "Revisar fecha");
  if (!done)
    w.ui().message("No se eliminó el día " + fecha +
                       ": renumerar sus facturas juntaría dos facturas, o una instrucción falló. No se cambió nada",
                   "Revisar Fecha", Icon::Warning);
}

// The cut-off day typed for the pruning: a real date written year first ("yyyy/mm/dd" or "yyyy-mm-dd"), not after
// `ultimo`; nothing otherwise.
std::optional<double> cut_off_day(const std::optional<std::string>& typed, double ultimo) {
  if (!typed || typed->size() != 10) return std::nullopt;
  const std::string& t = *typed;
  const char sep = t[4];
  if ((sep != '/' && sep != '-') || t[7] != sep) return std::nullopt;
  for (int i : {0, 1, 2, 3, 5, 6, 8, 9})
    if (!std::isdigit(static_cast<unsigned char>(t[i]))) return std::nullopt;
  const int year = std::stoi(t.substr(0, 4)), month = std::stoi(t.substr(5, 2)), day = std::stoi(t.substr(8, 2));
  if (!jet::valid_date(year, month, day)) return std::nullopt;
  const double d = jet::date_serial(year, month, day);
  if (d > ultimo) return std::nullopt;
  return d;
}

// "Copia de seguridad ddmmyyyyHHmmssmm" (the minute twice) from a file stamp "yyyymmdd_HHMMSS".
std::string pruning_backup_stem(const std::string& stamp) {
  return "Copia de seguridad " + stamp.substr(6, 2) + stamp.substr(4, 2) + stamp.substr(0, 4) + stamp.substr(9, 2) +
         stamp.substr(11, 2) + stamp.substr(13, 2) + stamp.substr(11, 2);
}

// "Eliminar historicos": deletes the history up to a day the technician types, after a question and a verified
// copy of the database beside it. A refused or cancelled day, or a copy that could not be made, deletes nothing and
// shows no completion message.
void cmdEliminarTresMeses(Inicio& w) {
  if (!w.ui().ask_yes_no(
          "El sistema eliminara información de la base de datos. \n¿Esta seguro que desea eliminar estos "
          "datos?",
          ""))
    return;
  const std::string trabajo = w.group<cleanup::DAO_Comandas>().fechaTrabajo();
  const std::optional<double> ultimo = ledger::dia_de(trabajo);
  const std::optional<double> dia =
      cut_off_day(w.ui().input_box("Fecha hacia atras para eliminar los datos en formato \"YYYY/mm/dd\"",
                                   "Borras historicos", "", false),
                  ultimo ? *ultimo : w.today());
  if (!dia) {
    w.ui().message("Error en la fecha", "", Icon::Error);
    return;
  }
  const std::string path = settings::free_backup_path(w.CarpetaBD, pruning_backup_stem(w.clock().file_stamp()),
                                                      settings::database_extension(w.ArchivoBD));
  try {
    w.dao().settle();
    w.dao().database().snapshot(path);
  } catch (const std::exception& e) {
    w.ui().message("No se pudo hacer la copia de seguridad " + path + " (" + settings::backup_failure_reason(path, e) +
                       "): no se eliminó nada",
                   "", Icon::Error);
    return;
  }
  const int failures = w.dao().failures_reported();
  w.group<ledger::Dao_ConGen>().EliminarDeste(*dia);
  if (w.dao().failures_reported() == failures) w.ui().message("Proceso completo de eliminacion", "", Icon::Information);
}

// "Eliminar Duplicados": no question first; every removal in one step, kept only when no statement failed.
void cmdEliminarDuplicados(Inicio& w) {
  const int failures = w.dao().failures_reported();
  std::string pendiente;
  bool completed = w.run_steps(
      "cmdEliminarDuplicados", "", 1, [](int) { return std::string("Procesando...."); },
      [&](int) {
        data::DAO_General::Step step(w.dao());
        pendiente = w.group<ledger::DAO_Rvent>().EliminarDuplicados();
        if (pendiente.empty() && w.dao().failures_reported() == failures) step.commit();
      });
  if (!pendiente.empty()) {
    w.ui().message("La tabla de trabajo " + pendiente +
                       " quedó de una ejecución interrumpida: revísela y elimínela antes de volver a intentarlo. No se "
                       "cambió nada",
                   "", Icon::Warning);
    return;
  }
  if (completed && w.dao().failures_reported() == failures) w.ui().message("Proceso completo", "", Icon::None);
}

// "Actualiza": exempt lines carry neither base nor tax; no message.
void Command4(Inicio& w) { w.dao().comando("UPDATE CONGEN SET IMPVR = 0,  BIMP = 0 WHERE IMPX = 'Exento'"); }

// "Identificar Lista Precio": marks the ledger lines sold at the product's first list price.
void cmdListaPrecio(Inicio& w) {
  const int failures = w.dao().failures_reported();
  w.dao().comando(
      "update congen as c inner join productos as p on p.CodigoAB = c.CodigoAB set listaprecio = "
      "iif(valor = precio1, 1, 0) ");
  if (w.dao().failures_reported() == failures) w.ui().message("proceso termiando", "", Icon::Information);
}

// "Corregir Cortesias": removes the courtesy payments from the open day's order lines.
void cmdCorregirCortesias(Inicio& w) {
  const int failures = w.dao().failures_reported();
  w.dao().comando("delete from comandas where especie = 'Cortesia' and concepto = 'Caja Recibido'");
  if (w.dao().failures_reported() == failures) w.ui().message("arreglo completo", "", Icon::None);
}

constexpr Operation kOperations[] = {
    {"cmdCorrImpuestosConGen", cmdCorrImpuestosConGen},
    {"cmdRevisionFecha", cmdRevisionFecha},
    {"cmdEliminarTresMeses", cmdEliminarTresMeses},
    {"cmdEliminarDuplicados", cmdEliminarDuplicados},
    {"Command4", Command4},
    {"cmdListaPrecio", cmdListaPrecio},
    {"cmdCorregirCortesias", cmdCorregirCortesias},
    {"cmdRecalculoRvent", cmdRecalculoRvent},
    {"cmdRventYY", cmdRventYY},
    {"cmdCorregirImpuestosRvent", cmdCorregirImpuestosRvent},
    {"cmdAreaCategoriaRvent", cmdAreaCategoriaRvent},
    {"Command11", Command11},
    {"cmdMesaIdFactura", cmdMesaIdFactura},
};

}  // namespace

OperationFile ledger_operations() { return {Subsystem::Ledger, kOperations, __FILE__}; }

}  // namespace mantora::console::operations
