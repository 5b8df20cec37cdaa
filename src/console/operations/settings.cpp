// settings.cpp — operations on the point-of-sale program's settings: flag
// check boxes, numbering fields, addresses of the auxiliary programs, the
// system key, electronic invoicing, configuration reset and module switches.
#include "console/operations/messages.h"
#include "console/operations/operations.h"
#include "data/whole_number.h"
#include "jet/numbers.h"
#include "jet/text.h"
#include "settings/dao_xx0100.h"
#include "sync/origin.h"

namespace mantora::console::operations {

namespace {

using settings::DAO_XX0100;
using ui::Icon;

bool is_number(const std::string& text) { return jet::parse_number(text).has_value(); }

// A text longer than its setting holds is refused before any statement (the
// column would refuse it half-way), its field focused; true when it fits.
bool fits(Inicio& w, const char* field, const std::string& text, size_t limit) {
  const size_t n = jet::char_length(text);
  if (n <= limit) return true;
  w.ui().message(
      "El texto tiene " + std::to_string(n) + " caracteres y caben " + std::to_string(limit) + ": no se guardó nada",
      kInvalidDataTitle, Icon::Error);
  w.focus(field);
  return false;
}

// A flag check box writes its value (0 or 1) into its setting.
void write_flag(Inicio& w, const char* control, const char* setting) {
  w.group<DAO_XX0100>().setOperacionActiva(setting, static_cast<int16_t>(w.state(control).value));
}

// A module check box switches its module on or off.
void switch_module(Inicio& w, const char* control, const char* module) {
  w.group<DAO_XX0100>().setModulo(w.state(control).value != 0, module);
}

// Shows a closing message that says a setting was stored only when no write
// of the operation failed since `mark` (DAO_General::failures_reported): the
// failure has already been shown, and a success box after it would lie.
void confirm_stored(Inicio& w, int mark, const char* text, const char* title, Icon icon) {
  if (w.dao().failures_reported() == mark) w.ui().message(text, title, icon);
}

// An address button: the technician chooses the program's file; its path is
// shown in `field` and stored.
void choose_address(Inicio& w, const char* field, const char* title, const char* filter,
                    void (DAO_XX0100::*store)(const std::string&)) {
  auto file = w.ui().open_file(title, filter);
  if (!file) return;
  w.set_text(field, *file);
  if (!fits(w, field, w.state(field).text, DAO_XX0100::kLongValueLength)) return;
  const int mark = w.dao().failures_reported();
  (w.group<DAO_XX0100>().*store)(w.state(field).text);
  confirm_stored(w, mark, "Dirección correctamente establecida", "", Icon::None);
}

// ---- flag check boxes ----------------------------------------------------------

// "Mostrar aviso de no conexion": writes the box into its setting.
void chkAvisoNoConexion(Inicio& w) { write_flag(w, "chkAvisoNoConexion", "Mostrar aviso de no conexion"); }
// "Numeracion server": writes the box into "Numeracion Server".
void chkNumeracionServer(Inicio& w) { write_flag(w, "chkNumeracionServer", "Numeracion Server"); }
// "Anula facturas": writes the box into its setting.
void chkAnulaFacturas(Inicio& w) { write_flag(w, "chkAnulaFacturas", "Anula facturas"); }
// "Bloquear Remisiones Remotas": writes the box into "Bloquear Remision Remota".
void chkBloquearRemisionRemota(Inicio& w) { write_flag(w, "chkBloquearRemisionRemota", "Bloquear Remision Remota"); }
// "Cantidad por bascula": writes the box into "Cantidad Bascula".
void chkCantidadBascula(Inicio& w) { write_flag(w, "chkCantidadBascula", "Cantidad Bascula"); }
// "Fecha Pago Credito Ventas": writes the box into its setting.
void chkFechaPagoCreditoVentas(Inicio& w) { write_flag(w, "chkFechaPagoCreditoVentas", "Fecha Pago Credito Ventas"); }
// "Información Web": writes the box into the setting "Consulta Web" (the
// web module has no switch of its own).
void chkWeb(Inicio& w) { write_flag(w, "chkWeb", "Consulta Web"); }
// "Comanda Tablet": writes the box's value as text into its setting.
void chkComandaTablet(Inicio& w) {
  w.group<DAO_XX0100>().setComandaTablet(std::to_string(w.state("chkComandaTablet").value));
}
// "Numeracion Cuentas Abiertas": writes the box's value as text into its setting.
void chkNumeracioncuentasAbiertas(Inicio& w) {
  w.group<DAO_XX0100>().setNumeracionCuentasAbiertas(std::to_string(w.state("chkNumeracioncuentasAbiertas").value));
}
// "Vales de promoción": writes the box's value as text into "Vale Promocion".
void chkValesPromocion(Inicio& w) {
  w.group<DAO_XX0100>().setValePromocion(std::to_string(w.state("chkValesPromocion").value));
}

// ---- numbering, names and addresses ------------------------------------------------

// "Establecer numero devolucion": stores the last return number typed.
void Command16(Inicio& w) {
  const std::string& n = w.state("txtNumDevolucion").text;
  if (!is_number(n)) return show_invalid_data(w);
  if (!fits(w, "txtNumDevolucion", n, DAO_XX0100::kValueLength)) return;
  const int mark = w.dao().failures_reported();
  w.group<DAO_XX0100>().setNumeroDevolucion(n);
  confirm_stored(w, mark, "Numero de devolucion actualizado", "Confirmacion", Icon::Information);
}
// "Establecer sigueinte número documento F2": stores the next F2 document
// number, a 16-bit whole number (anything else is refused).
void Command19(Inicio& w) {
  auto n = data::whole_number<int16_t>(w.state("txtNumeracionF2").text);
  if (!n) return show_invalid_data(w);
  w.group<DAO_XX0100>().setDocumentoFacturaF2(*n);
}
// "Establecer Nombre sincronizador": stores the synchronizer's name.
void Command20(Inicio& w) {
  if (!fits(w, "txtNombreSincronizador", w.state("txtNombreSincronizador").text, DAO_XX0100::kLongValueLength)) return;
  const int mark = w.dao().failures_reported();
  w.group<DAO_XX0100>().setNombreSincronizador(w.state("txtNombreSincronizador").text);
  confirm_stored(w, mark, "Nombre correctamente establecido", "", Icon::None);
}
// "Establecer Dirección de WampServer": chooses and stores the WampServer program.
void cmdDireccionWamp(Inicio& w) {
  choose_address(w, "txtDireccionWamp", "El archivo wampserver", "Ejecutable wampserver|*.exe",
                 &DAO_XX0100::setDireccionWamp);
}
// "Establecer Dirección de Team Viewer": chooses and stores the TeamViewer program.
void cmdDireccionTeamViewer(Inicio& w) {
  choose_address(w, "txtDireccionTeamViewer", "El archivo team viewer", "Ejecutable Teamviewer|*.exe",
                 &DAO_XX0100::setDireccionTeamViewer);
}
// "Establecer Clave": stores the system key and shows it as read back.
void BtnClave(Inicio& w) {
  const std::string clave = w.state("TextClave").text;
  if (clave.empty() || !fits(w, "TextClave", clave, DAO_XX0100::kValueLength)) return;
  DAO_XX0100& xx = w.group<DAO_XX0100>();
  const int mark = w.dao().failures_reported();
  xx.SetClave(clave);
  confirm_stored(w, mark, "La clave ha cambiado con exito", "Mantora", Icon::None);
  w.CodigoOrigen = sync::codigo_origen(xx);  // queue rows from now on carry the new key
  w.set_text("TextClave", xx.GetClave());
}
// "Grabar": stores the electronic-invoice prefix and range, refusing an
// empty prefix or a bound that is no number (the focus goes to that field).
void cmdGrabarFE(Inicio& w) {
  const std::string prefijo = w.state("txtPrefijoFE").text;
  const std::string inicial = w.state("txtFInicialFE").text;
  const std::string final_ = w.state("txtFFinalFE").text;
  auto refuse = [&w](const char* text, const char* field) {
    w.ui().message(text, "", Icon::Error);
    w.focus(field);
  };
  if (prefijo.empty()) return refuse("Debe escribir un prefijo", "txtPrefijoFE");
  if (!is_number(inicial)) return refuse("Debe escribir una factura inicial", "txtFInicialFE");
  if (!is_number(final_)) return refuse("Debe escribir una factura final", "txtFFinalFE");
  if (!fits(w, "txtPrefijoFE", prefijo, DAO_XX0100::kValueLength) ||
      !fits(w, "txtFInicialFE", inicial, DAO_XX0100::kValueLength) ||
      !fits(w, "txtFFinalFE", final_, DAO_XX0100::kValueLength))
    return;
  DAO_XX0100& xx = w.group<DAO_XX0100>();
  const int mark = w.dao().failures_reported();
  xx.setVariable("PrefijoFE", prefijo);
  xx.setVariable("Factura Inicial FE", inicial);
  xx.setVariable("Factura Final FE", final_);
  confirm_stored(w, mark, "Registro completo", "", Icon::None);
}

// ---- configuration reset and modules -------------------------------------------------

// "Inicializar Configuración": after a yes, resets the configuration rows.
void Command2(Inicio& w) {
  if (!w.ui().ask_yes_no("Esa seguro que desea reiniciar los datos de Configuracion", "Mantora")) return;
  w.group<DAO_XX0100>().InicializaDatos();
  w.ui().message("Datos de configuración correctamente inicializados.", "Confirmacion", Icon::Information);
}
// "Restaurar Funciones Maestro": restores the master module list.
void cmdRestaurarFuncionesMaestro(Inicio& w) { w.group<DAO_XX0100>().RestaurarFuncionesMaestro(); }
// "Domicilios": switches the module "Domicilio".
void chkDomicilio(Inicio& w) { switch_module(w, "chkDomicilio", "Domicilio"); }
// "Inventarios": switches the module "Inventario".
void chkInventario(Inicio& w) { switch_module(w, "chkInventario", "Inventario"); }
// "Creditos y Asistencia": switches the module "Creditos".
void chkCreditos(Inicio& w) { switch_module(w, "chkCreditos", "Creditos"); }
// "Contabilidad": switches the module "Contabilidad".
void chkContabilidad(Inicio& w) { switch_module(w, "chkContabilidad", "Contabilidad"); }
// "Reservas": switches the module "Reservas".
void chkReservas(Inicio& w) { switch_module(w, "chkReservas", "Reservas"); }
// "Activar Todas": switches every module on, then marks every module box;
// marking from code runs the handler of each box that was clear.
void cmdActivarTodas(Inicio& w) {
  w.group<DAO_XX0100>().setAllModulos();
  for (const char* box : {"chkDomicilio", "chkInventario", "chkCreditos", "chkContabilidad", "chkReservas", "chkWeb"})
    w.set_value(box, 1);
}

constexpr Operation kOperations[] = {
    {"chkAvisoNoConexion", chkAvisoNoConexion},
    {"chkNumeracionServer", chkNumeracionServer},
    {"chkAnulaFacturas", chkAnulaFacturas},
    {"chkBloquearRemisionRemota", chkBloquearRemisionRemota},
    {"chkCantidadBascula", chkCantidadBascula},
    {"chkFechaPagoCreditoVentas", chkFechaPagoCreditoVentas},
    {"chkWeb", chkWeb},
    {"chkComandaTablet", chkComandaTablet},
    {"chkNumeracioncuentasAbiertas", chkNumeracioncuentasAbiertas},
    {"chkValesPromocion", chkValesPromocion},
    {"Command16", Command16},
    {"Command19", Command19},
    {"Command20", Command20},
    {"cmdDireccionWamp", cmdDireccionWamp},
    {"cmdDireccionTeamViewer", cmdDireccionTeamViewer},
    {"BtnClave", BtnClave},
    {"cmdGrabarFE", cmdGrabarFE},
    {"Command2", Command2},
    {"cmdRestaurarFuncionesMaestro", cmdRestaurarFuncionesMaestro},
    {"chkDomicilio", chkDomicilio},
    {"chkInventario", chkInventario},
    {"chkCreditos", chkCreditos},
    {"chkContabilidad", chkContabilidad},
    {"chkReservas", chkReservas},
    {"cmdActivarTodas", cmdActivarTodas},
};

}  // namespace

OperationFile settings_operations() { return {Subsystem::Settings, kOperations, __FILE__}; }

}  // namespace mantora::console::operations
