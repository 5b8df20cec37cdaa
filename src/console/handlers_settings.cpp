// handlers_settings.cpp — the controls of the settings: flag check boxes,
// numbering fields, addresses of the auxiliary programs, the system key,
// electronic invoicing, configuration reset and module switches.
#include <cmath>

#include "console/handlers.h"
#include "jet/numbers.h"
#include "settings/dao_xx0100.h"

namespace mantora::console {

using settings::DAO_XX0100;
using ui::Icon;

namespace {

// The text is stored exactly as typed once it parses: Command16 and cmdGrabarFE hand the string
// on, never the parsed number.
bool is_number(const std::string& text) { return jet::parse_number(text).has_value(); }

const char* const kNotValid = "El datos introducido no es valido";
const char* const kNotValidTitle = "Error en los datos";

// Flag check boxes: each click writes the box's value (0 or 1) into its setting.
void add_flag(Inicio::HandlerTable& t, const char* control, const char* setting) {
  // The control and setting names are string literals, so capturing the pointers stays valid for
  // the program's life. A click toggles the box before its handler runs, so the value written is
  // the new one, cast to int16_t.
  t[control] = [setting, control](Inicio& w) {
    w.group<DAO_XX0100>().setOperacionActiva(setting, static_cast<int16_t>(w.state(control).value));
  };
}

// Module check boxes: each click switches its module on or off.
void add_module(Inicio::HandlerTable& t, const char* control, const char* module) {
  t[control] = [module, control](Inicio& w) {
    // Any nonzero value turns the module on, including a value other than 1 passed through
    // check().
    w.group<DAO_XX0100>().setModulo(w.state(control).value != 0, module);
  };
}

// The address buttons: choose the program's file, show and store its path.
void add_address(Inicio::HandlerTable& t, const char* control, const char* field, const char* title,
                 const char* filter, void (DAO_XX0100::*store)(const std::string&)) {
  t[control] = [=](Inicio& w) {
    auto file = w.ui().open_file(title, filter);
    // When the file dialog is cancelled, the field, the setting and the message are all left
    // untouched.
    if (!file) return;
    w.set_text(field, *file);
    (w.group<DAO_XX0100>().*store)(w.state(field).text);
    w.ui().message("Dirección correctamente establecida", "", Icon::None);
  };
}

}  // namespace

void add_settings_handlers(Inicio::HandlerTable& t) {
  add_flag(t, "chkAvisoNoConexion", "Mostrar aviso de no conexion");
  add_flag(t, "chkNumeracionServer", "Numeracion Server");
  add_flag(t, "chkAnulaFacturas", "Anula facturas");
  add_flag(t, "chkBloquearRemisionRemota", "Bloquear Remision Remota");
  add_flag(t, "chkCantidadBascula", "Cantidad Bascula");
  add_flag(t, "chkFechaPagoCreditoVentas", "Fecha Pago Credito Ventas");
  add_flag(t, "chkWeb", "Consulta Web");
  t["chkComandaTablet"] = [](Inicio& w) {
    // These three boxes store their value as text ("0" or "1") through separate setters, not as an
    // int16_t flag like add_flag does.
    w.group<DAO_XX0100>().setComandaTablet(std::to_string(w.state("chkComandaTablet").value));
  };
  t["chkNumeracioncuentasAbiertas"] = [](Inicio& w) {
    w.group<DAO_XX0100>().setNumeracionCuentasAbiertas(std::to_string(w.state("chkNumeracioncuentasAbiertas").value));
  };
  t["chkValesPromocion"] = [](Inicio& w) {
    w.group<DAO_XX0100>().setValePromocion(std::to_string(w.state("chkValesPromocion").value));
  };

  t["Command16"] = [](Inicio& w) {
    const std::string& n = w.state("txtNumDevolucion").text;
    if (!is_number(n)) {
      w.ui().message(kNotValid, kNotValidTitle, Icon::Error);
      return;
    }
    // The number is saved as the typed string, so " 12" or "12,0" is stored in that form if
    // parse_number accepts it.
    w.group<DAO_XX0100>().setNumeroDevolucion(n);
    w.ui().message("Numero de devolucion actualizado", "Confirmacion", Icon::Information);
  };
  // The F2 number is a 16-bit whole number: anything else is refused.
  t["Command19"] = [](Inicio& w) {
    auto n = jet::parse_number(w.state("txtNumeracionF2").text);
    double r = n ? jet::round_half_even(*n, 0) : 0;
    // The range is checked after round-half-even, so 32767.4 rounds to 32767 and is stored,
    // 32767.5 rounds to 32768 and is refused, and 2.5 is stored as 2. No message is shown on
    // success.
    if (!n || r < -32768 || r > 32767) {
      w.ui().message(kNotValid, kNotValidTitle, Icon::Error);
      return;
    }
    w.group<DAO_XX0100>().setDocumentoFacturaF2(static_cast<int16_t>(r));
  };
  t["Command20"] = [](Inicio& w) {
    // The name is stored without any check, even when it is empty.
    w.group<DAO_XX0100>().setNombreSincronizador(w.state("txtNombreSincronizador").text);
    w.ui().message("Nombre correctamente establecido", "", Icon::None);
  };
  add_address(t, "cmdDireccionWamp", "txtDireccionWamp", "El archivo wampserver", "Ejecutable wampserver|*.exe",
              &DAO_XX0100::setDireccionWamp);
  add_address(t, "cmdDireccionTeamViewer", "txtDireccionTeamViewer", "El archivo team viewer",
              "Ejecutable Teamviewer|*.exe", &DAO_XX0100::setDireccionTeamViewer);
  t["BtnClave"] = [](Inicio& w) {
    const std::string clave = w.state("TextClave").text;
    // An empty key is ignored without a message.
    if (clave.empty()) return;
    DAO_XX0100& xx = w.group<DAO_XX0100>();
    xx.SetClave(clave);
    w.ui().message("La clave ha cambiado con exito", "Mantora", Icon::None);
    // The field is refilled with what GetClave returns, so it shows the stored key rather than the
    // typed one.
    w.set_text("TextClave", xx.GetClave());
  };
  t["cmdGrabarFE"] = [](Inicio& w) {
    const std::string prefijo = w.state("txtPrefijoFE").text;
    const std::string inicial = w.state("txtFInicialFE").text;
    const std::string final_ = w.state("txtFFinalFE").text;
    // Only the first failing field is reported and focused, checking in the order prefix, initial,
    // final.
    auto refuse = [&w](const char* text, const char* field) {
      w.ui().message(text, "", Icon::Error);
      w.focus(field);
    };
    if (prefijo.empty()) return refuse("Debe escribir un prefijo", "txtPrefijoFE");
    if (!is_number(inicial)) return refuse("Debe escribir una factura inicial", "txtFInicialFE");
    if (!is_number(final_)) return refuse("Debe escribir una factura final", "txtFFinalFE");
    DAO_XX0100& xx = w.group<DAO_XX0100>();
    // All three writes run inside one guarded step, so a failure of the environment leaves none of
    // them.
    xx.setVariable("PrefijoFE", prefijo);
    xx.setVariable("Factura Inicial FE", inicial);
    xx.setVariable("Factura Final FE", final_);
    w.ui().message("Registro completo", "", Icon::None);
  };

  t["Command2"] = [](Inicio& w) {
    if (!w.ui().ask_yes_no("Esa seguro que desea reiniciar los datos de Configuracion", "Mantora")) return;
    // This only runs after a yes; a no leaves the configuration untouched.
    w.group<DAO_XX0100>().InicializaDatos();
    w.ui().message("Datos de configuración correctamente inicializados.", "Confirmacion", Icon::Information);
  };
  t["cmdRestaurarFuncionesMaestro"] = [](Inicio& w) { w.group<DAO_XX0100>().RestaurarFuncionesMaestro(); };

  add_module(t, "chkDomicilio", "Domicilio");
  add_module(t, "chkInventario", "Inventario");
  add_module(t, "chkCreditos", "Creditos");
  add_module(t, "chkContabilidad", "Contabilidad");
  add_module(t, "chkReservas", "Reservas");
  // Marking every box from code runs the handler of each box that was clear.
  t["cmdActivarTodas"] = [](Inicio& w) {
    w.group<DAO_XX0100>().setAllModulos();
    // chkWeb is a flag box, so setting it runs its add_flag handler and writes 1 to "Consulta
    // Web". The handlers run inside the same guarded step as this one.
    for (const char* box : {"chkDomicilio", "chkInventario", "chkCreditos", "chkContabilidad", "chkReservas", "chkWeb"})
      w.set_value(box, 1);
  };
}

}  // namespace mantora::console
