// The control table: every control of the window with its texts, pages in
// tab order, frames before what they hold, the inert controls.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "console/controls.h"

namespace mantora::console {
namespace {

struct Texts {
  const char* name;
  const char* caption;
  const char* tooltip;
};

// Name, caption and tooltip of every button and check box, as the window
// shows them.
const Texts kTexts[] = {
    {"BtnCerrar", "Cerrar", ""},
    {"BtnSaldoCaja", "Establecer saldo de caja", ""},
    {"BtnClearComandas", "Limpiar Comandas", "Borra Toda la Informacion de los pedidos hechos en el dia de trabajo"},
    {"BtnClearCyG", "Limpiar Compras y Gastos", "Borra toda la Informacion de Compras y Gastos el dia de trabajo"},
    {"BtnClearhistorico", "Limpiar Historico de Ventas", "Borra toda la informacion historica de ventas y compras"},
    {"BtnClearInventario", "Limpiar Lista Inventarios", "Borra la lista de insumos de inventario"},
    {"BtnClearProductos", "Limpiar Lista Produtos", "Borra la lista de productos"},
    {"BtnClearCxPg", "Limpiar CxPg", "Borra toda la informacion de cuentas por pagar y cuentas por cobrar"},
    {"BtnClearBd", "Limpiar Base de Datos",
     "Borra toda la informacion de la base de datos dejandola lista para un nuevo negocio"},
    {"BtnClearMovInv", "Limpiar Listas MovInv", "Borra la lista de productos"},
    {"Command15", "Limpiar Lista Recetas", "Borra la lista de insumos de inventario"},
    {"CommandEliminarPw", "Limpiar Accesos", "Inicializa los datos  de configuración del sisitema"},
    {"BtnClave", "Establecer Clave", "La clave del sistema ayuda a identificarlo en internet."},
    {"Command2", "Inicializar Configuración", "Inicializa los datos  de configuración del sisitema"},
    {"BtnCAmbiaFecha", "Establecer fecha de trabajo", ""},
    {"BtnFacturaInicial", "Establecer factura inicial", ""},
    {"Command3", "Copiar base de datos", "Copia la base de datos a la ruta selecconada"},
    {"cmdCompactarBd", "Compartar base de datos", ""},
    {"Command4", "Actualiza", "Crea de nuevo al usuario para mantora del sistema"},
    {"BtnUsuarioSihempre", "Inicializar Usuario Brivel", "Crea de nuevo al usuario para mantora del sistema"},
    {"CommandBDOrigen", "Base de datos Origen", ""},
    {"Command1", "Ventas Hora/Mesa", "Crea de nuevo al usuario para mantora del sistema"},
    {"chkAvisoNoConexion", "Mostrar aviso de no conexion", ""},
    {"chkNumeracionServer", "Numeracion server", ""},
    {"chkFechaPagoCreditoVentas", "Fecha Pago Credito Ventas", ""},
    {"chkAnulaFacturas", "Anula facturas", ""},
    {"chkCantidadBascula", "Cantidad por bascula", ""},
    {"chkValesPromocion", "Vales de promoción", ""},
    {"chkNumeracioncuentasAbiertas", "Numeracion Cuentas Abiertas", ""},
    {"chkComandaTablet", "Comanda Tablet", ""},
    {"Command20", "Establecer Nombre sincronizador", ""},
    {"Command19", "Establecer sigueinte número documento F2", ""},
    {"Command16", "Establecer numero devolucion", ""},
    {"cmdDireccionWamp", "Establecer Dirección de WampServer", ""},
    {"cmdDireccionTeamViewer", "Establecer Dirección de Team Viewer", ""},
    {"cmdPucAB(0)", "Panel Papeleria", ""},
    {"cmdPucAB(1)", "Panel Tienda Piel", ""},
    {"cmdPucAB(2)", "Panel Ropa", ""},
    {"cmdPucAB(3)", "Panel Ferreteria", ""},
    {"cmdPucAB(4)", "Panel Restaurante", ""},
    {"cmdActivarTodas", "Activar Todas", ""},
    {"chkDomicilio", "Domicilios", ""},
    {"chkWeb", "Información Web", ""},
    {"chkReservas", "Reservas", ""},
    {"chkContabilidad", "Contabilidad", ""},
    {"chkCreditos", "Creditos y Asistencia", ""},
    {"chkInventario", "Inventarios", ""},
    {"chkFacturacion", "Facturacion", ""},
    {"cmdRecalculoRvent", "Recalcula Rvent", ""},
    {"cmdCorregirImpuestosRvent", "Recalculo Rvent Mes", "ajusta los impuestos de todos los productos al 8%"},
    {"cmdRventYY", "Recalcula Rvent todo el año", ""},
    {"cmdAreaCategoriaRvent", "Area Categoria Rvent", "ajusta los impuestos de todos los productos al 8%"},
    {"cmdCodContableRvent", "Codigo Contable en Rvent", "ajusta los impuestos de todos los productos al 8%"},
    {"cmdRevisionFecha", "Revisar Fecha", ""},
    {"cmdEliminarTresMeses", "Eliminar historicos", ""},
    {"cmdEliminarDuplicados", "Eliminar Duplicados", "Elimina los datos duplicados q esten en las tablas de historicos"},
    {"cmdRestaurarFuncionesMaestro", "Restaurar Funciones Maestro", ""},
    {"cmdCorrImpuestosConGen", "Corregir Impuestos ConGen", "ajusta los impuestos de todos los productos al 8%"},
    {"cmdMesaIdFactura", "Empatar número de mesa con idFactura", "corrige los numeros de mesa basado en el id de factura"},
    {"cmdCorregirConsultarSaldos", "Corregir Consulta de saldos", "ajusta los impuestos de todos los productos al 8%"},
    {"cmdReinicialMovInv", "Reiniciar MovInv", ""},
    {"cmdPonerCostosMovInv", "poner costos en movInv", "corrige los numeros de mesa basado en el id de factura"},
    {"Command6", "Corregir Acompañamientos", "corrige los numeros de mesa basado en el id de factura"},
    {"cmdActualizaMovInv", "Actualizar MovInv", "Elimina los datos duplicados q esten en las tablas de historicos"},
    {"Command12", "ReCalcular Costos", ""},
    {"Command32", "Recaulcular inventario Rzs", ""},
    {"cmdActualizarDb", "Actualizar campos de la base de datos",
     "Elimina los datos duplicados q esten en las tablas de historicos"},
    {"cmdCalificacion", "Crea tabla Calificacion", "Elimina los datos duplicados q esten en las tablas de historicos"},
    {"Command18", "Actualiza ferreterias", "Elimina los datos duplicados q esten en las tablas de historicos"},
    {"Command21", "Actualiza Ropa", "Elimina los datos duplicados q esten en las tablas de historicos"},
    {"Command22", "Actualiza Retail", "Elimina los datos duplicados q esten en las tablas de historicos"},
    {"Command23", "Cargar Lista de Egresos", ""},
    {"Command35", "Bolera", ""},
    {"cmdContabilidad", "Generar contabilidad", "corrige los numeros de mesa basado en el id de factura"},
    {"Command14", "Contabilidad Kaveron", "Elimina los datos duplicados q esten en las tablas de historicos"},
    {"cmdCodigosKaveron", "Codigos Kaveron", "Elimina los datos duplicados q esten en las tablas de historicos"},
    {"Command11", "Calcular SubTotales Rvent", ""},
    {"Command17", "Unificar hora", ""},
    {"cmdCorregirCortesias", "Corregir Cortesias", ""},
    {"cmdListaPrecio", "Identificar Lista Precio", ""},
    {"BtnAdSucursal", "Registrar Sucursal", ""},
    {"cmdCargarListaSucAgen", "Cargar lista sucursales", ""},
    {"Command8", "Leer lista de sucursales del servidor", ""},
    {"Command5", "Reenviar comunicaciones", "Marca todos los datos de la tabla comunicaciones como no enviado"},
    {"Command7", "Eliminar Comunicaciones", "Elimina el conteenido de la tabla comunicaciones"},
    {"cmdComRvent", "Subir datos Rvent", "Sube toda la información del resumen de ventas al servidor"},
    {"cmdComunicacionCxPg", "Subir datos CxPg al servidor", ""},
    {"cmdComunicacionMovInv", "Subir datos MovInv al servidor", ""},
    {"cmdServidorCongen", "Subir Datos ConGen", ""},
    {"Command9", "Subir Insumos, Productos y Recetas", ""},
    {"Command10", "Subir Correciones", ""},
    {"Command13", "Subir datos Terceros", "Sube toda la información del resumen de ventas al servidor"},
    {"cmdComAsistencia", "Subir datos Asistencia", "Sube toda la información del resumen de ventas al servidor"},
    {"Command24", "Subir datos Reservas", "Sube toda la información del resumen de ventas al servidor"},
    {"Command25", "Subir Insumos ALL SUCURSALES", ""},
    {"Command27", "Subir datos Usuarios", "Sube toda la información del resumen de ventas al servidor"},
    {"Command28", "Subir datos Comandas", "Sube toda la información del resumen de ventas al servidor"},
    {"Command29", "Subir datos ComandCyG", "Sube toda la información del resumen de ventas al servidor"},
    {"Command31", "Subir datos Comandas Historico", "Sube toda la información del resumen de ventas al servidor"},
    {"Command33", "Subir Saldos Inventario", "Sube toda la información del resumen de ventas al servidor"},
    {"Command34", "Subir Konta", "Sube toda la información del resumen de ventas al servidor"},
    {"chkBloquearRemisionRemota", "Bloquear Remisiones Remotas", ""},
    {"cmdSincronizarServidorSyA", "Sincronizar Sucursales con servidor", ""},
    {"cmdSincronizarProductosServidor", "Sincronizar productos con servidor",
     "Borra la lista de productos e insumos y la reemplaza por la que esta en el servidor"},
    {"cmdSubirListaProductosServidor", "Subir lista de productos al servidor",
     "Cambia la lista de productos e insumos en el servidor por la que tiene el sistema"},
    {"cmdActualizarServidor", "Actualizar Información", ""},
    {"chkTerminalCliente", "Terminal cliente", ""},
    {"chkSucursalDependiente", "Sucursal dependiente", ""},
    {"chkServidorUnoUno", "Servidor 1:1", ""},
    {"chkServidorUnoMuchos", "Servidor 1:M", ""},
    {"cmdGrabarFE", "Grabar", ""},
    {"Command26", "Eliminar registro comancyG", ""},
    {"cmdProbandoImpresora", "Probar", ""},
};

struct Field {
  const char* name;
  ControlKind kind;
  const char* label;
  const char* initial_text;
};

// Fields, lists, date pickers, the grid and the progress bar.
const Field kFields[] = {
    {"TextBaseCaja", ControlKind::TextField, "BASE DE CAJA", "0"},
    {"ProgressBarLimpieza", ControlKind::ProgressBar, "", ""},
    {"TextClave", ControlKind::TextField, "Clave de base de datos", ""},
    {"fecha", ControlKind::DatePicker, "FECHA SISTEMA", ""},
    {"TextIdFactura", ControlKind::TextField, "Factura Siguente Venta", ""},
    {"TextBdOrigen", ControlKind::TextField, "", "Seleccione una base de datos origen"},
    {"txtNombreSincronizador", ControlKind::TextField, "Nombre Sincronizador", ""},
    {"txtNumeracionF2", ControlKind::TextField, "Documento F2", ""},
    {"txtNumDevolucion", ControlKind::TextField, "Ultimo Numero Devolucion", ""},
    {"txtDireccionWamp", ControlKind::TextField, "Dirección del wampserver", ""},
    {"txtDireccionTeamViewer", ControlKind::TextField, "Dirección del teamViewer", ""},
    {"dttpFechaRecalculoRvent", ControlKind::DatePicker, "Fecha", ""},
    {"cboMes", ControlKind::List, "Mes", ""},
    {"txtAnio", ControlKind::TextField, "Año", ""},
    {"dtpRevisionFecha", ControlKind::DatePicker, "Fecha", ""},
    {"txtCodigoSyA", ControlKind::TextField, "Codigo sucursales y agencias", ""},
    {"txtNombreSyA", ControlKind::TextField, "Nombre Sucursal", ""},
    {"msgListaSucAgen", ControlKind::Grid, "", ""},
    {"txtCodigoServidor", ControlKind::TextField, "Codigo servidor", ""},
    {"txtCodigoTerminal", ControlKind::TextField, "Codigo Terminal", ""},
    {"txtPrefijoFE", ControlKind::TextField, "Prefijo Facturación", ""},
    {"txtFInicialFE", ControlKind::TextField, "Factura Inicial", ""},
    {"txtFFinalFE", ControlKind::TextField, "Factura Final", ""},
    {"txtIdRegistroComanCyG", ControlKind::TextField, "", ""},
    {"cboImpresora", ControlKind::List, "Seleccionar impresora", "Impresora"},
};

TEST(ControlTable, EveryButtonAndCheckBoxWithItsCaptionAndTooltip) {
  std::set<std::string> typed;
  for (const Texts& t : kTexts) {
    SCOPED_TRACE(t.name);
    typed.insert(t.name);
    const ControlDef* d = find_control(t.name);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->kind == ControlKind::Button || d->kind == ControlKind::CheckBox);
    EXPECT_EQ(d->caption, t.caption);
    EXPECT_EQ(d->tooltip, t.tooltip);
  }
  // Nothing clickable beyond the list above.
  for (const ControlDef& d : control_table()) {
    if (d.kind == ControlKind::Button || d.kind == ControlKind::CheckBox) {
      EXPECT_TRUE(typed.count(d.name)) << d.name;
    }
  }
}

TEST(ControlTable, FieldsWithTheirLabelsAndInitialTexts) {
  for (const Field& f : kFields) {
    SCOPED_TRACE(f.name);
    const ControlDef* d = find_control(f.name);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->kind, f.kind);
    EXPECT_EQ(d->label, f.label);
    EXPECT_EQ(d->initial_text, f.initial_text);
  }
  // The labels that go with buttons.
  EXPECT_EQ(find_control("Command3")->label, "Copiar Base de Datos");
  EXPECT_EQ(find_control("CommandBDOrigen")->label,
            "Pasa los datos del archivo seleccionado a la base de datos del archivo acceso");
  // Only the invoice and return numbers filter their keys.
  for (const ControlDef& d : control_table())
    EXPECT_EQ(d.numeric_keys, d.name == "TextIdFactura" || d.name == "txtNumDevolucion") << d.name;
}

TEST(ControlTable, NamesAreUniqueAndEveryEntryIsKnown) {
  std::set<std::string> names;
  for (const ControlDef& d : control_table()) EXPECT_TRUE(names.insert(d.name).second) << d.name;
  // Typed above, plus the frames, the inner tab control and the two labels.
  size_t expected = std::size(kTexts) + std::size(kFields) + 6 + 1 + 2;
  EXPECT_EQ(control_table().size(), expected);
}

TEST(ControlTable, PagesInTabOrder) {
  const std::vector<std::string> pages = {"Opciones Generales", "Modo de Funcionamiento", "Operaciones",
                                          "Comunicaciones", "Factura Electronica", "Pruebas"};
  EXPECT_EQ(page_captions(), pages);
  EXPECT_EQ(std::string(kWindowCaption), "INCIO MANTORA");

  const ControlDef& first = control_table().front();
  EXPECT_EQ(first.name, "BtnCerrar");
  EXPECT_EQ(first.page, "");  // outside the pages
  size_t page = 0;
  for (size_t i = 1; i < control_table().size(); ++i) {
    const ControlDef& d = control_table()[i];
    SCOPED_TRACE(d.name);
    while (page < pages.size() && pages[page] != d.page) ++page;
    ASSERT_LT(page, pages.size()) << "page out of order: " << d.page;
  }
  EXPECT_EQ(page, pages.size() - 1);

  struct Where { const char* name; const char* page; };
  const Where where[] = {
      {"TextBaseCaja", "Opciones Generales"},  {"Command1", "Opciones Generales"},
      {"chkAvisoNoConexion", "Modo de Funcionamiento"}, {"chkInventario", "Modo de Funcionamiento"},
      {"dttpFechaRecalculoRvent", "Operaciones"}, {"cmdListaPrecio", "Operaciones"},
      {"txtCodigoSyA", "Comunicaciones"},      {"chkBloquearRemisionRemota", "Comunicaciones"},
      {"txtPrefijoFE", "Factura Electronica"}, {"cmdGrabarFE", "Factura Electronica"},
      {"txtIdRegistroComanCyG", "Pruebas"},    {"cmdProbandoImpresora", "Pruebas"},
  };
  for (const Where& w : where) EXPECT_EQ(find_control(w.name)->page, w.page) << w.name;
}

TEST(ControlTable, FramesComeBeforeTheControlsTheyHold) {
  struct FrameCase { const char* name; ControlKind kind; const char* page; const char* caption; };
  const FrameCase frames[] = {
      {"Frame1", ControlKind::Frame, "Opciones Generales", "Frame1"},
      {"frmModo", ControlKind::Frame, "Modo de Funcionamiento", "Panel categorias"},
      {"frmModulos", ControlKind::Frame, "Modo de Funcionamiento", "Modulos"},
      {"frmRecalculoRvent", ControlKind::Frame, "Operaciones", "Recalculo Rvent"},
      {"frmRevisionFecha", ControlKind::Frame, "Operaciones", "Revision Fecha"},
      {"sstRemoto", ControlKind::Tabs, "Comunicaciones", "Tab 0"},
      {"FrmRemoto", ControlKind::Frame, "Comunicaciones", "Remoto"},
  };
  for (const FrameCase& f : frames) {
    SCOPED_TRACE(f.name);
    const ControlDef* d = find_control(f.name);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->kind, f.kind);
    EXPECT_EQ(d->page, f.page);
    EXPECT_EQ(d->caption, f.caption);
    EXPECT_EQ(d->frame, "");
  }

  std::map<std::string, size_t> position;
  for (size_t i = 0; i < control_table().size(); ++i) position[control_table()[i].name] = i;
  for (const ControlDef& d : control_table()) {
    if (d.frame.empty()) continue;
    SCOPED_TRACE(d.name);
    const ControlDef* holder = find_control(d.frame);
    ASSERT_NE(holder, nullptr);
    EXPECT_TRUE(holder->kind == ControlKind::Frame || holder->kind == ControlKind::Tabs);
    EXPECT_EQ(holder->page, d.page);
    EXPECT_LT(position[d.frame], position[d.name]);
  }

  struct Inside { const char* name; const char* frame; };
  const Inside inside[] = {
      {"cmdPucAB(0)", "frmModo"},          {"cmdPucAB(4)", "frmModo"},
      {"cmdActivarTodas", "frmModulos"},   {"chkWeb", "frmModulos"},
      {"chkFacturacion", "frmModulos"},    {"dttpFechaRecalculoRvent", "frmRecalculoRvent"},
      {"cboMes", "frmRecalculoRvent"},     {"txtAnio", "frmRecalculoRvent"},
      {"cmdCodContableRvent", "frmRecalculoRvent"}, {"dtpRevisionFecha", "frmRevisionFecha"},
      {"cmdRevisionFecha", "frmRevisionFecha"}, {"txtCodigoSyA", "sstRemoto"},
      {"msgListaSucAgen", "sstRemoto"},    {"cmdActualizarServidor", "FrmRemoto"},
      {"txtCodigoTerminal", "FrmRemoto"},  {"cmdEliminarTresMeses", ""},
      {"Command8", ""},                    {"BtnCerrar", ""},
  };
  for (const Inside& i : inside) EXPECT_EQ(find_control(i.name)->frame, i.frame) << i.name;
}

TEST(ControlTable, InertControls) {
  const std::set<std::string> inert = {
      "Frame1", "chkFacturacion", "FrmRemoto", "cmdSincronizarServidorSyA", "cmdSincronizarProductosServidor",
      "cmdSubirListaProductosServidor", "cmdActualizarServidor", "chkTerminalCliente", "chkSucursalDependiente",
      "chkServidorUnoUno", "chkServidorUnoMuchos", "txtCodigoServidor", "txtCodigoTerminal",
      "lblConfiguracionLocal", "lblConfiguracionServidor",
  };
  std::set<std::string> found;
  for (const ControlDef& d : control_table()) {
    if (d.inert) found.insert(d.name);
  }
  EXPECT_EQ(found, inert);
  // The remote frame's own labels.
  std::set<std::string> labels;
  for (const ControlDef& d : control_table()) {
    if (d.kind != ControlKind::Label) continue;
    EXPECT_EQ(d.frame, "FrmRemoto");
    labels.insert(d.caption);
  }
  EXPECT_EQ(labels, (std::set<std::string>{"Configuración local", "Configuración Servidor"}));
}

TEST(ControlTable, MonthList) {
  const std::vector<std::string> months = {"Enero", "Febrero", "Marzo",      "Abril",   "Mayo",      "Junio",
                                           "Julio", "Agosto",  "Septiembre", "Octubre", "Noviembre", "Diciembre"};
  EXPECT_EQ(month_names(), months);
  EXPECT_EQ(find_control("nothing"), nullptr);
}

}  // namespace
}  // namespace mantora::console
