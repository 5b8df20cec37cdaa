// The control table: texts of the controls easy to get wrong, subsystems,
// pages in tab order, frames before what they hold, the inert controls.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "console/controls.h"

namespace mantora::console {
namespace {

// A few controls whose texts are easy to get wrong (typos, doubled blanks,
// labels and initial texts); the table itself is the one description.
TEST(ControlTable, SpotChecksOfTexts) {
  // One expected row per control. An empty string means the table's field must also be empty,
  // because every field is compared with EXPECT_EQ and none is skipped. The expected texts keep
  // the table's spelling letter for letter, so any change of wording in the table shows up here.
  struct Texts {
    const char* name;
    ControlKind kind;
    const char* caption;
    const char* tooltip;
    const char* label;
    const char* initial_text;
  };
  // The rows cover buttons, a check box, text fields, a date picker, lists, a grid and a progress
  // bar. Some rows have a caption, some a tooltip and some a label. cboImpresora has both a label
  // and an initial text, and the two must stay apart.
  const Texts texts[] = {
      {"BtnCerrar", ControlKind::Button, "Cerrar", "", "", ""},
      {"BtnClearProductos", ControlKind::Button, "Limpiar Lista Produtos", "Borra la lista de productos", "", ""},
      {"CommandEliminarPw", ControlKind::Button, "Limpiar Accesos",
       "Inicializa los datos  de configuración del sisitema", "", ""},
      {"cmdCompactarBd", ControlKind::Button, "Compartar base de datos", "", "", ""},
      {"Command3", ControlKind::Button, "Copiar base de datos", "Copia la base de datos a la ruta selecconada",
       "Copiar Base de Datos", ""},
      {"CommandBDOrigen", ControlKind::Button, "Base de datos Origen", "",
       "Pasa los datos del archivo seleccionado a la base de datos del archivo acceso", ""},
      {"Command19", ControlKind::Button, "Establecer sigueinte número documento F2", "", "", ""},
      {"chkValesPromocion", ControlKind::CheckBox, "Vales de promoción", "", "", ""},
      {"cmdPucAB(3)", ControlKind::Button, "Panel Ferreteria", "", "", ""},
      {"Command32", ControlKind::Button, "Recaulcular inventario Rzs", "", "", ""},
      {"Command7", ControlKind::Button, "Eliminar Comunicaciones", "Elimina el conteenido de la tabla comunicaciones",
       "", ""},
      {"cmdSincronizarProductosServidor", ControlKind::Button, "Sincronizar productos con servidor",
       "Borra la lista de productos e insumos y la reemplaza por la que esta en el servidor", "", ""},
      {"TextBaseCaja", ControlKind::TextField, "", "", "BASE DE CAJA", "0"},
      {"TextIdFactura", ControlKind::TextField, "", "", "Factura Siguente Venta", ""},
      {"TextBdOrigen", ControlKind::TextField, "", "", "", "Seleccione una base de datos origen"},
      {"fecha", ControlKind::DatePicker, "", "", "FECHA SISTEMA", ""},
      {"cboMes", ControlKind::List, "", "", "Mes", ""},
      {"cboImpresora", ControlKind::List, "", "", "Seleccionar impresora", "Impresora"},
      {"msgListaSucAgen", ControlKind::Grid, "", "", "", ""},
      {"ProgressBarLimpieza", ControlKind::ProgressBar, "", "", "", ""},
  };
  // SCOPED_TRACE tags each failure with the control's name. ASSERT_NE returns from the whole test
  // on an unknown name, so the later rows and the numeric-key check after this loop are not run in
  // that case.
  for (const Texts& t : texts) {
    SCOPED_TRACE(t.name);
    const ControlDef* d = find_control(t.name);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->kind, t.kind);
    EXPECT_EQ(d->caption, t.caption);
    EXPECT_EQ(d->tooltip, t.tooltip);
    EXPECT_EQ(d->label, t.label);
    EXPECT_EQ(d->initial_text, t.initial_text);
  }
  // Only the invoice and return numbers filter their keys.
  for (const ControlDef& d : control_table())
    EXPECT_EQ(d.numeric_keys, d.name == "TextIdFactura" || d.name == "txtNumDevolucion") << d.name;
}

// Every control that acts or feeds an operation names its subsystem;
// frames, the inner tab control, labels and inert controls name none.
TEST(ControlTable, Subsystems) {
  // The check works both ways. A control that is inert, a frame, a tab control or a label must
  // have Subsystem::None, and every other control must have a subsystem. So Frame1 (inert and a
  // frame) and chkFacturacion (an inert check box) both need None.
  for (const ControlDef& d : control_table()) {
    bool holds_or_inert =
        d.inert || d.kind == ControlKind::Frame || d.kind == ControlKind::Tabs || d.kind == ControlKind::Label;
    EXPECT_EQ(d.subsystem == Subsystem::None, holds_or_inert) << d.name;
  }
  // `file` is the text subsystem_name returns for the subsystem. EXPECT_STREQ compares it by
  // content, not by pointer.
  struct Case {
    const char* name;
    Subsystem subsystem;
    const char* file;
  };
  const Case cases[] = {
      {"BtnCerrar", Subsystem::Window, "window"},
      {"chkWeb", Subsystem::Settings, "settings"},
      {"cmdGrabarFE", Subsystem::Settings, "settings"},
      {"chkBloquearRemisionRemota", Subsystem::Settings, "settings"},
      {"cmdCompactarBd", Subsystem::Files, "files"},
      {"cboImpresora", Subsystem::Printers, "printers"},
      {"ProgressBarLimpieza", Subsystem::Cleanup, "cleanup"},
      {"Command26", Subsystem::Cleanup, "cleanup"},
      {"Command35", Subsystem::Workday, "workday"},
      {"BtnUsuarioSihempre", Subsystem::Users, "users"},
      {"Command4", Subsystem::Ledger, "ledger"},
      {"cboMes", Subsystem::Ledger, "ledger"},
      {"Command32", Subsystem::Inventory, "inventory"},
      {"msgListaSucAgen", Subsystem::Sync, "sync"},
      {"cmdPucAB(0)", Subsystem::Schema, "schema"},
      {"cmdCodContableRvent", Subsystem::Accounting, "accounting"},
  };
  // Each case checks two things: the table entry's subsystem, and the name that subsystem maps to.
  // This covers every listed Subsystem value except None, which is checked just below.
  for (const Case& c : cases) {
    EXPECT_EQ(find_control(c.name)->subsystem, c.subsystem) << c.name;
    EXPECT_STREQ(subsystem_name(c.subsystem), c.file);
  }
  // None must map to an empty string, not to a null pointer, because EXPECT_STREQ treats a null
  // pointer as different from "".
  EXPECT_STREQ(subsystem_name(Subsystem::None), "");
}

// std::set::insert returns false in `.second` when the name is already present. So each duplicated
// name fails once for each extra copy, and find_control can only ever mean one entry per name.
TEST(ControlTable, NamesAreUnique) {
  std::set<std::string> names;
  for (const ControlDef& d : control_table()) EXPECT_TRUE(names.insert(d.name).second) << d.name;
}

// Checks the page captions, the window caption, and the rule that table order follows the tab
// order of the pages.
TEST(ControlTable, PagesInTabOrder) {
  const std::vector<std::string> pages = {"Opciones Generales", "Modo de Funcionamiento", "Operaciones",
                                          "Comunicaciones",     "Factura Electronica",    "Pruebas"};
  // The captions must be exactly these six, in this order. Index 0 is the first tab.
  EXPECT_EQ(page_captions(), pages);
  EXPECT_EQ(std::string(kWindowCaption), "INCIO MANTORA");

  // The first entry is the close button. It sits outside every page, which is why the loop below
  // starts at index 1.
  const ControlDef& first = control_table().front();
  EXPECT_EQ(first.name, "BtnCerrar");
  EXPECT_EQ(first.page, "");  // outside the pages
  size_t page = 0;
  // `page` only moves forward. For each control it advances until it meets that control's page. A
  // control on an earlier page than the one before it pushes the index past the end, and the
  // ASSERT fails. For example, an "Operaciones" control (index 2) followed by an "Opciones
  // Generales" one searches indexes 2 to 5, finds no match and stops at 6. A second control with
  // page "" fails the same way. A page with no controls is simply passed over.
  for (size_t i = 1; i < control_table().size(); ++i) {
    const ControlDef& d = control_table()[i];
    SCOPED_TRACE(d.name);
    while (page < pages.size() && pages[page] != d.page) ++page;
    ASSERT_LT(page, pages.size()) << "page out of order: " << d.page;
  }
  // The search stops on the last control's page. Ending at index 5 therefore means the table's
  // last control is on "Pruebas".
  EXPECT_EQ(page, pages.size() - 1);

  struct Where {
    const char* name;
    const char* page;
  };
  const Where where[] = {
      {"TextBaseCaja", "Opciones Generales"},
      {"Command1", "Opciones Generales"},
      {"chkAvisoNoConexion", "Modo de Funcionamiento"},
      {"chkInventario", "Modo de Funcionamiento"},
      {"dttpFechaRecalculoRvent", "Operaciones"},
      {"cmdListaPrecio", "Operaciones"},
      {"txtCodigoSyA", "Comunicaciones"},
      {"chkBloquearRemisionRemota", "Comunicaciones"},
      {"txtPrefijoFE", "Factura Electronica"},
      {"cmdGrabarFE", "Factura Electronica"},
      {"txtIdRegistroComanCyG", "Pruebas"},
      {"cmdProbandoImpresora", "Pruebas"},
  };
  for (const Where& w : where) EXPECT_EQ(find_control(w.name)->page, w.page) << w.name;
}

// Frame-like holders are checked first for their own fields, then every held control is checked
// against its holder.
TEST(ControlTable, FramesComeBeforeTheControlsTheyHold) {
  struct FrameCase {
    const char* name;
    ControlKind kind;
    const char* page;
    const char* caption;
  };
  const FrameCase frames[] = {
      {"Frame1", ControlKind::Frame, "Opciones Generales", "Frame1"},
      {"frmModo", ControlKind::Frame, "Modo de Funcionamiento", "Panel categorias"},
      {"frmModulos", ControlKind::Frame, "Modo de Funcionamiento", "Modulos"},
      {"frmRecalculoRvent", ControlKind::Frame, "Operaciones", "Recalculo Rvent"},
      {"frmRevisionFecha", ControlKind::Frame, "Operaciones", "Revision Fecha"},
      {"sstRemoto", ControlKind::Tabs, "Comunicaciones", "Tab 0"},
      {"FrmRemoto", ControlKind::Frame, "Comunicaciones", "Remoto"},
  };
  // Every listed holder has an empty `frame`, so in these cases no holder sits inside another
  // holder.
  for (const FrameCase& f : frames) {
    SCOPED_TRACE(f.name);
    const ControlDef* d = find_control(f.name);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->kind, f.kind);
    EXPECT_EQ(d->page, f.page);
    EXPECT_EQ(d->caption, f.caption);
    EXPECT_EQ(d->frame, "");
  }

  // Maps each name to its index in the table. Names are unique, so no index is overwritten.
  std::map<std::string, size_t> position;
  for (size_t i = 0; i < control_table().size(); ++i) position[control_table()[i].name] = i;
  // For each control that names a holder: the holder must exist, be a frame or a tab control, sit
  // on the same page, and come earlier in the table. The ASSERT runs before `position[d.frame]` is
  // read, so that lookup never inserts a missing name.
  for (const ControlDef& d : control_table()) {
    if (d.frame.empty()) continue;
    SCOPED_TRACE(d.name);
    const ControlDef* holder = find_control(d.frame);
    ASSERT_NE(holder, nullptr);
    EXPECT_TRUE(holder->kind == ControlKind::Frame || holder->kind == ControlKind::Tabs);
    EXPECT_EQ(holder->page, d.page);
    EXPECT_LT(position[d.frame], position[d.name]);
  }

  struct Inside {
    const char* name;
    const char* frame;
  };
  // The rows with "" confirm controls that sit directly on a page or outside the pages. sstRemoto
  // (a tab control) and FrmRemoto (a frame) hold different controls on the same page.
  const Inside inside[] = {
      {"cmdPucAB(0)", "frmModo"},
      {"cmdPucAB(4)", "frmModo"},
      {"cmdActivarTodas", "frmModulos"},
      {"chkWeb", "frmModulos"},
      {"chkFacturacion", "frmModulos"},
      {"dttpFechaRecalculoRvent", "frmRecalculoRvent"},
      {"cboMes", "frmRecalculoRvent"},
      {"txtAnio", "frmRecalculoRvent"},
      {"cmdCodContableRvent", "frmRecalculoRvent"},
      {"dtpRevisionFecha", "frmRevisionFecha"},
      {"cmdRevisionFecha", "frmRevisionFecha"},
      {"txtCodigoSyA", "sstRemoto"},
      {"msgListaSucAgen", "sstRemoto"},
      {"cmdActualizarServidor", "FrmRemoto"},
      {"txtCodigoTerminal", "FrmRemoto"},
      {"cmdEliminarTresMeses", ""},
      {"Command8", ""},
      {"BtnCerrar", ""},
  };
  for (const Inside& i : inside) EXPECT_EQ(find_control(i.name)->frame, i.frame) << i.name;
}

// The inert controls are compared as an exact set. Setting or clearing the inert flag on any
// control breaks this test. The set includes two frames and two labels as well as buttons, check
// boxes and text fields.
TEST(ControlTable, InertControls) {
  const std::set<std::string> inert = {
      "Frame1",
      "chkFacturacion",
      "FrmRemoto",
      "cmdSincronizarServidorSyA",
      "cmdSincronizarProductosServidor",
      "cmdSubirListaProductosServidor",
      "cmdActualizarServidor",
      "chkTerminalCliente",
      "chkSucursalDependiente",
      "chkServidorUnoUno",
      "chkServidorUnoMuchos",
      "txtCodigoServidor",
      "txtCodigoTerminal",
      "lblConfiguracionLocal",
      "lblConfiguracionServidor",
  };
  std::set<std::string> found;
  for (const ControlDef& d : control_table()) {
    if (d.inert) found.insert(d.name);
  }
  EXPECT_EQ(found, inert);
  // The remote frame's own labels.
  std::set<std::string> labels;
  // Every label in the table must be inside FrmRemoto. The captions go into a set, so exactly
  // these two distinct captions must appear.
  for (const ControlDef& d : control_table()) {
    if (d.kind != ControlKind::Label) continue;
    EXPECT_EQ(d.frame, "FrmRemoto");
    labels.insert(d.caption);
  }
  EXPECT_EQ(labels, (std::set<std::string>{"Configuración local", "Configuración Servidor"}));
}

// The month names start at Enero for index 0. cboMes uses this list, so selecting item 2 shows
// "Marzo".
TEST(ControlTable, MonthList) {
  const std::vector<std::string> months = {"Enero", "Febrero", "Marzo",      "Abril",   "Mayo",      "Junio",
                                           "Julio", "Agosto",  "Septiembre", "Octubre", "Noviembre", "Diciembre"};
  EXPECT_EQ(month_names(), months);
  // find_control reports an unknown name with nullptr rather than an exception. Inicio::state
  // throws out_of_range instead.
  EXPECT_EQ(find_control("nothing"), nullptr);
}

}  // namespace
}  // namespace mantora::console
