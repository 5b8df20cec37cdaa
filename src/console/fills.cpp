// fills.cpp — showing the installation's state in the controls.
#include "console/fills.h"

#include "cleanup/dao_comandas.h"
#include "jet/dates.h"
#include "settings/dao_xx0100.h"

namespace mantora::console {

using settings::DAO_XX0100;

namespace {

int box(int value) { return value != 0 ? 1 : 0; }

// Fills set what the control shows without running any handler.
void set_text(Inicio& w, const std::string& name, const std::string& text) {
  w.mutable_state(name).text = text;
  w.changed(name);
}

void set_date(Inicio& w, const std::string& name, double date) {
  w.mutable_state(name).date = date;
  w.changed(name);
}

// A check box filled from the database. Setting it runs its handler when
// the value changes, and the handler writes the value back; on a read-only
// database there is nothing to write back to, so the box only shows it.
void set_box(Inicio& w, const std::string& name, int value) {
  if (w.read_only()) w.set_value_silently(name, value);
  else w.set_value(name, value);
}

// The F2 number; its reader writes the row when it is missing, which a
// read-only database refuses: the reader's default for a missing row shows.
int32_t documento_f2(Inicio& w, DAO_XX0100& xx) {
  try {
    return xx.getDocumentoFacturaF2();
  } catch (const data::EnvironmentFailure&) {
    if (!w.read_only()) throw;
    return 1;
  }
}

}  // namespace

void fill_at_load(Inicio& w) {
  w.guarded([&] {
    DAO_XX0100& xx = w.group<DAO_XX0100>();
    set_text(w, "TextClave", xx.GetClave());
    set_box(w, "chkDomicilio", xx.getModulo("Domicilio") ? 1 : 0);
    set_box(w, "chkInventario", xx.getModulo("Inventario") ? 1 : 0);
    set_box(w, "chkCreditos", xx.getModulo("Creditos") ? 1 : 0);
    set_box(w, "chkContabilidad", xx.getModulo("Contabilidad") ? 1 : 0);
    set_box(w, "chkReservas", xx.getModulo("Reservas") ? 1 : 0);
    set_box(w, "chkWeb", xx.getConsultaWeb() == 0 ? 0 : 1);
  });
}

void fill_at_activation(Inicio& w) {
  w.guarded([&] {
    DAO_XX0100& xx = w.group<DAO_XX0100>();
    // The key is read before the branch code (a failure of the first
    // stops the fill before the second is read).
    const std::string clave = xx.GetClave();
    w.CodigoOrigen = clave + xx.GetIdSyA();

    // 1. The working date.
    std::string fecha = w.group<cleanup::DAO_Comandas>().fechaTrabajo();
    if (auto d = jet::parse_date(fecha)) {
      set_date(w, "fecha", *d);
      set_date(w, "dttpFechaRecalculoRvent", *d);
      set_date(w, "dtpRevisionFecha", *d);
      jet::DateParts p = jet::date_parts(*d);
      w.mutable_state("cboMes").selected = p.month - 1;
      set_text(w, "cboMes", month_names()[p.month - 1]);
      set_text(w, "txtAnio", std::to_string(p.year));
    }
    // 2. Check boxes from the settings.
    set_box(w, "chkAvisoNoConexion", xx.getVariable("Mostrar aviso de no conexion") == "0" ? 0 : 1);
    set_box(w, "chkComandaTablet", box(xx.getComandaTablet()));
    set_box(w, "chkNumeracioncuentasAbiertas", box(xx.getNumeracionCuentasAbiertas()));
    set_box(w, "chkValesPromocion", box(xx.getValePromocion()));
    set_box(w, "chkCantidadBascula", box(xx.getOperacionActiva("Cantidad Bascula")));
    set_box(w, "chkBloquearRemisionRemota", box(xx.getOperacionActiva("Bloquear Remision Remota")));
    set_box(w, "chkAnulaFacturas", box(xx.getOperacionActiva("Anula facturas")));
    set_box(w, "chkFechaPagoCreditoVentas", box(xx.getOperacionActiva("Fecha Pago Credito Ventas")));
    // 3. Text fields.
    set_text(w, "txtDireccionTeamViewer", xx.getDireccionTeamViewer());
    set_text(w, "txtDireccionWamp", xx.getDireccionWamp());
    set_text(w, "txtNombreSyA", xx.getNombreSyA());
    set_text(w, "txtCodigoSyA", xx.getCodigoSyA());
    set_text(w, "TextIdFactura", std::to_string(xx.getIdFacturaSiguiente()));
    set_text(w, "txtNumeracionF2", std::to_string(documento_f2(w, xx)));
    // 4. The printer list.
    w.impresoras = xx.ListarImpresoras(w.ui().printers());
    ControlState& list = w.mutable_state("cboImpresora");
    list.items.clear();
    for (const settings::DatosImpresora& p : w.impresoras) list.items.push_back(p.dispositivo);
    list.selected = -1;
    w.changed("cboImpresora");
    // 5. Electronic invoicing.
    set_text(w, "txtPrefijoFE", xx.getVariable("PrefijoFE"));
    set_text(w, "txtFInicialFE", xx.getVariable("Factura Inicial FE"));
    set_text(w, "txtFFinalFE", xx.getVariable("Factura Final FE"));
  });
}

}  // namespace mantora::console
