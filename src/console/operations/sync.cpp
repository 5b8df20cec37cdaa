// sync.cpp — the server synchronization buttons: the queue as a whole
// (re-send, empty), the upload of each table to the chain's server, the
// catalogue upload for the installation and for every branch of its key,
// and the branch registry (register the own branch, list the key's
// branches, ask the server for the list).
//
// Every upload writes its rows through sync::DAO_Comunicaciones under the
// window's origin code, in batches through the long-operation runner
// (progress, cancel between batches, other buttons refused); the failures of
// single rows are gathered into one report and the upload goes on. A start
// date is asked as yyyy/mm/dd (or yyyy-mm-dd) and must be a real date: any
// other answer is refused with a message and nothing is queued; a cancelled
// prompt does nothing. The closing message is shown only when the upload ran
// to the end and no statement failed.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cleanup/dao_cxpg.h"
#include "cleanup/dao_program.h"
#include "cleanup/dao_pw.h"
#include "cleanup/dao_reservas.h"
#include "cleanup/dao_terceros.h"
#include "console/operations/messages.h"
#include "console/operations/operations.h"
#include "inventory/dao_movinv.h"
#include "jet/convert.h"
#include "jet/dates.h"
#include "ledger/dao_congen.h"
#include "ledger/dao_rvent.h"
#include "settings/dao_xx0100.h"
#include "sync/catalogo.h"
#include "sync/dao_comunicaciones.h"
#include "sync/origin.h"

namespace mantora::console::operations {

namespace {

using data::DAO_General;
using data::Variant;
using sync::BatchRunner;
using sync::DAO_Comunicaciones;
using sync::kServidor;
using ui::Icon;

constexpr const char* kFechaDesde = "Fecha desde en formato \"YYYY/mm/dd\" ";
constexpr const char* kReservasDesde = "Reservas programadas desde en formato \"YYYY/mm/dd\" ";
constexpr const char* kActualizada = "Informacion correctamente Actualizada";
constexpr const char* kSubidos = "Datos  subidos correctamente";
constexpr const char* kProcesando = "Procesando...";

// The day of a text typed as yyyy/mm/dd or yyyy-mm-dd (four-digit year, one separator throughout, blanks around
// ignored) that is a real calendar date; nothing for any other text.
std::optional<double> fecha_tecleada(const std::string& typed) {
  const size_t first = typed.find_first_not_of(' '), last = typed.find_last_not_of(' ');
  if (first == std::string::npos) return std::nullopt;
  const std::string t = typed.substr(first, last - first + 1);
  if (t.size() < 8 || t.size() > 10 || (t[4] != '/' && t[4] != '-')) return std::nullopt;
  const char sep = t[4];
  const size_t second = t.find(sep, 5);
  if (second == std::string::npos) return std::nullopt;
  auto digits = [&t](size_t from, size_t to, size_t min, size_t max) -> std::optional<int> {
    if (to - from < min || to - from > max) return std::nullopt;
    int n = 0;
    for (size_t i = from; i < to; ++i) {
      if (t[i] < '0' || t[i] > '9') return std::nullopt;
      n = n * 10 + (t[i] - '0');
    }
    return n;
  };
  const std::optional<int> y = digits(0, 4, 4, 4), m = digits(5, second, 1, 2), d = digits(second + 1, t.size(), 1, 2);
  if (!y || !m || !d || !jet::valid_date(*y, *m, *d)) return std::nullopt;
  return jet::date_serial(*y, *m, *d);
}

// Asks the start date of an upload under the title "Fecha". A cancelled prompt gives nothing silently; an answer
// that is not a real date typed as yyyy/mm/dd is refused with a message and gives nothing.
std::optional<double> pedir_fecha(Inicio& w, const char* prompt) {
  const std::optional<std::string> typed = w.ui().input_box(prompt, "Fecha", "", false);
  if (!typed) return std::nullopt;
  std::optional<double> fecha = fecha_tecleada(*typed);
  if (!fecha)
    w.ui().message("La fecha " + jet::quoted_for_message(*typed) +
                       " no es valida: escribala en formato YYYY/mm/dd. No se envio nada.",
                   "Fecha", Icon::Error);
  return fecha;
}

// The long-operation runner on `button`: one step per batch of rows.
BatchRunner runner(Inicio& w, const std::string& button) {
  return [&w, button](int count, const std::function<void(int)>& batch) {
    return w.run_steps(
        button, kProcesando, count,
        [count](int i) { return "lote " + std::to_string(i + 1) + " de " + std::to_string(count); }, batch);
  };
}

using Upload = std::function<bool(DAO_Comunicaciones& cola, const BatchRunner& run)>;

// Runs one upload under the window's origin code with the runner on `button`, the failures of its rows gathered
// into one report; closes with `cierre` (if any) when it ran to the end and no statement failed.
void subir(Inicio& w, const std::string& button, const char* cierre, Icon icon, const Upload& upload) {
  const int failures = w.dao().failures_reported();
  DAO_Comunicaciones cola(w.dao(), w.CodigoOrigen);
  bool completo = false;
  {
    DAO_General::FailureReport report(w.dao());
    completo = upload(cola, runner(w, button));
    report.finish();
  }
  if (completo && cierre && w.dao().failures_reported() == failures) w.ui().message(cierre, "", icon);
}

// The upload of a whole query the window holds itself, with its table code.
void subir_consulta(Inicio& w, const std::string& button, const std::string& sql, const std::vector<Variant>& params,
                    int16_t tabla, const char* cierre, Icon icon) {
  subir(w, button, cierre, icon, [&](DAO_Comunicaciones& cola, const BatchRunner& run) {
    std::unique_ptr<data::Recordset> rs = w.dao().Query(sql, params);
    return cola.setRegistros(*rs, tabla, "A", kServidor, run);
  });
}

// Puts `caption` on the button when the operation leaves, whichever way.
class CaptionAfter {
 public:
  CaptionAfter(Inicio& w, std::string button, std::string caption)
      : w_(w), button_(std::move(button)), caption_(std::move(caption)) {}
  ~CaptionAfter() { w_.set_caption(button_, caption_); }
  CaptionAfter(const CaptionAfter&) = delete;
  CaptionAfter& operator=(const CaptionAfter&) = delete;

 private:
  Inicio& w_;
  std::string button_, caption_;
};

// --- The queue as a whole.

// "Reenviar comunicaciones": every queue row unsent again, under the current origin code.
void Command5(Inicio& w) {
  const int failures = w.dao().failures_reported();
  DAO_Comunicaciones(w.dao(), w.CodigoOrigen).reenviar();
  if (w.dao().failures_reported() == failures) w.ui().message("PRECESO TERMINADO", "", Icon::Information);
}
// "Eliminar Comunicaciones": empties the queue; no question first.
void Command7(Inicio& w) {
  const int failures = w.dao().failures_reported();
  DAO_Comunicaciones(w.dao(), w.CodigoOrigen).borrarCola();
  if (w.dao().failures_reported() == failures) w.ui().message("proceso termiando", "", Icon::Information);
}

// --- Uploads of the table groups.

// "Subir datos Rvent": the summary from a typed day.
void cmdComRvent(Inicio& w) {
  const std::optional<double> desde = pedir_fecha(w, kFechaDesde);
  if (!desde) return;
  subir(w, "cmdComRvent", kActualizada, Icon::Information, [&](DAO_Comunicaciones& cola, const BatchRunner& run) {
    return w.group<ledger::DAO_Rvent>().ReemviarDatosServidor(*desde, cola, run);
  });
}
// "Subir Datos ConGen": the ledger from a typed day.
void cmdServidorCongen(Inicio& w) {
  const std::optional<double> desde = pedir_fecha(w, kFechaDesde);
  if (!desde) return;
  subir(w, "cmdServidorCongen", "Proceso terminado", Icon::None, [&](DAO_Comunicaciones& cola, const BatchRunner& run) {
    return w.group<ledger::Dao_ConGen>().transmitirDatosServidor(*desde, cola, run);
  });
}
// "Subir datos Asistencia": the attendance from a typed day.
void cmdComAsistencia(Inicio& w) {
  const std::optional<double> desde = pedir_fecha(w, kFechaDesde);
  if (!desde) return;
  subir(w, "cmdComAsistencia", kActualizada, Icon::Information, [&](DAO_Comunicaciones& cola, const BatchRunner& run) {
    return w.group<cleanup::DAO_Program>().ReemviarAsistenciaAlServidor(*desde, cola, run);
  });
}
// "Subir datos Reservas": the reservations booked from a typed day.
void Command24(Inicio& w) {
  const std::optional<double> desde = pedir_fecha(w, kReservasDesde);
  if (!desde) return;
  subir(w, "Command24", kActualizada, Icon::Information, [&](DAO_Comunicaciones& cola, const BatchRunner& run) {
    return w.group<cleanup::DAO_Reservas>().ReemviarDatosServidor(*desde, cola, run);
  });
}
// "Subir datos CxPg al servidor": the accounts; the button reads "Subir datos CxPg en servidor" afterwards.
void cmdComunicacionCxPg(Inicio& w) {
  CaptionAfter after(w, "cmdComunicacionCxPg", "Subir datos CxPg en servidor");
  w.set_caption("cmdComunicacionCxPg", kProcesando);
  subir(w, "cmdComunicacionCxPg", kActualizada, Icon::Information,
        [&](DAO_Comunicaciones& cola, const BatchRunner& run) {
          return w.group<cleanup::DAO_CxPg>().ReemviarDatosServidor(cola, run);
        });
}
// "Subir datos MovInv al servidor": the inventory movements.
void cmdComunicacionMovInv(Inicio& w) {
  CaptionAfter after(w, "cmdComunicacionMovInv", "Subir datos MovInv al servidor");
  w.set_caption("cmdComunicacionMovInv", kProcesando);
  subir(w, "cmdComunicacionMovInv", kActualizada, Icon::Information,
        [&](DAO_Comunicaciones& cola, const BatchRunner& run) {
          return w.group<inventory::DAO_MovInv>().ReemviarDatosServidor(cola, run);
        });
}
// "Subir datos Terceros": the third parties.
void Command13(Inicio& w) {
  subir(w, "Command13", kActualizada, Icon::Information, [&](DAO_Comunicaciones& cola, const BatchRunner& run) {
    return w.group<cleanup::DAO_Terceros>().ReemviarDatosServidor(cola, run);
  });
}
// "Subir datos Usuarios": the users.
void Command27(Inicio& w) {
  subir(w, "Command27", kActualizada, Icon::Information, [&](DAO_Comunicaciones& cola, const BatchRunner& run) {
    return w.group<cleanup::Dao_Pw>().ReemviarDatosServidor(cola, run);
  });
}

// --- Uploads of the queries the window holds.

// "Subir datos Comandas": every order line.
void Command28(Inicio& w) {
  subir_consulta(w, "Command28", "select * from comandas ", {}, 6, kSubidos, Icon::Information);
}
// "Subir datos ComandCyG": every purchase and expense line.
void Command29(Inicio& w) {
  subir_consulta(w, "Command29", "select * from comanCyG ", {}, 9, kSubidos, Icon::Information);
}
// "Subir datos Comandas Historico": the order-line history from a typed day (bound as a date).
void Command31(Inicio& w) {
  const std::optional<double> desde = pedir_fecha(w, kFechaDesde);
  if (!desde) return;
  subir_consulta(
      w, "Command31",
      "SELECT IdComanda, IdMesa, NombreProducto, CodigoAB, Cantidad, Valor, Fecha, Hora, Mesero, Nick, "
      "Especie, Estado, IdFactura, Concepto, ok, despCoc, desp, idproducto, Detalle, Detalle1, Detalle2, Tdc, "
      "Tdm, Negocio, Tin, ImprCoc, ImprM, Impx, BImp, ImpVr, Tercero, CodigoC, idComandServer, EstadoServer, "
      "Documento, Referido, Puesto, listaPrecio, caja, ClienteNombre, ClienteTelefono, ClienteDireccion, "
      "ClienteEmail "
      " FROM COMANDAHISTORICA WHERE fecha  >= ? ",
      {Variant::date(*desde)}, 38, kSubidos, Icon::Information);
}
// "Subir Saldos Inventario": the stock balances at the last closing, of every insumo.
void Command33(Inicio& w) {
  subir_consulta(w, "Command33", "SELECT * FROM SaldoInsumosUltimoCierre", {Variant("%")}, 19, "Proceso terminado",
                 Icon::Information);
}
// "Subir Correciones": the order lines deleted, from the corrections log.
void Command10(Inicio& w) {
  CaptionAfter after(w, "Command10", "Subir Correciones");
  w.set_caption("Command10", kProcesando);
  subir_consulta(w, "Command10", "select * from correcciones where Concepto = 'Comanda Borrada'", {}, 28,
                 "Proceso terminado", Icon::None);
}
// "Subir Konta": the whole journal, after the erase requests of 2019 and 2020 (queued in the step of its first
// rows); the typed day goes into the working date picker. The journal is opened before any request is queued. No
// closing message.
void Command34(Inicio& w) {
  const std::optional<double> desde = pedir_fecha(w, kFechaDesde);
  if (!desde) return;
  w.set_date("fecha", *desde);
  subir(w, "Command34", nullptr, Icon::None, [&](DAO_Comunicaciones& cola, const BatchRunner& run) {
    // Years of journal lines: read a batch of days at a time.
    return cola.setRegistros(DAO_Comunicaciones::FuentePorClave{"*", "konta", "", "Fecha"}, 27, "A", kServidor, run,
                             [&] {
                               cola.setSolicitud(27, "E", kServidor, Variant(int16_t{2019}));
                               cola.setSolicitud(27, "E", kServidor, Variant(int16_t{2020}));
                             });
  });
}
// "Subir Insumos, Productos y Recetas": the catalogue (insumos whose stock is 0 or more).
void Command9(Inicio& w) {
  subir(w, "Command9", "Proceso terminado", Icon::Information, [&](DAO_Comunicaciones& cola, const BatchRunner& run) {
    return sync::SubidaCatalogo(w.dao(), false).subir(cola, run);
  });
}
// "Subir Insumos ALL SUCURSALES": the whole catalogue once for every branch of the own key, each under that
// branch's origin code. The window's origin code is left as it was.
void Command25(Inicio& w) {
  const std::string clave = w.group<settings::DAO_XX0100>().GetClave();
  std::vector<std::string> sucursales;
  {
    std::unique_ptr<data::Recordset> rs = w.dao().Query("SELECT IDSYA FROM SUCYAGEN WHERE idCliente = ? ", {clave});
    for (; !rs->eof(); rs->move_next()) sucursales.push_back(rs->field(0).text());
    rs->close();
  }
  const int failures = w.dao().failures_reported();
  bool completo = true;
  {
    DAO_General::FailureReport report(w.dao());
    if (!sucursales.empty()) {
      sync::SubidaCatalogo catalogo(w.dao(), true);
      for (const std::string& sucursal : sucursales) {
        DAO_Comunicaciones cola(w.dao(), clave + sucursal);
        if (!(completo = catalogo.subir(cola, runner(w, "Command25")))) break;
      }
    }
    report.finish();
  }
  if (completo && w.dao().failures_reported() == failures) w.ui().message("proceso terminado", "", Icon::Information);
}

// --- The branch registry.

// "Registrar Sucursal": stores the own branch code and name as typed; later queue rows carry the key followed by
// the code read back.
void BtnAdSucursal(Inicio& w) {
  auto& xx = w.group<settings::DAO_XX0100>();
  xx.setCodigoSyA(w.state("txtCodigoSyA").text);
  xx.setNombreSyA(w.state("txtNombreSyA").text);
  w.CodigoOrigen = sync::codigo_origen(xx);
}
// A grid cell: tabs and line breaks would split the line, so they become blanks.
std::string celda(const Variant& v) {
  std::string text = v.text();
  for (char& c : text)
    if (c == '\t' || c == '\n' || c == '\r') c = ' ';
  return text;
}
// "Cargar lista sucursales": the branches of the own key in the grid, under the header line.
void cmdCargarListaSucAgen(Inicio& w) {
  const std::string clave = w.group<settings::DAO_XX0100>().GetClave();
  std::unique_ptr<data::Recordset> rs = w.dao().Query("select * from SucYAgen where idCliente = ? ", {clave});
  std::vector<std::string> lines = {"Nombre\tidSyA\tdireccion\ttelefono"};
  for (; !rs->eof(); rs->move_next())
    lines.push_back(celda(rs->field("nombre")) + "\t" + celda(rs->field("idSyA")) + "\t" +
                    celda(rs->field("Direccion")) + "\t" + celda(rs->field("Telefono")));
  rs->close();
  w.mutable_state("msgListaSucAgen").grid_lines = std::move(lines);
  w.changed("msgListaSucAgen");
}
// "Leer lista de sucursales del servidor": asks the server for the branch list.
void Command8(Inicio& w) {
  DAO_Comunicaciones(w.dao(), w.CodigoOrigen).setSolicitud(13, "A", kServidor, Variant(std::string()));
  w.ui().message("solicitud enviada", "", Icon::Information);
}

constexpr Operation kOperations[] = {
    {"Command5", Command5},
    {"Command7", Command7},
    {"cmdComRvent", cmdComRvent},
    {"cmdServidorCongen", cmdServidorCongen},
    {"cmdComAsistencia", cmdComAsistencia},
    {"Command24", Command24},
    {"cmdComunicacionCxPg", cmdComunicacionCxPg},
    {"cmdComunicacionMovInv", cmdComunicacionMovInv},
    {"Command13", Command13},
    {"Command27", Command27},
    {"Command28", Command28},
    {"Command29", Command29},
    {"Command31", Command31},
    {"Command33", Command33},
    {"Command10", Command10},
    {"Command34", Command34},
    {"Command9", Command9},
    {"Command25", Command25},
    {"BtnAdSucursal", BtnAdSucursal},
    {"cmdCargarListaSucAgen", cmdCargarListaSucAgen},
    {"Command8", Command8},
};

}  // namespace

OperationFile sync_operations() { return {Subsystem::Sync, kOperations, __FILE__}; }

}  // namespace mantora::console::operations
