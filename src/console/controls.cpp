// controls.cpp — the control table of the console window.
//
// Built once, in the order a technician meets the controls: the close
// button, then each page in tab order; on a page, a frame (or the inner tab
// control) comes right before the controls it holds. Each row opens with
// the control's subsystem, the operations file that acts on it. Captions,
// tooltips and labels are the system's own texts, typos included.
#include "console/controls.h"

#include <unordered_map>

namespace mantora::console {

// A value outside the listed enumerators falls out of the switch and gets "?".
const char* kind_name(ControlKind k) {
  switch (k) {
    case ControlKind::Button: return "button";
    case ControlKind::CheckBox: return "checkbox";
    case ControlKind::TextField: return "textfield";
    case ControlKind::DatePicker: return "datepicker";
    case ControlKind::List: return "list";
    case ControlKind::Grid: return "grid";
    case ControlKind::ProgressBar: return "progressbar";
    case ControlKind::Frame: return "frame";
    case ControlKind::Tabs: return "tabs";
    case ControlKind::Label: return "label";
  }
  return "?";
}

const char* subsystem_name(Subsystem s) {
  switch (s) {
    // None is the only subsystem with an empty name; the header documents this.
    case Subsystem::None: return "";
    case Subsystem::Window: return "window";
    case Subsystem::Settings: return "settings";
    case Subsystem::Files: return "files";
    case Subsystem::Printers: return "printers";
    case Subsystem::Cleanup: return "cleanup";
    case Subsystem::Workday: return "workday";
    case Subsystem::Users: return "users";
    case Subsystem::Ledger: return "ledger";
    case Subsystem::Inventory: return "inventory";
    case Subsystem::Sync: return "sync";
    case Subsystem::Schema: return "schema";
    case Subsystem::Accounting: return "accounting";
  }
  return "?";
}

const std::vector<std::string>& page_captions() {
  // Built on the first call and returned by reference for the rest of the program. Its order
  // matches the open_page calls in build_table.
  static const std::vector<std::string> pages = {
      "Opciones Generales", "Modo de Funcionamiento", "Operaciones", "Comunicaciones", "Factura Electronica", "Pruebas",
  };
  return pages;
}

const std::vector<std::string>& month_names() {
  // Index 0 is "Enero", so a month number m is read at m - 1, as fill_at_activation does.
  static const std::vector<std::string> months = {
      "Enero", "Febrero", "Marzo",      "Abril",   "Mayo",      "Junio",
      "Julio", "Agosto",  "Septiembre", "Octubre", "Noviembre", "Diciembre",
  };
  return months;
}

namespace {

// Appends rows to the table; `page` and `frame` say where the next rows go.
// Each control that acts or feeds an operation names its subsystem first.
class TableBuilder {
 public:
  // The table in insertion order. page and frame are stamped onto each row as it is added.
  std::vector<ControlDef> rows;
  std::string page, frame;

  // Each row copies the current page and frame, so where a row sits depends only on the last
  // open_page, open_frame or close_frame call. The reference returned is rows.back(), which a
  // later push_back may invalidate. The chained assignments (.inert, .label, .numeric_keys) use it
  // at once, before any further add.
  ControlDef& add(ControlKind kind, Subsystem subsystem, const std::string& name) {
    ControlDef d;
    d.name = name;
    d.kind = kind;
    d.page = page;
    d.frame = frame;
    d.subsystem = subsystem;
    rows.push_back(std::move(d));
    return rows.back();
  }
  ControlDef& button(Subsystem s, const std::string& name, const std::string& caption,
                     const std::string& tooltip = "") {
    ControlDef& d = add(ControlKind::Button, s, name);
    d.caption = caption;
    d.tooltip = tooltip;
    return d;
  }
  ControlDef& check(Subsystem s, const std::string& name, const std::string& caption) {
    ControlDef& d = add(ControlKind::CheckBox, s, name);
    d.caption = caption;
    return d;
  }
  ControlDef& text(Subsystem s, const std::string& name, const std::string& label, const std::string& initial = "") {
    ControlDef& d = add(ControlKind::TextField, s, name);
    d.label = label;
    d.initial_text = initial;
    return d;
  }
  ControlDef& date(Subsystem s, const std::string& name, const std::string& label) {
    ControlDef& d = add(ControlKind::DatePicker, s, name);
    d.label = label;
    return d;
  }
  ControlDef& list(Subsystem s, const std::string& name, const std::string& label, const std::string& initial = "") {
    ControlDef& d = add(ControlKind::List, s, name);
    d.label = label;
    d.initial_text = initial;
    return d;
  }
  // A caption of its own; labels belong to no subsystem.
  ControlDef& label(const std::string& name, const std::string& caption) {
    // Labels are always Subsystem::None, whatever the caller intends.
    ControlDef& d = add(ControlKind::Label, Subsystem::None, name);
    d.caption = caption;
    return d;
  }
  // A frame on the current page; the rows after it sit in it. Frames belong
  // to no subsystem: what they hold does.
  ControlDef& open_frame(const std::string& name, const std::string& caption, ControlKind kind = ControlKind::Frame) {
    // The frame is cleared before add so the frame row itself sits on the page and not inside the
    // previously open frame. Its name is set afterwards, so only the rows that follow are inside
    // it. Frames therefore never nest: opening one ends the other.
    frame.clear();
    ControlDef& d = add(kind, Subsystem::None, name);
    d.caption = caption;
    frame = name;
    return d;
  }
  // Rows added after this sit directly on the current page.
  void close_frame() { frame.clear(); }
  void open_page(const std::string& caption) {
    // A new page also ends any open frame, so a frame never spans two pages.
    page = caption;
    frame.clear();
  }
};

std::vector<ControlDef> build_table() {
  // Tooltip texts shared by several buttons, kept exactly as shown.
  const std::string kBorraProductos = "Borra la lista de productos";
  const std::string kBorraInsumos = "Borra la lista de insumos de inventario";
  const std::string kInicializa = "Inicializa los datos  de configuración del sisitema";
  const std::string kCreaUsuario = "Crea de nuevo al usuario para mantora del sistema";
  const std::string kImpuestos = "ajusta los impuestos de todos los productos al 8%";
  const std::string kDuplicados = "Elimina los datos duplicados q esten en las tablas de historicos";
  const std::string kMesas = "corrige los numeros de mesa basado en el id de factura";
  const std::string kSube = "Sube toda la información del resumen de ventas al servidor";

  using enum Subsystem;
  TableBuilder t;
  // Added before any open_page, so the close button's page is empty.
  t.button(Window, "BtnCerrar", "Cerrar");

  t.open_page("Opciones Generales");
  // The cash base field starts with the text "0".
  t.text(Workday, "TextBaseCaja", "BASE DE CAJA", "0");
  t.button(Workday, "BtnSaldoCaja", "Establecer saldo de caja");
  t.button(Cleanup, "BtnClearComandas", "Limpiar Comandas",
           "Borra Toda la Informacion de los pedidos hechos en el dia de trabajo");
  t.button(Cleanup, "BtnClearCyG", "Limpiar Compras y Gastos",
           "Borra toda la Informacion de Compras y Gastos el dia de trabajo");
  t.button(Cleanup, "BtnClearhistorico", "Limpiar Historico de Ventas",
           "Borra toda la informacion historica de ventas y compras");
  t.button(Cleanup, "BtnClearInventario", "Limpiar Lista Inventarios", kBorraInsumos);
  t.button(Cleanup, "BtnClearProductos", "Limpiar Lista Produtos", kBorraProductos);
  t.button(Cleanup, "BtnClearCxPg", "Limpiar CxPg",
           "Borra toda la informacion de cuentas por pagar y cuentas por cobrar");
  t.button(Cleanup, "BtnClearBd", "Limpiar Base de Datos",
           "Borra toda la informacion de la base de datos dejandola lista para un nuevo negocio");
  t.button(Cleanup, "BtnClearMovInv", "Limpiar Listas MovInv", kBorraProductos);
  t.button(Cleanup, "Command15", "Limpiar Lista Recetas", kBorraInsumos);
  t.button(Cleanup, "CommandEliminarPw", "Limpiar Accesos", kInicializa);
  // Added through add directly: a progress bar has no caption, tooltip or label.
  t.add(ControlKind::ProgressBar, Cleanup, "ProgressBarLimpieza");
  t.text(Settings, "TextClave", "Clave de base de datos");
  t.button(Settings, "BtnClave", "Establecer Clave", "La clave del sistema ayuda a identificarlo en internet.");
  t.button(Settings, "Command2", "Inicializar Configuración", kInicializa);
  t.date(Workday, "fecha", "FECHA SISTEMA");
  t.button(Workday, "BtnCAmbiaFecha", "Establecer fecha de trabajo");
  // numeric_keys is set on the reference returned by text(), before the next row is added.
  t.text(Workday, "TextIdFactura", "Factura Siguente Venta").numeric_keys = true;
  t.button(Workday, "BtnFacturaInicial", "Establecer factura inicial");
  // Command3 gets both a button caption and a separate label text.
  t.button(Files, "Command3", "Copiar base de datos", "Copia la base de datos a la ruta selecconada").label =
      "Copiar Base de Datos";
  t.button(Files, "cmdCompactarBd", "Compartar base de datos");
  t.button(Ledger, "Command4", "Actualiza", kCreaUsuario);
  t.button(Users, "BtnUsuarioSihempre", "Inicializar Usuario Brivel", kCreaUsuario);
  // An empty label; the field's initial text is its prompt.
  t.text(Schema, "TextBdOrigen", "", "Seleccione una base de datos origen");
  t.button(Schema, "CommandBDOrigen", "Base de datos Origen").label =
      "Pasa los datos del archivo seleccionado a la base de datos del archivo acceso";
  t.button(Workday, "Command1", "Ventas Hora/Mesa", kCreaUsuario);
  // Opened and closed at once, so Frame1 holds no rows.
  t.open_frame("Frame1", "Frame1").inert = true;  // an empty frame
  t.close_frame();

  t.open_page("Modo de Funcionamiento");
  t.check(Settings, "chkAvisoNoConexion", "Mostrar aviso de no conexion");
  t.check(Settings, "chkNumeracionServer", "Numeracion server");
  t.check(Settings, "chkFechaPagoCreditoVentas", "Fecha Pago Credito Ventas");
  t.check(Settings, "chkAnulaFacturas", "Anula facturas");
  t.check(Settings, "chkCantidadBascula", "Cantidad por bascula");
  t.check(Settings, "chkValesPromocion", "Vales de promoción");
  t.check(Settings, "chkNumeracioncuentasAbiertas", "Numeracion Cuentas Abiertas");
  t.check(Settings, "chkComandaTablet", "Comanda Tablet");
  t.text(Settings, "txtNombreSincronizador", "Nombre Sincronizador");
  t.button(Settings, "Command20", "Establecer Nombre sincronizador");
  t.text(Settings, "txtNumeracionF2", "Documento F2");
  t.button(Settings, "Command19", "Establecer sigueinte número documento F2");
  t.text(Settings, "txtNumDevolucion", "Ultimo Numero Devolucion").numeric_keys = true;
  t.button(Settings, "Command16", "Establecer numero devolucion");
  t.text(Settings, "txtDireccionWamp", "Dirección del wampserver");
  t.button(Settings, "cmdDireccionWamp", "Establecer Dirección de WampServer");
  t.text(Settings, "txtDireccionTeamViewer", "Dirección del teamViewer");
  t.button(Settings, "cmdDireccionTeamViewer", "Establecer Dirección de Team Viewer");
  // frmModo holds the five panel buttons, named as elements 0 to 4 of one control array.
  t.open_frame("frmModo", "Panel categorias");
  t.button(Schema, "cmdPucAB(0)", "Panel Papeleria");
  t.button(Schema, "cmdPucAB(1)", "Panel Tienda Piel");
  t.button(Schema, "cmdPucAB(2)", "Panel Ropa");
  t.button(Schema, "cmdPucAB(3)", "Panel Ferreteria");
  t.button(Schema, "cmdPucAB(4)", "Panel Restaurante");
  // Opening frmModulos ends frmModo without a close_frame. The module check boxes that follow sit
  // in frmModulos.
  t.open_frame("frmModulos", "Modulos");
  t.button(Settings, "cmdActivarTodas", "Activar Todas");
  t.check(Settings, "chkDomicilio", "Domicilios");
  t.check(Settings, "chkWeb", "Información Web");
  t.check(Settings, "chkReservas", "Reservas");
  t.check(Settings, "chkContabilidad", "Contabilidad");
  t.check(Settings, "chkCreditos", "Creditos y Asistencia");
  t.check(Settings, "chkInventario", "Inventarios");
  // Laid out but inert, with no subsystem.
  t.check(None, "chkFacturacion", "Facturacion").inert = true;
  t.close_frame();

  t.open_page("Operaciones");
  // Holds the rows up to frmRevisionFecha, which starts a separate frame rather than an inner one.
  t.open_frame("frmRecalculoRvent", "Recalculo Rvent");
  t.date(Ledger, "dttpFechaRecalculoRvent", "Fecha");
  t.button(Ledger, "cmdRecalculoRvent", "Recalcula Rvent");
  t.list(Ledger, "cboMes", "Mes");
  t.text(Ledger, "txtAnio", "Año");
  t.button(Ledger, "cmdCorregirImpuestosRvent", "Recalculo Rvent Mes", kImpuestos);
  t.button(Ledger, "cmdRventYY", "Recalcula Rvent todo el año");
  t.button(Ledger, "cmdAreaCategoriaRvent", "Area Categoria Rvent", kImpuestos);
  t.button(Accounting, "cmdCodContableRvent", "Codigo Contable en Rvent", kImpuestos);
  t.open_frame("frmRevisionFecha", "Revision Fecha");
  t.date(Ledger, "dtpRevisionFecha", "Fecha");
  t.button(Ledger, "cmdRevisionFecha", "Revisar Fecha");
  // From cmdEliminarTresMeses to the end of the Operaciones page, rows have an empty frame.
  t.close_frame();
  t.button(Ledger, "cmdEliminarTresMeses", "Eliminar historicos");
  t.button(Ledger, "cmdEliminarDuplicados", "Eliminar Duplicados", kDuplicados);
  t.button(Settings, "cmdRestaurarFuncionesMaestro", "Restaurar Funciones Maestro");
  t.button(Ledger, "cmdCorrImpuestosConGen", "Corregir Impuestos ConGen", kImpuestos);
  t.button(Ledger, "cmdMesaIdFactura", "Empatar número de mesa con idFactura", kMesas);
  t.button(Inventory, "cmdCorregirConsultarSaldos", "Corregir Consulta de saldos", kImpuestos);
  t.button(Inventory, "cmdReinicialMovInv", "Reiniciar MovInv");
  t.button(Inventory, "cmdPonerCostosMovInv", "poner costos en movInv", kMesas);
  t.button(Inventory, "Command6", "Corregir Acompañamientos", kMesas);
  t.button(Inventory, "cmdActualizaMovInv", "Actualizar MovInv", kDuplicados);
  t.button(Inventory, "Command12", "ReCalcular Costos");
  t.button(Inventory, "Command32", "Recaulcular inventario Rzs");
  t.button(Schema, "cmdActualizarDb", "Actualizar campos de la base de datos", kDuplicados);
  t.button(Schema, "cmdCalificacion", "Crea tabla Calificacion", kDuplicados);
  t.button(Schema, "Command18", "Actualiza ferreterias", kDuplicados);
  t.button(Schema, "Command21", "Actualiza Ropa", kDuplicados);
  t.button(Schema, "Command22", "Actualiza Retail", kDuplicados);
  t.button(Schema, "Command23", "Cargar Lista de Egresos");
  t.button(Workday, "Command35", "Bolera");
  t.button(Accounting, "cmdContabilidad", "Generar contabilidad", kMesas);
  t.button(Accounting, "Command14", "Contabilidad Kaveron", kDuplicados);
  t.button(Schema, "cmdCodigosKaveron", "Codigos Kaveron", kDuplicados);
  t.button(Ledger, "Command11", "Calcular SubTotales Rvent");
  t.button(Workday, "Command17", "Unificar hora");
  t.button(Ledger, "cmdCorregirCortesias", "Corregir Cortesias");
  t.button(Ledger, "cmdListaPrecio", "Identificar Lista Precio");

  t.open_page("Comunicaciones");
  // The inner tab control has one page, "Tab 0": its caption.
  t.open_frame("sstRemoto", "Tab 0", ControlKind::Tabs);
  t.text(Sync, "txtCodigoSyA", "Codigo sucursales y agencias");
  t.text(Sync, "txtNombreSyA", "Nombre Sucursal");
  t.button(Sync, "BtnAdSucursal", "Registrar Sucursal");
  t.button(Sync, "cmdCargarListaSucAgen", "Cargar lista sucursales");
  t.add(ControlKind::Grid, Sync, "msgListaSucAgen");
  // The upload buttons after this sit on the Comunicaciones page, outside the tab control.
  t.close_frame();
  t.button(Sync, "Command8", "Leer lista de sucursales del servidor");
  t.button(Sync, "Command5", "Reenviar comunicaciones",
           "Marca todos los datos de la tabla comunicaciones como no enviado");
  t.button(Sync, "Command7", "Eliminar Comunicaciones", "Elimina el conteenido de la tabla comunicaciones");
  t.button(Sync, "cmdComRvent", "Subir datos Rvent", kSube);
  t.button(Sync, "cmdComunicacionCxPg", "Subir datos CxPg al servidor");
  t.button(Sync, "cmdComunicacionMovInv", "Subir datos MovInv al servidor");
  t.button(Sync, "cmdServidorCongen", "Subir Datos ConGen");
  t.button(Sync, "Command9", "Subir Insumos, Productos y Recetas");
  t.button(Sync, "Command10", "Subir Correciones");
  t.button(Sync, "Command13", "Subir datos Terceros", kSube);
  t.button(Sync, "cmdComAsistencia", "Subir datos Asistencia", kSube);
  t.button(Sync, "Command24", "Subir datos Reservas", kSube);
  t.button(Sync, "Command25", "Subir Insumos ALL SUCURSALES");
  t.button(Sync, "Command27", "Subir datos Usuarios", kSube);
  t.button(Sync, "Command28", "Subir datos Comandas", kSube);
  t.button(Sync, "Command29", "Subir datos ComandCyG", kSube);
  t.button(Sync, "Command31", "Subir datos Comandas Historico", kSube);
  t.button(Sync, "Command33", "Subir Saldos Inventario", kSube);
  t.button(Sync, "Command34", "Subir Konta", kSube);
  // A Settings control placed on the Comunicaciones page: the page does not decide the subsystem.
  t.check(Settings, "chkBloquearRemisionRemota", "Bloquear Remisiones Remotas");
  // The remote-server frame: laid out, does nothing.
  t.open_frame("FrmRemoto", "Remoto").inert = true;
  t.button(None, "cmdSincronizarServidorSyA", "Sincronizar Sucursales con servidor").inert = true;
  t.button(None, "cmdSincronizarProductosServidor", "Sincronizar productos con servidor",
           "Borra la lista de productos e insumos y la reemplaza por la que esta en el servidor")
      .inert = true;
  t.button(None, "cmdSubirListaProductosServidor", "Subir lista de productos al servidor",
           "Cambia la lista de productos e insumos en el servidor por la que tiene el sistema")
      .inert = true;
  t.button(None, "cmdActualizarServidor", "Actualizar Información").inert = true;
  t.check(None, "chkTerminalCliente", "Terminal cliente").inert = true;
  t.check(None, "chkSucursalDependiente", "Sucursal dependiente").inert = true;
  t.check(None, "chkServidorUnoUno", "Servidor 1:1").inert = true;
  t.check(None, "chkServidorUnoMuchos", "Servidor 1:M").inert = true;
  t.text(None, "txtCodigoServidor", "Codigo servidor").inert = true;
  t.text(None, "txtCodigoTerminal", "Codigo Terminal").inert = true;
  // label() rows are captions of their own, not field labels.
  t.label("lblConfiguracionLocal", "Configuración local").inert = true;
  t.label("lblConfiguracionServidor", "Configuración Servidor").inert = true;
  t.close_frame();

  t.open_page("Factura Electronica");
  t.text(Settings, "txtPrefijoFE", "Prefijo Facturación");
  t.text(Settings, "txtFInicialFE", "Factura Inicial");
  t.text(Settings, "txtFFinalFE", "Factura Final");
  t.button(Settings, "cmdGrabarFE", "Grabar");

  t.open_page("Pruebas");
  // A field with no label; Command26 right after it belongs to the same Cleanup subsystem.
  t.text(Cleanup, "txtIdRegistroComanCyG", "");
  t.button(Cleanup, "Command26", "Eliminar registro comancyG");
  // The printer list starts with the text "Impresora". fill_at_activation replaces its items
  // later.
  t.list(Printers, "cboImpresora", "Seleccionar impresora", "Impresora");
  t.button(Printers, "cmdProbandoImpresora", "Probar");
  // Moves the rows out; the builder is not used again.
  return std::move(t.rows);
}

}  // namespace

const std::vector<ControlDef>& control_table() {
  // Built once on the first call. The vector is never changed afterwards, so the addresses of its
  // rows stay valid for find_control.
  static const std::vector<ControlDef> table = build_table();
  return table;
}

const ControlDef* find_control(const std::string& name) {
  // The name index is built on the first lookup, holding pointers into the static table. If two
  // rows shared a name, emplace would keep the first.
  static const std::unordered_map<std::string, const ControlDef*> index = [] {
    std::unordered_map<std::string, const ControlDef*> m;
    for (const ControlDef& d : control_table()) m.emplace(d.name, &d);
    return m;
  }();
  auto it = index.find(name);
  // An unknown name gives nullptr, so callers must check before dereferencing.
  return it == index.end() ? nullptr : it->second;
}

}  // namespace mantora::console
