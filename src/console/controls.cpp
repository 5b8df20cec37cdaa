// controls.cpp — the control table of the console window.
//
// Built once, in the order a technician meets the controls: the close
// button, then each page in tab order; on a page, a frame (or the inner tab
// control) comes right before the controls it holds. Captions, tooltips and
// labels are the system's own texts, typos included.
#include "console/controls.h"

#include <unordered_map>

namespace mantora::console {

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

const std::vector<std::string>& page_captions() {
  static const std::vector<std::string> pages = {
      "Opciones Generales", "Modo de Funcionamiento", "Operaciones",
      "Comunicaciones",     "Factura Electronica",    "Pruebas",
  };
  return pages;
}

const std::vector<std::string>& month_names() {
  static const std::vector<std::string> months = {
      "Enero", "Febrero", "Marzo",      "Abril",   "Mayo",      "Junio",
      "Julio", "Agosto",  "Septiembre", "Octubre", "Noviembre", "Diciembre",
  };
  return months;
}

namespace {

// Appends rows to the table; `page` and `frame` say where the next rows go.
class TableBuilder {
 public:
  std::vector<ControlDef> rows;
  std::string page, frame;

  ControlDef& add(ControlKind kind, const std::string& name) {
    ControlDef d;
    d.name = name;
    d.kind = kind;
    d.page = page;
    d.frame = frame;
    rows.push_back(std::move(d));
    return rows.back();
  }
  ControlDef& button(const std::string& name, const std::string& caption, const std::string& tooltip = "") {
    ControlDef& d = add(ControlKind::Button, name);
    d.caption = caption;
    d.tooltip = tooltip;
    return d;
  }
  ControlDef& check(const std::string& name, const std::string& caption) {
    ControlDef& d = add(ControlKind::CheckBox, name);
    d.caption = caption;
    return d;
  }
  ControlDef& text(const std::string& name, const std::string& label, const std::string& initial = "") {
    ControlDef& d = add(ControlKind::TextField, name);
    d.label = label;
    d.initial_text = initial;
    return d;
  }
  ControlDef& date(const std::string& name, const std::string& label) {
    ControlDef& d = add(ControlKind::DatePicker, name);
    d.label = label;
    return d;
  }
  ControlDef& list(const std::string& name, const std::string& label, const std::string& initial = "") {
    ControlDef& d = add(ControlKind::List, name);
    d.label = label;
    d.initial_text = initial;
    return d;
  }
  ControlDef& label(const std::string& name, const std::string& caption) {
    ControlDef& d = add(ControlKind::Label, name);
    d.caption = caption;
    return d;
  }
  // A frame on the current page; the rows after it sit in it.
  ControlDef& open_frame(const std::string& name, const std::string& caption, ControlKind kind = ControlKind::Frame) {
    frame.clear();
    ControlDef& d = add(kind, name);
    d.caption = caption;
    frame = name;
    return d;
  }
  void close_frame() { frame.clear(); }
  void open_page(const std::string& caption) {
    page = caption;
    frame.clear();
  }
};

std::vector<ControlDef> build_table() {
  const std::string kBorraProductos = "Borra la lista de productos";
  const std::string kBorraInsumos = "Borra la lista de insumos de inventario";
  const std::string kInicializa = "Inicializa los datos  de configuración del sisitema";
  const std::string kCreaUsuario = "Crea de nuevo al usuario para mantora del sistema";
  const std::string kImpuestos = "ajusta los impuestos de todos los productos al 8%";
  const std::string kDuplicados = "Elimina los datos duplicados q esten en las tablas de historicos";
  const std::string kMesas = "corrige los numeros de mesa basado en el id de factura";
  const std::string kSube = "Sube toda la información del resumen de ventas al servidor";

  TableBuilder t;
  t.button("BtnCerrar", "Cerrar");

  t.open_page("Opciones Generales");
  t.text("TextBaseCaja", "BASE DE CAJA", "0");
  t.button("BtnSaldoCaja", "Establecer saldo de caja");
  t.button("BtnClearComandas", "Limpiar Comandas",
           "Borra Toda la Informacion de los pedidos hechos en el dia de trabajo");
  t.button("BtnClearCyG", "Limpiar Compras y Gastos", "Borra toda la Informacion de Compras y Gastos el dia de trabajo");
  t.button("BtnClearhistorico", "Limpiar Historico de Ventas", "Borra toda la informacion historica de ventas y compras");
  t.button("BtnClearInventario", "Limpiar Lista Inventarios", kBorraInsumos);
  t.button("BtnClearProductos", "Limpiar Lista Produtos", kBorraProductos);
  t.button("BtnClearCxPg", "Limpiar CxPg", "Borra toda la informacion de cuentas por pagar y cuentas por cobrar");
  t.button("BtnClearBd", "Limpiar Base de Datos",
           "Borra toda la informacion de la base de datos dejandola lista para un nuevo negocio");
  t.button("BtnClearMovInv", "Limpiar Listas MovInv", kBorraProductos);
  t.button("Command15", "Limpiar Lista Recetas", kBorraInsumos);
  t.button("CommandEliminarPw", "Limpiar Accesos", kInicializa);
  t.add(ControlKind::ProgressBar, "ProgressBarLimpieza");
  t.text("TextClave", "Clave de base de datos");
  t.button("BtnClave", "Establecer Clave", "La clave del sistema ayuda a identificarlo en internet.");
  t.button("Command2", "Inicializar Configuración", kInicializa);
  t.date("fecha", "FECHA SISTEMA");
  t.button("BtnCAmbiaFecha", "Establecer fecha de trabajo");
  t.text("TextIdFactura", "Factura Siguente Venta").numeric_keys = true;
  t.button("BtnFacturaInicial", "Establecer factura inicial");
  t.button("Command3", "Copiar base de datos", "Copia la base de datos a la ruta selecconada").label =
      "Copiar Base de Datos";
  t.button("cmdCompactarBd", "Compartar base de datos");
  t.button("Command4", "Actualiza", kCreaUsuario);
  t.button("BtnUsuarioSihempre", "Inicializar Usuario Brivel", kCreaUsuario);
  t.text("TextBdOrigen", "", "Seleccione una base de datos origen");
  t.button("CommandBDOrigen", "Base de datos Origen").label =
      "Pasa los datos del archivo seleccionado a la base de datos del archivo acceso";
  t.button("Command1", "Ventas Hora/Mesa", kCreaUsuario);
  t.open_frame("Frame1", "Frame1").inert = true;  // an empty frame
  t.close_frame();

  t.open_page("Modo de Funcionamiento");
  t.check("chkAvisoNoConexion", "Mostrar aviso de no conexion");
  t.check("chkNumeracionServer", "Numeracion server");
  t.check("chkFechaPagoCreditoVentas", "Fecha Pago Credito Ventas");
  t.check("chkAnulaFacturas", "Anula facturas");
  t.check("chkCantidadBascula", "Cantidad por bascula");
  t.check("chkValesPromocion", "Vales de promoción");
  t.check("chkNumeracioncuentasAbiertas", "Numeracion Cuentas Abiertas");
  t.check("chkComandaTablet", "Comanda Tablet");
  t.text("txtNombreSincronizador", "Nombre Sincronizador");
  t.button("Command20", "Establecer Nombre sincronizador");
  t.text("txtNumeracionF2", "Documento F2");
  t.button("Command19", "Establecer sigueinte número documento F2");
  t.text("txtNumDevolucion", "Ultimo Numero Devolucion").numeric_keys = true;
  t.button("Command16", "Establecer numero devolucion");
  t.text("txtDireccionWamp", "Dirección del wampserver");
  t.button("cmdDireccionWamp", "Establecer Dirección de WampServer");
  t.text("txtDireccionTeamViewer", "Dirección del teamViewer");
  t.button("cmdDireccionTeamViewer", "Establecer Dirección de Team Viewer");
  t.open_frame("frmModo", "Panel categorias");
  t.button("cmdPucAB(0)", "Panel Papeleria");
  t.button("cmdPucAB(1)", "Panel Tienda Piel");
  t.button("cmdPucAB(2)", "Panel Ropa");
  t.button("cmdPucAB(3)", "Panel Ferreteria");
  t.button("cmdPucAB(4)", "Panel Restaurante");
  t.open_frame("frmModulos", "Modulos");
  t.button("cmdActivarTodas", "Activar Todas");
  t.check("chkDomicilio", "Domicilios");
  t.check("chkWeb", "Información Web");
  t.check("chkReservas", "Reservas");
  t.check("chkContabilidad", "Contabilidad");
  t.check("chkCreditos", "Creditos y Asistencia");
  t.check("chkInventario", "Inventarios");
  t.check("chkFacturacion", "Facturacion").inert = true;
  t.close_frame();

  t.open_page("Operaciones");
  t.open_frame("frmRecalculoRvent", "Recalculo Rvent");
  t.date("dttpFechaRecalculoRvent", "Fecha");
  t.button("cmdRecalculoRvent", "Recalcula Rvent");
  t.list("cboMes", "Mes");
  t.text("txtAnio", "Año");
  t.button("cmdCorregirImpuestosRvent", "Recalculo Rvent Mes", kImpuestos);
  t.button("cmdRventYY", "Recalcula Rvent todo el año");
  t.button("cmdAreaCategoriaRvent", "Area Categoria Rvent", kImpuestos);
  t.button("cmdCodContableRvent", "Codigo Contable en Rvent", kImpuestos);
  t.open_frame("frmRevisionFecha", "Revision Fecha");
  t.date("dtpRevisionFecha", "Fecha");
  t.button("cmdRevisionFecha", "Revisar Fecha");
  t.close_frame();
  t.button("cmdEliminarTresMeses", "Eliminar historicos");
  t.button("cmdEliminarDuplicados", "Eliminar Duplicados", kDuplicados);
  t.button("cmdRestaurarFuncionesMaestro", "Restaurar Funciones Maestro");
  t.button("cmdCorrImpuestosConGen", "Corregir Impuestos ConGen", kImpuestos);
  t.button("cmdMesaIdFactura", "Empatar número de mesa con idFactura", kMesas);
  t.button("cmdCorregirConsultarSaldos", "Corregir Consulta de saldos", kImpuestos);
  t.button("cmdReinicialMovInv", "Reiniciar MovInv");
  t.button("cmdPonerCostosMovInv", "poner costos en movInv", kMesas);
  t.button("Command6", "Corregir Acompañamientos", kMesas);
  t.button("cmdActualizaMovInv", "Actualizar MovInv", kDuplicados);
  t.button("Command12", "ReCalcular Costos");
  t.button("Command32", "Recaulcular inventario Rzs");
  t.button("cmdActualizarDb", "Actualizar campos de la base de datos", kDuplicados);
  t.button("cmdCalificacion", "Crea tabla Calificacion", kDuplicados);
  t.button("Command18", "Actualiza ferreterias", kDuplicados);
  t.button("Command21", "Actualiza Ropa", kDuplicados);
  t.button("Command22", "Actualiza Retail", kDuplicados);
  t.button("Command23", "Cargar Lista de Egresos");
  t.button("Command35", "Bolera");
  t.button("cmdContabilidad", "Generar contabilidad", kMesas);
  t.button("Command14", "Contabilidad Kaveron", kDuplicados);
  t.button("cmdCodigosKaveron", "Codigos Kaveron", kDuplicados);
  t.button("Command11", "Calcular SubTotales Rvent");
  t.button("Command17", "Unificar hora");
  t.button("cmdCorregirCortesias", "Corregir Cortesias");
  t.button("cmdListaPrecio", "Identificar Lista Precio");

  t.open_page("Comunicaciones");
  // The inner tab control has one page, "Tab 0": its caption.
  t.open_frame("sstRemoto", "Tab 0", ControlKind::Tabs);
  t.text("txtCodigoSyA", "Codigo sucursales y agencias");
  t.text("txtNombreSyA", "Nombre Sucursal");
  t.button("BtnAdSucursal", "Registrar Sucursal");
  t.button("cmdCargarListaSucAgen", "Cargar lista sucursales");
  t.add(ControlKind::Grid, "msgListaSucAgen");
  t.close_frame();
  t.button("Command8", "Leer lista de sucursales del servidor");
  t.button("Command5", "Reenviar comunicaciones", "Marca todos los datos de la tabla comunicaciones como no enviado");
  t.button("Command7", "Eliminar Comunicaciones", "Elimina el conteenido de la tabla comunicaciones");
  t.button("cmdComRvent", "Subir datos Rvent", kSube);
  t.button("cmdComunicacionCxPg", "Subir datos CxPg al servidor");
  t.button("cmdComunicacionMovInv", "Subir datos MovInv al servidor");
  t.button("cmdServidorCongen", "Subir Datos ConGen");
  t.button("Command9", "Subir Insumos, Productos y Recetas");
  t.button("Command10", "Subir Correciones");
  t.button("Command13", "Subir datos Terceros", kSube);
  t.button("cmdComAsistencia", "Subir datos Asistencia", kSube);
  t.button("Command24", "Subir datos Reservas", kSube);
  t.button("Command25", "Subir Insumos ALL SUCURSALES");
  t.button("Command27", "Subir datos Usuarios", kSube);
  t.button("Command28", "Subir datos Comandas", kSube);
  t.button("Command29", "Subir datos ComandCyG", kSube);
  t.button("Command31", "Subir datos Comandas Historico", kSube);
  t.button("Command33", "Subir Saldos Inventario", kSube);
  t.button("Command34", "Subir Konta", kSube);
  t.check("chkBloquearRemisionRemota", "Bloquear Remisiones Remotas");
  // The remote-server frame: laid out, does nothing.
  t.open_frame("FrmRemoto", "Remoto").inert = true;
  t.button("cmdSincronizarServidorSyA", "Sincronizar Sucursales con servidor").inert = true;
  t.button("cmdSincronizarProductosServidor", "Sincronizar productos con servidor",
           "Borra la lista de productos e insumos y la reemplaza por la que esta en el servidor")
      .inert = true;
  t.button("cmdSubirListaProductosServidor", "Subir lista de productos al servidor",
           "Cambia la lista de productos e insumos en el servidor por la que tiene el sistema")
      .inert = true;
  t.button("cmdActualizarServidor", "Actualizar Información").inert = true;
  t.check("chkTerminalCliente", "Terminal cliente").inert = true;
  t.check("chkSucursalDependiente", "Sucursal dependiente").inert = true;
  t.check("chkServidorUnoUno", "Servidor 1:1").inert = true;
  t.check("chkServidorUnoMuchos", "Servidor 1:M").inert = true;
  t.text("txtCodigoServidor", "Codigo servidor").inert = true;
  t.text("txtCodigoTerminal", "Codigo Terminal").inert = true;
  t.label("lblConfiguracionLocal", "Configuración local").inert = true;
  t.label("lblConfiguracionServidor", "Configuración Servidor").inert = true;
  t.close_frame();

  t.open_page("Factura Electronica");
  t.text("txtPrefijoFE", "Prefijo Facturación");
  t.text("txtFInicialFE", "Factura Inicial");
  t.text("txtFFinalFE", "Factura Final");
  t.button("cmdGrabarFE", "Grabar");

  t.open_page("Pruebas");
  t.text("txtIdRegistroComanCyG", "");
  t.button("Command26", "Eliminar registro comancyG");
  t.list("cboImpresora", "Seleccionar impresora", "Impresora");
  t.button("cmdProbandoImpresora", "Probar");
  return std::move(t.rows);
}

}  // namespace

const std::vector<ControlDef>& control_table() {
  static const std::vector<ControlDef> table = build_table();
  return table;
}

const ControlDef* find_control(const std::string& name) {
  static const std::unordered_map<std::string, const ControlDef*> index = [] {
    std::unordered_map<std::string, const ControlDef*> m;
    for (const ControlDef& d : control_table()) m.emplace(d.name, &d);
    return m;
  }();
  auto it = index.find(name);
  return it == index.end() ? nullptr : it->second;
}

}  // namespace mantora::console
